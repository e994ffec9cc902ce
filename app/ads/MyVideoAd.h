#pragma once

#include "app/ads/IVideoAdProvider.h"
#include "app/ads/MainThreadQueue.h"
#include "app/ads/VideoAdEventListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

// The one wrapper between the game and the rewarded video ads network: a request loads an ad of
// the kind's unit, shows it as soon as it has loaded, retries a failed load twice and reports the
// outcome to its listener. Network events are handed over to the main thread before anything
// here or in the listener runs. One request is current at a time; a new one replaces the
// listener of an unfinished one, which then hears nothing more.
//
// The listener is held weakly: it must be an engine object (a component), and once it is gone it
// hears nothing. Each request ends in exactly one OnFailedToLoad, or in OnAdClosed after the shown
// ad (OnAdRewarded before it when the reward was earned).
class MyVideoAd {
public:
    enum class Kind { HEAL_STAMINA = 0, SOZAI_DUNGEON = 1, DOUBLE_GET_BONUS = 2 };

    // Names of the kinds' unit ids under the "adUnitIds" deployment setting.
    static constexpr const char* UNIT_HEAL_STAMINA = "healStamina";
    static constexpr const char* UNIT_SOZAI_DUNGEON = "sozaiDungeon";
    static constexpr const char* UNIT_DOUBLE_GET_BONUS = "doubleGetBonus";
    // Every kind uses it in debug builds, so development never asks the network for real ads.
    static constexpr const char* TEST_UNIT_ID = "test-rewarded-video";

    // Failed loads after the first that are tried again before the failure is reported.
    static constexpr int MAX_RETRY = 2;
    // The failure reported when the loaded ad is gone by the time it is to be shown.
    static constexpr const char* REASON_NOT_AVAILABLE = "Ad not available";
    // The failure reported when the deployment settings give no unit id for the kind.
    static constexpr const char* REASON_NO_UNIT_ID = "No ad unit id";

    // Made on first use, over the network's stand-in unless a test set a provider.
    static MyVideoAd& Instance();

    void LoadRewardStamina(engine::Ref<VideoAdEventListener> listener);
    void LoadRewardSozaiDungeon(engine::Ref<VideoAdEventListener> listener);
    void LoadDoubleGetBonus(engine::Ref<VideoAdEventListener> listener);
    void LoadAd(std::string unitId, Kind kind, engine::Ref<VideoAdEventListener> listener);
    // Shows the loaded ad of the current request; a request whose ad the network no longer has
    // ready fails with REASON_NOT_AVAILABLE. Nothing without a loaded request.
    void Show();

    // Drops the instance; the next Instance() makes a fresh one over `provider` (nullptr: the
    // stand-in). Tests only; the game keeps its one instance for the whole process.
    static void SetProviderForTest(std::unique_ptr<IVideoAdProvider> provider);

    // The unit id of the kind from the deployment settings (TEST_UNIT_ID in debug builds); empty,
    // with an error logged, when the settings lack it.
    static std::string UnitIdOf(Kind kind);

    ~MyVideoAd();
    MyVideoAd(const MyVideoAd&) = delete;
    MyVideoAd& operator=(const MyVideoAd&) = delete;

private:
    enum class State { None, Loading, Loaded, Showing };

    explicit MyVideoAd(std::unique_ptr<IVideoAdProvider> provider);

    friend class VideoAdEventPump;
    void DrainEvents();

    void RequestLoad();
    IVideoAdProvider::EventSink SinkFor(uint64_t request);
    void Dispatch(uint64_t request, const VideoAdEvent& event);
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& reason);
    void HandleAdRewarded(double amount);
    void HandleAdClosed();
    // Ends the request and reports the failure.
    void Fail(const std::string& reason);
    void EnsurePump();

    // Declared before the provider: the provider (and any thread it runs) goes first. Shared with
    // the event sinks only weakly, so a sink that outlives this instance posts nothing.
    std::shared_ptr<MainThreadQueue> mQueue = std::make_shared<MainThreadQueue>();
    std::unique_ptr<IVideoAdProvider> mProvider;
    engine::Ref<VideoAdEventListener> mListener;
    Kind mKind = Kind::HEAL_STAMINA;
    std::string mUnitId;
    int mRetryCnt = 0;
    State mState = State::None;
    bool mRewarded = false;
    uint64_t mRequest = 0;
    engine::Ref<engine::GameObject> mPump;
};
