/*
 * Describes a step that costs one item and leaves the equipment's rank, level and grade as they
 * are.
 */
#include "model/growth/GetInfoAboutOptionChangeEquipItem.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"

#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutOptionChangeEquipItem::GetInfo(const BaseData& data) const {
    Log::I("GetInfoAboutOptionChangeEquipItem#GetInfo itemId=" + std::to_string(data.ItemId()));
    // Every spec value is passed on unchanged, so this step shows no growth; 10000 hundredths of a
    // percent makes it certain.
    return std::make_shared<NextLevelSpecInfo>(
        data, data.RareRank(), data.Level(), data.LevelLimit(), data.Grade(), data.GradeValue(), 10000,
        std::vector<IdAndNumPair>{{Define::DB_EX_ITEM_ID_CHANGE_OPTION, 1}});
}
