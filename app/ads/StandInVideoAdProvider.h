#pragma once

#include "app/ads/IVideoAdProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

// The ads network on this desktop, where no real one is used: an ad is always ready at once, and
// showing it puts a full-screen advert of the game's own over every scene (template
// "VideoAdOverlay"): a placeholder picture with a countdown, a skip button that forgoes the
// reward, and after the countdown the reward and a close button.
class StandInVideoAdProvider : public IVideoAdProvider {
public:
    static constexpr const char* OVERLAY_TEMPLATE = "Prefabs/VideoAdOverlay";
    // Above every scene and dialog, as a network's own full-screen activity would be.
    static constexpr int SORTING_ORDER = 2000;

    ~StandInVideoAdProvider() override;

    void Initialize(const std::string& appId) override;
    void LoadAd(const std::string& unitId, EventSink events) override;
    bool IsLoaded() const override;
    void Show() override;

private:
    EventSink mEvents;
    bool mLoaded = false;
    engine::Ref<engine::GameObject> mOverlay;
};
