/*
 * Rolls and hands out what a killed enemy drops. KillDropRates turns the stage's drop row into
 * numbers, and DropCheck then rolls element materials, equipment and power-up items independently,
 * so one kill can give all three. Stock goes to the tables or the footer counts, while icons and
 * toasts go through the host. Chances are draws out of 10000, and weighted choices walk a running
 * sum until it passes the draw.
 */
#include "battle/rewards/KillDrops.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleCtr.h"
#include "battle/rewards/KillRewardHost.h"
#include "battle/rewards/RewardDataError.h"
#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "foundation/Decimal.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/MyRandom.h"
#include "foundation/MyVariability.h"
#include "foundation/StringUtil.h"
#include "model/StatusUtil.h"
#include "model/growth/SellPrice.h"
#include "model/items/EquipItemData.h"
#include "model/items/OtherItemData.h"

namespace {

constexpr int EQUIP_ICON = 2;
constexpr int POWER_UP_ICON = 1;
constexpr int ELEMENT_ICON = 0;

} // namespace

KillDropRates KillDropRates::From(const DropItemInfoMasterData& info, int enemyLevel, bool isSozaiDungeon) {
    KillDropRates rates;
    rates.equipItemDropRate = info.equipItemDropRate;
    rates.equipItemDropClasses = StringUtil::ParseNumsArrayStringToIntList(info.equipItemDropClasses);
    rates.elementMaterialDropRates = StringUtil::ParseNumsArrayStringToIntList(info.elementMaterialDropRates);
    // The sum is the bound of the element draw, so it has to be built from the same list that
    // DropElementMaterial walks.
    for (int rate : rates.elementMaterialDropRates)
        rates.elementMaterialDropTotalRate += rate;
    rates.powerUpItemDropRate = info.powerUpItemDropRate;
    rates.elementMaterialDropNum = BattleCtr::ElementMaterialDropNum(enemyLevel, isSozaiDungeon);
    return rates;
}

void KillDrops::DropCheck(const KillDropRates& rates, const Status& partyStatus, const Context& context,
                          KillRewardHost& host) {
    DropElementMaterial(rates, partyStatus, context, host);
    DropEquipItem(rates, partyStatus, context, host);
    DropPowerUpItems(rates, context, host);
}

int KillDrops::GetDropNum(int elementMaterialDropNum, const Status& partyStatus) {
    // The party's bonus is added after the jitter and so isn't varied itself; the floor at 0
    // catches a negative bonus.
    return std::max(0, MyVariability::Get(elementMaterialDropNum, 80) + partyStatus.materialItemDropAddNum);
}

void KillDrops::DropElementMaterial(const KillDropRates& rates, const Status& partyStatus,
                                    const Context& context, KillRewardHost& host) {
    if (rates.elementMaterialDropTotalRate < 1) {
        Log::E("KillDrops: the stage's element weights sum to " +
               std::to_string(rates.elementMaterialDropTotalRate) + "; no element drops");
        return;
    }
    // With weights 0, 30, 70 the total is 100: a draw of 29 picks the second element, a draw of 30
    // the third, and the first can't come up.
    const int draw = MyRandom::Get(rates.elementMaterialDropTotalRate);
    int itemId = Define::DB_EX_ITEM_ID_FIRE;
    int sum = 0;
    int found = 0;
    for (int weight : rates.elementMaterialDropRates) {
        if (weight >= 1) {
            sum += weight;
            if (draw < sum) {
                found = itemId;
                break;
            }
        }
        // Runs for skipped weights too, because an element's id is its position in the list
        // counted from the fire item.
        ++itemId;
    }
    // Negative weights can leave the draw above every running sum.
    if (found == 0) return;

    // Asked of the host, since the battle owns the base count; nothing is shown or added when the
    // jitter leaves less than one.
    int num = host.GetDropNum(partyStatus);
    if (num < 1) return;
    if (context.isDoubleGet) num *= 2;
    // Checked before the count is added, so a missing stock row raises an error instead of leaving
    // a count with no row behind it.
    if (MyDatabase::Require<ExpandableItemTransactionTable>().FindRecord(found) == nullptr)
        RewardDataError::Raise("no stock row for element material " + std::to_string(found));
    FooterMaterialHolder::AddFooterMaterial(found, num);
    // One icon for every three pieces, rounded up and capped: 7 pieces doubled to 14 show 5 icons,
    // and 28 or more show 10.
    const int icons = std::min((num + 2) / 3, MAX_ELEMENT_ICONS);
    for (int i = 0; i < icons; ++i)
        host.ShowDropAnimation(ResourceManager::GetOtherItemIcon(found), ELEMENT_ICON);
}

