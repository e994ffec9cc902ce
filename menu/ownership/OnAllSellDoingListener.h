#pragma once

// Told after a sell-all has sold and credited, so that a screen listing owned items lists again.
class OnAllSellDoingListener {
public:
    virtual ~OnAllSellDoingListener() = default;
    virtual void OnAllSellDoing() = 0;
};
