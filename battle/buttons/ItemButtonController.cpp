/*
 * Compares a material stock with the counts the item needs, kept in a map by id, and passes the
 * result to the base button's SetInteractable.
 */
#include "battle/buttons/ItemButtonController.h"

#include "engine/core/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ItemButtonController);

void ItemButtonController::SetNeedMaterial(const std::vector<IdAndNumPair>& useMaterialList) {
    mNeedMaterials.clear();
    for (const IdAndNumPair& pair : useMaterialList)
        mNeedMaterials[pair.mId] = pair.mNum;
}

void ItemButtonController::CheckUseable(const std::vector<IdAndNumPair>& nowMaterialList) {
    for (const IdAndNumPair& have : nowMaterialList) {
        auto need = mNeedMaterials.find(have.mId);
        // Needing 3, a stock of 2 switches the button off; exactly 3 is enough.
        if (need != mNeedMaterials.end() && have.mNum < need->second) {
            SetInteractable(false);
            return;
        }
    }
    SetInteractable(true);
}
