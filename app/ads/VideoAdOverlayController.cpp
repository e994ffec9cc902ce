/*
 * Runs the advert from Play to a single Closed event. Update counts down and calls Finish at zero,
 * which raises Rewarded and swaps the skip button for the close button; both buttons lead to
 * Close. Whether a reward was given therefore depends only on whether Finish ran first.
 */
#include "app/ads/VideoAdOverlayController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"

#include <cmath>
#include <utility>

ENGINE_REGISTER_COMPONENT(VideoAdOverlayController);

// The other methods use these three pointers without a null check, so binding must come before
// Play.
void VideoAdOverlayController::Bind(engine::Binder& binder) {
    binder.Ref("countdownText", mCountdownText);
    binder.Ref("skipButton", mSkipButton);
    binder.Ref("closeButton", mCloseButton);
}

void VideoAdOverlayController::Play(IVideoAdProvider::EventSink events, engine::GameObject& root) {
    mEvents = std::move(events);
    mRoot = &root;
    mRemaining = WATCH_SECONDS;
    mPlaying = true;
    mSkipButton->GetGameObject().SetActive(true);
    mCloseButton->GetGameObject().SetActive(false);
    mSkipButton->SetOnlyClickListener([this] { Close(); });
    mCloseButton->SetOnlyClickListener([this] { Close(); });
    ShowRemaining();
    mEvents({VideoAdEvent::Type::Opening});
    mEvents({VideoAdEvent::Type::Started});
}

void VideoAdOverlayController::Update() {
    // Idle before Play, after the reward and after closing, so Finish runs once at most.
    if (!mPlaying || mWatched || mClosed) return;
    mRemaining -= engine::Time::UnscaledDeltaTime();
    // A frame rarely lands on zero exactly: 0.01 s left and a 0.016 s frame give -0.006.
    if (mRemaining <= 0.0f) {
        Finish();
        return;
    }
    ShowRemaining();
}

// Update calls this only while time remains, so "0" is never shown: 4.2 s left rounds up to 5, and
// 0.3 s to 1.
void VideoAdOverlayController::ShowRemaining() {
    // Whole seconds still to watch: "5" for the first second, "1" for the last.
    const int seconds = static_cast<int>(std::ceil(mRemaining));
    mCountdownText->SetText(StringFormat(COUNTDOWN_FORMAT, seconds));
}

void VideoAdOverlayController::Finish() {
    mWatched = true;
    mCountdownText->SetText(COUNTDOWN_DONE);
    mSkipButton->GetGameObject().SetActive(false);
    mCloseButton->GetGameObject().SetActive(true);
    mEvents({VideoAdEvent::Type::Rewarded, "", REWARD_TYPE, REWARD_AMOUNT});
}

void VideoAdOverlayController::Close() {
    if (mClosed) return;
    // Set before the root is destroyed, so OnDestroy does not raise a second Closed.
    mClosed = true;
    if (mEvents) mEvents({VideoAdEvent::Type::Closed});
    if (mRoot != nullptr) engine::Destroy(*mRoot);
}

void VideoAdOverlayController::OnDestroy() {
    // Torn down with its scene or the app: the advert still ends, without a reward if unwatched.
    if (mPlaying && !mClosed) {
        mClosed = true;
        if (mEvents) mEvents({VideoAdEvent::Type::Closed});
    }
}
