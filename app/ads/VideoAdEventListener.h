#pragma once

#include <string>

// What a rewarded video request reports, on the main thread: either OnFailedToLoad, or (once the ad
// was shown) OnAdRewarded when it was watched long enough and then OnAdClosed.
class VideoAdEventListener {
public:
    virtual ~VideoAdEventListener() = default;

    virtual void OnFailedToLoad(std::string reason) = 0;
    // `kind` is the MyVideoAd::Kind of the request; `amount` is the network's reward amount.
    virtual void OnAdRewarded(int kind, double amount) = 0;
    virtual void OnAdClosed() = 0;
};
