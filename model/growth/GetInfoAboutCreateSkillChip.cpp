/*
 * Builds the preview for creating a skill chip: the item's present rank, level and grade go in
 * unchanged, its base prices become the material list, and the required character level is written
 * into the note.
 */
#include "model/growth/GetInfoAboutCreateSkillChip.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "model/growth/PowerUpMaterialList.h"
#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutCreateSkillChip::GetInfo(const BaseData& data) const {
    Log::I("GetInfoAboutCreateSkillChip#GetInfo itemId=" + std::to_string(data.ItemId()));
    // The 10000 fills the success-chance slot, so the chance here does not depend on level.
    auto info = std::make_shared<NextLevelSpecInfo>(
        data, data.RareRank(), data.Level(), data.LevelLimit(), data.Grade(), data.GradeValue(), 10000,
        PowerUpMaterialList::Create(data.BasePrices(), Define::DB_EX_ITEM_ID_CREATE_SKILL, data.ItemClass()));
    info->mNote = StringFormat(TextManager::Get(TextManager::KEY::LAVEL_CREATEABLE_CHARACTER_LEVEL),
                               data.NeedCharacterLevel());
    return info;
}
