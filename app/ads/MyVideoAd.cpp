/*
 * Drives one ad request through a small state machine: LoadAd enters Loading, the Loaded event
 * leads on to Showing, and a close or a final failure returns to None. Provider events enter
 * through the sink made by SinkFor, wait in the queue and reach Dispatch when the pump component
 * drains it. Two checks keep late events out: the request number captured when the sink was made,
 * and the state each handler expects.
 */
#include "app/ads/MyVideoAd.h"

#include "app/ads/StandInVideoAdProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

#include <exception>
#include <utility>

namespace {

std::unique_ptr<MyVideoAd> sInstance;
std::unique_ptr<IVideoAdProvider> sProviderForTest;

} // namespace

// Drains the hand-over queue once per frame; lives on an object kept across scene loads.
class VideoAdEventPump : public engine::Component {
public:
    void Update() override {
        // After SetProviderForTest there is no instance until the next call of Instance.
        if (sInstance != nullptr) sInstance->DrainEvents();
    }
};

MyVideoAd& MyVideoAd::Instance() {
    if (sInstance == nullptr) {
        std::unique_ptr<IVideoAdProvider> provider = std::move(sProviderForTest);
        if (provider == nullptr) provider = std::make_unique<StandInVideoAdProvider>();
        // The constructor is private, so make_unique cannot reach it.
        sInstance.reset(new MyVideoAd(std::move(provider)));
    }
    return *sInstance;
}

void MyVideoAd::SetProviderForTest(std::unique_ptr<IVideoAdProvider> provider) {
    sInstance.reset();
    sProviderForTest = std::move(provider);
}

MyVideoAd::MyVideoAd(std::unique_ptr<IVideoAdProvider> provider) : mProvider(std::move(provider)) {
    std::string appId;
    // A missing app id is logged but does not stop the construction: the provider is then
    // initialized with an empty id.
    try {
        appId = engine::Settings::AdAppId();
    } catch (const engine::SettingsError& e) {
        engine::Debug::LogError(e.what());
    }
    mProvider->Initialize(appId);
}

MyVideoAd::~MyVideoAd() {
    if (mPump.IsAlive()) engine::Destroy(*mPump);
}

std::string MyVideoAd::UnitIdOf(Kind kind) {
    // Debug builds return here, before the deployment settings are read, so they need no unit ids
    // there.
    if constexpr (Define::DEBUG) return TEST_UNIT_ID;
    const char* name = kind == Kind::HEAL_STAMINA    ? UNIT_HEAL_STAMINA
                       : kind == Kind::SOZAI_DUNGEON ? UNIT_SOZAI_DUNGEON
                                                     : UNIT_DOUBLE_GET_BONUS;
    try {
        return engine::Settings::AdUnitId(name);
    } catch (const engine::SettingsError& e) {
        engine::Debug::LogError(e.what());
        return {};
    }
}

void MyVideoAd::LoadRewardStamina(engine::Ref<VideoAdEventListener> listener) {
    LoadAd(UnitIdOf(Kind::HEAL_STAMINA), Kind::HEAL_STAMINA, std::move(listener));
}

void MyVideoAd::LoadRewardSozaiDungeon(engine::Ref<VideoAdEventListener> listener) {
    LoadAd(UnitIdOf(Kind::SOZAI_DUNGEON), Kind::SOZAI_DUNGEON, std::move(listener));
}

void MyVideoAd::LoadDoubleGetBonus(engine::Ref<VideoAdEventListener> listener) {
    LoadAd(UnitIdOf(Kind::DOUBLE_GET_BONUS), Kind::DOUBLE_GET_BONUS, std::move(listener));
}

// Resets everything that belongs to a request, so nothing of the previous one (retry count, earned
// reward, listener) carries over. It may be called while another request is still loading or
// showing.
void MyVideoAd::LoadAd(std::string unitId, Kind kind, engine::Ref<VideoAdEventListener> listener) {
    Log::I("MyVideoAd LoadAd");
    EnsurePump();
    mRetryCnt = 0;
    mUnitId = std::move(unitId);
    mKind = kind;
    mListener = std::move(listener);
    mState = State::Loading;
    mRewarded = false;
    // From here on, events from the sinks of earlier requests carry an old number, and Dispatch no
    // longer acts on them.
    ++mRequest;
    if (mUnitId.empty()) {
        // Reported like a network failure, in a later frame, so the caller's wait notice closes.
        const uint64_t request = mRequest;
        // The number and state are checked when the work runs, not when it is posted: if another
        // LoadAd comes in before the drain, this report is dropped.
        mQueue->Post([this, request] {
            if (request == mRequest && mState == State::Loading) Fail(REASON_NO_UNIT_ID);
        });
        return;
    }
    RequestLoad();
}

