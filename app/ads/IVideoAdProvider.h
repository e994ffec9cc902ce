#pragma once

#include <functional>
#include <string>
#include <utility>

// One event of a rewarded video ad, as an ads network raises it.
struct VideoAdEvent {
    enum class Type { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

    VideoAdEvent() = default;
    VideoAdEvent(Type eventType, std::string failReason = {}, std::string reward = {},
                 double rewardAmount = 0.0)
        : type(eventType),
          reason(std::move(failReason)),
          rewardType(std::move(reward)),
          amount(rewardAmount) {}

    Type type = Type::Loaded;
    std::string reason;     // FailedToLoad
    std::string rewardType; // Rewarded
    double amount = 0.0;    // Rewarded
};

// The rewarded video side of an ads network. Networks raise their events on threads of their own,
// so an event sink may be called from any thread, in the order the events happen.
class IVideoAdProvider {
public:
    using EventSink = std::function<void(const VideoAdEvent&)>;

    virtual ~IVideoAdProvider() = default;

    // Once, before the first load.
    virtual void Initialize(const std::string& appId) = 0;
    // Starts loading one ad of the unit. The load's events, and those of the ad once it is shown,
    // go to `events`; a new load replaces the one before it.
    virtual void LoadAd(const std::string& unitId, EventSink events) = 0;
    // Whether an ad has loaded and can be shown now.
    virtual bool IsLoaded() const = 0;
    // Shows the loaded ad. Main thread.
    virtual void Show() = 0;
};
