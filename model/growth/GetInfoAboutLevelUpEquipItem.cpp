/*
 * Logs the item id and leaves the whole calculation to LevelUpStep, giving it the equipment
 * material chooser and this item's own answer on whether the main material comes first.
 */
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "model/growth/LevelUpStep.h"
#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutLevelUpEquipItem::GetInfo(const BaseData& data) const {
    Log::I("GetInfoAboutLevelUpEquipItem#GetInfo itemId=" + std::to_string(data.ItemId()));
    return LevelUpStep::LevelUp(data, LevelUpStep::EquipIds, LevelUpStep::EquipMainFirst(data));
}
