#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/buttons/CooltimeButtonController.h"
#include "data/IdAndNumPair.h"

// An item chip's button: usable while every element material it needs is in stock.
class ItemButtonController : public CooltimeButtonController {
public:
    // A repeated id keeps its last count.
    void SetNeedMaterial(const std::vector<IdAndNumPair>& useMaterialList);
    // Walks the given stock in order; the first needed material short of its count switches the
    // button off. Needed ids missing from the stock are not looked at.
    void CheckUseable(const std::vector<IdAndNumPair>& nowMaterialList);
    const std::map<int, int64_t>& GetNeedMaterials() const { return mNeedMaterials; }

private:
    std::map<int, int64_t> mNeedMaterials;
};