// A retry passes through here with the same request number, so to Dispatch its events belong to
// the same request as those of the first load.
void MyVideoAd::RequestLoad() { mProvider->LoadAd(mUnitId, SinkFor(mRequest)); }

// The sink may run on any thread, so it touches no member: it only copies the event into the
// queue. The bare `this` is used when the work runs, and the queue is drained only through the
// instance that owns it.
IVideoAdProvider::EventSink MyVideoAd::SinkFor(uint64_t request) {
    return [this, request, queue = std::weak_ptr<MainThreadQueue>(mQueue)](const VideoAdEvent& event) {
        if (std::shared_ptr<MainThreadQueue> live = queue.lock()) {
            live->Post([this, request, event] { Dispatch(request, event); });
        }
    };
}

void MyVideoAd::Show() {
    if (mState != State::Loaded) return;
    if (!mProvider->IsLoaded()) {
        Fail(REASON_NOT_AVAILABLE);
        return;
    }
    mState = State::Showing;
    mProvider->Show();
}

void MyVideoAd::DrainEvents() { mQueue->Drain(); }

// Stale events are still logged, but only those of the current request reach a handler. Opening,
// Started and LeftApplication change no state.
void MyVideoAd::Dispatch(uint64_t request, const VideoAdEvent& event) {
    // Events of a request that was replaced, or that has ended, find nothing pending.
    const bool current = request == mRequest;
    switch (event.type) {
    case VideoAdEvent::Type::Loaded:
        Log::I("MyVideoAd HandleAdLoaded");
        if (current) HandleAdLoaded();
        break;
    case VideoAdEvent::Type::FailedToLoad:
        Log::I("MyVideoAd HandleAdFailedToLoad " + event.reason);
        if (current) HandleAdFailedToLoad(event.reason);
        break;
    case VideoAdEvent::Type::Opening:
        Log::I("MyVideoAd HandleAdOpening");
        break;
    case VideoAdEvent::Type::Started:
        Log::I("MyVideoAd HandleAdStarted");
        break;
    case VideoAdEvent::Type::Rewarded:
        Log::I("MyVideoAd HandleAdRewarded " + event.rewardType);
        if (current) HandleAdRewarded(event.amount);
        break;
    case VideoAdEvent::Type::Closed:
        Log::I("MyVideoAd HandleAdClosed");
        if (current) HandleAdClosed();
        break;
    case VideoAdEvent::Type::LeftApplication:
        Log::I("MyVideoAd HandleAdLeftApplication");
        break;
    }
}

void MyVideoAd::HandleAdLoaded() {
    if (mState != State::Loading) return;
    mState = State::Loaded;
    Show();
}

// With MAX_RETRY at 2, the first and second failures raise the count to 1 and 2 and load again;
// the third makes it 3 and is reported with its own reason. The state stays Loading throughout.
void MyVideoAd::HandleAdFailedToLoad(const std::string& reason) {
    if (mState != State::Loading) return;
    ++mRetryCnt;
    if (mRetryCnt <= MAX_RETRY) {
        RequestLoad();
        return;
    }
    Fail(reason);
}

// mRewarded lets a reward through once per request, even if the network repeats the event. The
// listener is kept, because OnAdClosed is still to come.
void MyVideoAd::HandleAdRewarded(double amount) {
    if (mState != State::Showing || mRewarded) return;
    mRewarded = true;
    if (VideoAdEventListener* listener = mListener.Get()) {
        listener->OnAdRewarded(static_cast<int>(mKind), amount);
    }
}

void MyVideoAd::HandleAdClosed() {
    if (mState != State::Showing) return;
    // The request ends before the listener runs, so the listener may start the next one.
    mState = State::None;
    engine::Ref<VideoAdEventListener> listener = std::exchange(mListener, {});
    if (VideoAdEventListener* l = listener.Get()) l->OnAdClosed();
}

// Clears the state and takes the listener out before calling it, as HandleAdClosed does: a LoadAd
// made from inside OnFailedToLoad would otherwise have its new state and listener wiped.
void MyVideoAd::Fail(const std::string& reason) {
    mState = State::None;
    engine::Ref<VideoAdEventListener> listener = std::exchange(mListener, {});
    if (VideoAdEventListener* l = listener.Get()) l->OnFailedToLoad(reason);
}

// Without a running engine no pump is made and events stay queued; each LoadAd tries again.
void MyVideoAd::EnsurePump() {
    if (mPump.IsAlive() || !engine::Engine::Exists()) return;
    engine::GameObject& object = engine::GameObject::Create("MyVideoAd");
    object.AddComponent<VideoAdEventPump>();
    engine::SceneManager::DontDestroyOnLoad(object);
    mPump = object.GetRef();
}
