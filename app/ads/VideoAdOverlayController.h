#pragma once

#include "app/ads/IVideoAdProvider.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The stand-in advert: counts WATCH_SECONDS of real time down (a paused game does not stop an
// advert), then grants the reward and offers the close button. Skipping before the end closes
// without the reward; so does the overlay going away any other way.
class VideoAdOverlayController : public engine::Component {
public:
    static constexpr float WATCH_SECONDS = 5.0f;
    static constexpr const char* REWARD_TYPE = "reward";
    static constexpr double REWARD_AMOUNT = 1.0;

    static constexpr const char* COUNTDOWN_FORMAT = "報酬獲得まで あと {0} 秒";
    static constexpr const char* COUNTDOWN_DONE = "報酬を獲得しました！";

    void Bind(engine::Binder& binder) override;
    void Update() override;
    void OnDestroy() override;

    // Starts the advert; its events go to `events`. `root` is destroyed when it closes.
    void Play(IVideoAdProvider::EventSink events, engine::GameObject& root);

    bool IsWatchedToEnd() const { return mWatched; }

private:
    void ShowRemaining();
    void Finish();
    void Close();

    engine::Text* mCountdownText = nullptr;
    engine::Button* mSkipButton = nullptr;
    engine::Button* mCloseButton = nullptr;

    IVideoAdProvider::EventSink mEvents;
    engine::GameObject* mRoot = nullptr;
    float mRemaining = WATCH_SECONDS;
    bool mPlaying = false;
    bool mWatched = false;
    bool mClosed = false;
};
