/*
 * Plays the network's part locally: LoadAd reports success at once, and Show builds an overlay
 * whose controller raises the remaining events. Each load allows one showing. The overlay root
 * belongs to this provider, which removes it before a new showing and on destruction.
 */
#include "app/ads/StandInVideoAdProvider.h"

#include "app/ads/VideoAdOverlayController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Canvas.h"

#include <exception>
#include <string>
#include <utility>

StandInVideoAdProvider::~StandInVideoAdProvider() {
    if (mOverlay.IsAlive()) engine::Destroy(*mOverlay);
}

void StandInVideoAdProvider::Initialize(const std::string& /*appId*/) {
    engine::Debug::Log("Rewarded video ads: the desktop stand-in is used, no ads network is contacted");
}

// Raises Loaded before returning, so the sink should only queue the event; one that handled it
// directly would re-enter the provider from inside this call.
void StandInVideoAdProvider::LoadAd(const std::string& /*unitId*/, EventSink events) {
    mEvents = std::move(events);
    mLoaded = true;
    mEvents({VideoAdEvent::Type::Loaded});
}

// Show creates game objects, so without a running engine no ad counts as loaded.
bool StandInVideoAdProvider::IsLoaded() const { return mLoaded && engine::Engine::Exists(); }

void StandInVideoAdProvider::Show() {
    if (!IsLoaded()) return;
    mLoaded = false;
    if (mOverlay.IsAlive()) engine::Destroy(*mOverlay);
    engine::GameObject& root = engine::GameObject::Create("VideoAdStandIn");
    // Anchors at opposite corners with no extra size stretch the root over the whole area.
    root.Rect().SetAnchorMin({0, 0});
    root.Rect().SetAnchorMax({1, 1});
    root.Rect().SetSizeDelta({0, 0});
    root.AddComponent<engine::Canvas>().SetSortingOrder(SORTING_ORDER);
    engine::SceneManager::DontDestroyOnLoad(root);
    mOverlay = root.GetRef();
    try {
        engine::GameObject& overlay = engine::Instantiate(engine::LoadTemplate(OVERLAY_TEMPLATE), &root);
        auto* controller = overlay.GetComponent<VideoAdOverlayController>();
        if (controller == nullptr)
            throw engine::GameError(std::string(OVERLAY_TEMPLATE) + " has no VideoAdOverlayController");
        // Play receives its own copy of the sink, so a later LoadAd that replaces mEvents does not
        // redirect the events of an advert already running.
        controller->Play(mEvents, root);
    } catch (const std::exception& e) {
        // A broken advert must still end the request, as a network's ad that fails to play does.
        engine::Debug::LogException(e, "showing the stand-in advert");
        engine::Destroy(root);
        mEvents({VideoAdEvent::Type::Closed});
    }
}
