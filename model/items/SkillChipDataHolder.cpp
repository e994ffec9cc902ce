/*
 * Copies in a skill-chip row unless its id is already kept.
 */
#include "model/items/SkillChipDataHolder.h"

void SkillChipDataHolder::SetData(const SkillChipTransactionData& data) {
    if (!mData || mData->id != data.id) {
        mData = data;
    }
}