// The weights sum to 10000, the bound the caller draws with: draws 0 to 6749 give rank 0, 6750 to
// 8749 rank 1, 8750 to 9874 rank 2, and the rest rank 3. The final return catches a draw beyond
// the sum.
int KillDrops::RankOfDraw(int draw) {
    int sum = 0;
    for (std::size_t rank = 0; rank < RANK_WEIGHTS.size(); ++rank) {
        sum += RANK_WEIGHTS[rank];
        if (draw < sum) return static_cast<int>(rank);
    }
    return static_cast<int>(RANK_WEIGHTS.size()) - 1;
}

// Weights fall by 45 a level, from 1000 at level 0 to 100 at level 20, and sum to
// LEVEL_WEIGHT_TOTAL. A draw of 999 gives level 0 and 1000 gives level 1. If LevelWeight or
// LEVEL_NUM changes, that total must change with it.
int KillDrops::LevelOfDraw(int draw) {
    int sum = 0;
    for (int level = 0; level < LEVEL_NUM; ++level) {
        sum += LevelWeight(level);
        if (draw < sum) return level;
    }
    return LEVEL_NUM - 1;
}

std::string KillDrops::OptionLinePrefix(int kind) {
    // The indentation is made of full-width spaces, and its width depends on the kind because each
    // kind has its own toast text in front of the name.
    const int spaces = kind == 1 ? 5 : kind == 6 ? 8 : 6;
    std::string prefix = Define::ENTER;
    for (int i = 0; i < spaces; ++i)
        prefix += "\u3000";
    return prefix + " ";
}

std::pair<std::string, int> KillDrops::EquipToast(const EquipItemTransactionData& record) {
    const int kind = record.masterData->kind;
    // Kinds count from 1 while the toast array counts from 0, so both ends are checked before the
    // index below.
    if (kind < 1 || kind > static_cast<int>(Define::TOAST_GET_EQUIP_ITEM.size()))
        RewardDataError::Raise("equipment " + std::to_string(record.itemId) + " has kind " +
                               std::to_string(kind));
    std::string name = EquipItemData(nullptr, record).GetItemName();
    const std::vector<int> ids = StringUtil::ParseNumsArrayStringToIntList(record.optionIds);
    const std::vector<int> values = StringUtil::ParseNumsArrayStringToIntList(record.optionValues);
    int lines = 0;
    for (std::size_t i = 0; i < ids.size() && i < values.size(); ++i) {
        // Id 0 marks an empty option slot: ids "3.0.7" give two option lines, and the toast is
        // told to make room for two.
        if (ids[i] == 0) continue;
        name += OptionLinePrefix(kind) + StatusUtil::GetOptionStatusLabel(ids[i], values[i]);
        ++lines;
    }
    return {StringFormat(Define::TOAST_GET_EQUIP_ITEM[static_cast<std::size_t>(kind - 1)], name), lines};
}

void KillDrops::AutoSell(const EquipItemTransactionData& record) {
    const std::vector<int> prices = StringUtil::ParseNumsArrayStringToIntList(record.masterData->basePrices);
    const Decimal coef = Decimal::Parse("0.5");
    // Position p in the price list pays in the element p places after fire, so the loop stops at
    // the number of footer materials even when the list is longer.
    for (std::size_t p = 0; p < prices.size() && p < FooterMaterialHolder::MATERIAL_NUM; ++p) {
        const int64_t num =
            SellPrice::Get(prices[p], record.rank, record.level, record.levelLimit, record.gradeValue, coef);
        // A price that comes out below one piece pays nothing for that element.
        if (num >= 1)
            FooterMaterialHolder::AddFooterMaterial(Define::DB_EX_ITEM_ID_FIRE + static_cast<int>(p), num);
    }
}

