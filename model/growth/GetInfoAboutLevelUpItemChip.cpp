/*
 * Builds the next-step preview for an item chip, along one of two paths. A released chip gets a
 * level-up with costs and success chance taken from its current level, or null at the maximum. An
 * unreleased chip gets a creation preview priced from its base prices, with a note listing the
 * chips it requires.
 */
#include "model/growth/GetInfoAboutLevelUpItemChip.h"

#include "foundation/Define.h"
#include "foundation/Log.h"
#include "model/items/BaseData.h"
#include "data/MyDatabase.h"
#include "data/tables/master/ItemChipMasterTable.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "model/growth/DefineNeedMaterialIdsForItemChip.h"
#include "model/growth/LevelUpInfo.h"
#include "model/growth/PowerUpMaterialList.h"
#include "model/items/NextLevelSpecInfo.h"

#include <string>

std::shared_ptr<NextLevelSpecInfo> GetInfoAboutLevelUpItemChip::GetInfo(const BaseData& data) const {
    if (data.IsReleased()) {
        if (data.Level() >= Define::MAX_LEVEL) {
            // Null means no further step exists, so callers must test for it.
            return nullptr;
        }
        int64_t mainNum = 0;
        int64_t subNum = 0;
        int64_t specialNum = 0;
        LevelUpInfo::GetNeedMaterialList(data.Level(), data.LevelLimit(), data.ItemClass(), mainNum, subNum,
                                         specialNum);
        // Only the displayed level moves on: a chip at level 4 previews level 5, while cost and
        // chance are computed from 4. An item kind outside 1 to 4 makes GetIds throw from here.
        return std::make_shared<NextLevelSpecInfo>(
            data, data.RareRank(), data.Level() + 1, data.LevelLimit(), data.Grade(), data.GradeValue(),
            LevelUpInfo::GetSuccessPercent(data.Level()),
            PowerUpMaterialList::Place(
                DefineNeedMaterialIdsForItemChip::GetIds(data.ItemKind(), Define::DB_EX_ITEM_ID_CREATE_ITEM),
                mainNum, subNum, specialNum, false));
    }
    // Nothing exists yet, so rank, level, limit and grade are all 0, and the chance is fixed at
    // 10000.
    auto info = std::make_shared<NextLevelSpecInfo>(
        data, 0, 0, 0, 0, 0, 10000,
        PowerUpMaterialList::Create(data.BasePrices(), Define::DB_EX_ITEM_ID_CREATE_ITEM, data.ItemClass()));
    // A missing premise list and an empty one are treated alike, and both give the no-conditions
    // note.
    const std::vector<IdAndNumPair> premises =
        data.PremiseItemChipIdAndLevels().value_or(std::vector<IdAndNumPair>{});
    if (premises.empty()) {
        info->mNote = TextManager::Get(TextManager::KEY::LABEL_CREATE_ITEM_CHIP_NO_CONDITIONS);
        return info;
    }
    const std::string format = TextManager::Get(TextManager::KEY::LABEL_CREATE_ITEM_CHIP_CONDITIONS);
    ItemChipMasterTable* masters = MyDatabase::Instance().GetItemChipMasterTable();
    std::string note;
    int number = 1;
    for (const IdAndNumPair& premise : premises) {
        std::string name;
        if (masters != nullptr) {
            if (std::optional<ItemChipMasterData> chip = masters->SelectFromPrimaryKey(premise.mId)) {
                name = BaseData::GetText(chip->nameId);
            }
        }
        // With a missing table or row the name stays empty but the line is still written, so two
        // premises always give entries numbered 1 and 2.
        note += StringFormat(format, number, name, premise.mNum);
        ++number;
    }
    info->mNote = std::move(note);
    return info;
}
