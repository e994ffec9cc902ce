#pragma once

#include <cstdint>

// The owned count of the big bag, which raises how many equipment items of one kind the player
// may hold. The item-count cache implements it; the constants only read it.
class IBigBagStock {
public:
    virtual ~IBigBagStock() = default;
    virtual int64_t GetBigBagNum() = 0;
};