namespace {

// The drawn piece added to the list, or sold (or lost) when the list is full.
void AddOrSellEquipItem(const KillDropRates& rates, const Status& partyStatus,
                        const KillDrops::Context& context, KillRewardHost& host) {
    const int cls = rates.equipItemDropClasses[static_cast<std::size_t>(
        MyRandom::Get(static_cast<int>(rates.equipItemDropClasses.size())))];
    // The class is drawn first and the piece within it second, so a class with many pieces is no
    // likelier than one with few.
    const std::vector<EquipItemMasterData> rows =
        MyDatabase::Require<EquipItemMasterTable>().SelectFromItemClass(cls, true);
    if (rows.empty()) {
        Log::E("KillDrops: class " + std::to_string(cls) + " has no droppable equipment; no equipment drops");
        return;
    }
    const EquipItemMasterData& master =
        rows[static_cast<std::size_t>(MyRandom::Get(static_cast<int>(rows.size())))];

    EquipItemTransactionData record;
    record.itemId = master.id;
    record.masterData = master;
    record.rank = KillDrops::RankOfDraw(MyRandom::Get(10000));
    record.level = KillDrops::LevelOfDraw(MyRandom::Get(KillDrops::LEVEL_WEIGHT_TOTAL));
    // Scales option strength with the class of the piece: class 15 gives 0.5 and class 30 gives 1.
    const float clsCoef = static_cast<float>(master.cls) / 30.0f;
    std::array<IdAndNumPair, 3> options{};
    for (IdAndNumPair& option : options) {
        // Each of the three slots rolls on its own, at 25% plus the party's bonus, so a piece can
        // have gaps between its options.
        if (MyRandom::Get(10000) < KillDrops::BASE_OPTION_RATE + partyStatus.equipItemDropAddOptionRate)
            option = StatusUtil::GetOptionIdAndValue(clsCoef);
    }
    // Ids and values are stored as two dotted lists in the same slot order; EquipToast pairs them
    // again by position.
    record.optionIds = StringFormat("{0}.{1}.{2}", options[0].mId, options[1].mId, options[2].mId);
    record.optionValues = StringFormat("{0}.{1}.{2}", options[0].mNum, options[1].mNum, options[2].mNum);
    const std::optional<EquipItemFixedMaterialMasterData> fixed =
        MyDatabase::Require<EquipItemFixedMaterialMasterTable>().SelectFromPrimaryKey(master.id);
    // A piece with a fixed material always gets it; the random draw is only for the others.
    record.materialId = fixed ? fixed->materialId : StatusUtil::GetEquipMaterialId();
    // The comparison includes the limit, so draws 0 to 1499 pass, which is 15%.
    if (MyRandom::Get(10000) <= KillDrops::NICKNAME_MAX_DRAW)
        record.nicknameId = StatusUtil::GetEquipNicknameId();

    // The table hands back the pieces it had no room for; an empty list means the new piece was
    // stored.
    const std::vector<EquipItemTransactionData> refused =
        MyDatabase::Require<EquipItemTransactionTable>().AddNewRecord(record);
    if (refused.empty()) {
        host.ShowDropAnimation(ResourceManager::GetEquipItemIcon(record.itemId), EQUIP_ICON);
        auto [text, lines] = KillDrops::EquipToast(record);
        host.ShowToast(std::move(text), Define::SOUND_SUCCESS, lines);
        return;
    }
    // With automatic sale off, a refused piece is lost without an icon or a toast.
    if (!context.isAutSell) return;
    for (const EquipItemTransactionData& sold : refused)
        KillDrops::AutoSell(sold);
}

} // namespace

void KillDrops::DropEquipItem(const KillDropRates& rates, const Status& partyStatus, const Context& context,
                              KillRewardHost& host) {
    // Stage and party rates add up: 300 and 200 let draws 0 to 499 pass, a 5% chance.
    if (MyRandom::Get(10000) >= rates.equipItemDropRate + partyStatus.equipItemDropRate) return;
    if (rates.equipItemDropClasses.empty()) {
        Log::E("KillDrops: the stage names no equipment class; no equipment drops");
        return;
    }
    // A dozen reads and a row: on one connection instead of one each, and the list's count and
    // the new id read with no other writer before the row. Inside a kill this is part of it.
    DbTransaction scope;
    AddOrSellEquipItem(rates, partyStatus, context, host);
    // Reached on the helper's early returns too, where there is simply nothing to write.
    scope.Commit();
}

void KillDrops::DropPowerUpItems(const KillDropRates& rates, const Context& context, KillRewardHost& host) {
    int draws = 0;
    // The materials boss skips the rate roll, so powerUpItemDropRate has no effect on that floor.
    if (context.isSozaiBossFloor) {
        draws = SOZAI_BOSS_DRAWS;
    } else if (MyRandom::Get(10000) < rates.powerUpItemDropRate) {
        draws = 1;
    }
    for (int i = 0; i < draws; ++i) {
        // A drawn item without a stock row ends the remaining draws as well; items already given
        // stay.
        if (!DropSpecialPowerUpMaterial(context.isDoubleGet, host)) return;
    }
}

std::optional<ExpandableItemTransactionData> KillDrops::DropSpecialPowerUpMaterial(bool isDoubleGet,
                                                                                   KillRewardHost& host) {
    // The chance of an item is its share of the pool: item 2 fills 20 of the 35 places, so it
    // comes up in about 57% of draws.
    const int id =
        POWER_UP_POOL[static_cast<std::size_t>(MyRandom::Get(static_cast<int>(POWER_UP_POOL.size())))];
    ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
    std::shared_ptr<ExpandableItemTransactionData> record = stock.FindRecord(id);
    if (record == nullptr || !record->masterData) {
        Log::E("KillDrops: power-up item " + std::to_string(id) + " has no stock row; no power-up drops");
        return std::nullopt;
    }
    // Double get doubles the amount, not the draws, so a materials boss then gives ten items with
    // five icons and toasts.
    record->Add(isDoubleGet ? 2 : 1);
    stock.Update(*record);
    host.ShowDropAnimation(ResourceManager::GetOtherItemIcon(id), POWER_UP_ICON);
    host.ShowToast(StringFormat(Define::TOAST_GET_POWERUP_ITEM, OtherItemData(nullptr, record).GetItemName()),
                   Define::SOUND_SUCCESS, 0);
    return *record;
}
