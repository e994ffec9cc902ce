#pragma once

#include <memory>

class BaseData;
class NextLevelSpecInfo;

// One power-up rule: the next step of an item on one kind of growth screen, or nullptr when the
// item has no further step there. Rules only compute; they never touch the stock or the item.
class NextLevelSpecInfoGetter {
public:
    virtual ~NextLevelSpecInfoGetter() = default;
    virtual std::shared_ptr<NextLevelSpecInfo> GetInfo(const BaseData& data) const = 0;
};
