/*
 * Checks the step objects that describe the next upgrade of equipment, members, chips and talents.
 * A GetInfo call takes the item's current data and returns the materials, the chance, the state
 * after the step and sometimes a note, or null when there is no further step. The helpers build
 * items from a transaction row with its master row attached. Material ids and creation costs are
 * tested on their own first, since the steps combine them with counts for level, limit, rank and
 * class.
 */
#include "model/growth/GetInfoAboutCreateSkillChip.h"

#include "engine/core/GameError.h"
#include "model/growth/DefineNeedMaterialIdsForEquipItem.h"
#include "model/growth/DefineNeedMaterialIdsForItemChip.h"
#include "model/growth/DefineNeedMaterialIdsForMember.h"
#include "model/growth/DefineNeedMaterialIdsForSkillChip.h"
#include "model/items/EquipItemData.h"
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"
#include "model/growth/GetInfoAboutLevelUpItemChip.h"
#include "model/growth/GetInfoAboutLevelUpMember.h"
#include "model/growth/GetInfoAboutLevelUpSkillChip.h"
#include "model/growth/GetInfoAboutLevelUpTalent.h"
#include "model/growth/GetInfoAboutOptionChangeEquipItem.h"
#include "model/growth/GetInfoAboutRankUpEquipItem.h"
#include "model/growth/GetInfoAboutRankUpMember.h"
#include "model/growth/GetInfoAboutRankUpSkillChip.h"
#include "model/items/ItemChipData.h"
#include "model/items/MemberData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/SkillChipData.h"
#include "model/growth/SpecialMaterialInfoForCreate.h"
#include "model/items/TarrentData.h"
#include "tests/model/items/ItemTestDatabase.h"

#include <gtest/gtest.h>

namespace {

using itemtest::ItemTest;
using Pairs = std::vector<std::pair<int, int64_t>>;

// Keeps the order of the list, so comparisons also check which material comes first. The list is
// optional and value() throws when it is absent, so this suits only steps that have materials.
Pairs Materials(const NextLevelSpecInfo& info) {
    Pairs pairs;
    for (const IdAndNumPair& pair : info.GetNeedMaterialList().value()) {
        pairs.emplace_back(pair.mId, pair.mNum);
    }
    return pairs;
}

MemberData Member(int cls, int rank, int level, int limit) {
    MemberTransactionData row;
    row.id = 1;
    row.rank = rank;
    row.level = level;
    row.levelLimit = limit;
    row.optionIds = "0.0.0";
    row.optionValues = "0.0.0";
    MemberMasterData master;
    master.id = 1;
    master.cls = cls;
    row.masterData = master;
    return MemberData(nullptr, row);
}

// basePrices holds dot-separated amounts by position: the first belongs to material 101, the sixth
// to 106. The default of zeros suits tests that don't look at creation costs.
SkillChipData Chip(int kind, int cls, std::string basePrices = "0.0.0.0.0.0") {
    SkillChipTransactionData row;
    row.id = 1;
    SkillChipMasterData master;
    master.id = 1;
    master.kind = kind;
    master.cls = cls;
    master.basePrices = std::move(basePrices);
    master.needCharacterLevel = 12;
    row.masterData = master;
    return SkillChipData(nullptr, row);
}

// The fixed prices ask for 10 of material 102 and 5 of 104. needIds lists the premise chips by
// position, with 0 for an empty slot, and baseNeedChipLevels has the same three positions.
ItemChipData ItemChip(int kind, int cls, int level, bool released, std::string needIds = "0.0.0") {
    ItemChipTransactionData row;
    row.chipId = 9;
    row.level = level;
    row.releaseFlg = released;
    ItemChipMasterData master;
    master.id = 9;
    master.kind = kind;
    master.cls = cls;
    master.basePrices = "0.10.0.5.0.0";
    master.baseNeedChipIds = std::move(needIds);
    master.baseNeedChipLevels = "5.2.0";
    row.masterData = master;
    return ItemChipData(nullptr, row);
}

TEST(PowerUpMaterialIds, ElementsByKindClassAndChipKind) {
    struct Case {
        const char* rule;
        // The rules share one signature, so a function pointer lets a single table drive all four.
        // The first argument is the key; the second is the id of the special material.
        std::array<int, 3> (*getIds)(int, int);
        int key;
        std::array<int, 3> expected;
    };
    const std::vector<Case> cases{
        {"equip", DefineNeedMaterialIdsForEquipItem::GetIds, 1, {101, 102, 2}},
        {"equip", DefineNeedMaterialIdsForEquipItem::GetIds, 2, {102, 103, 2}},
        {"equip", DefineNeedMaterialIdsForEquipItem::GetIds, 3, {103, 104, 2}},
        {"equip", DefineNeedMaterialIdsForEquipItem::GetIds, 4, {104, 105, 2}},
        {"equip", DefineNeedMaterialIdsForEquipItem::GetIds, 5, {105, 106, 2}},
        {"equip", DefineNeedMaterialIdsForEquipItem::GetIds, 6, {101, 106, 2}},
        {"member", DefineNeedMaterialIdsForMember::GetIds, 1, {104, 105, 2}},
        {"member", DefineNeedMaterialIdsForMember::GetIds, 2, {103, 104, 2}},
        {"member", DefineNeedMaterialIdsForMember::GetIds, 3, {102, 103, 2}},
        {"member", DefineNeedMaterialIdsForMember::GetIds, 4, {101, 102, 2}},
        {"skill", DefineNeedMaterialIdsForSkillChip::GetIds, 1, {104, 106, 2}},
        {"skill", DefineNeedMaterialIdsForSkillChip::GetIds, 2, {103, 105, 2}},
        {"skill", DefineNeedMaterialIdsForSkillChip::GetIds, 3, {105, 106, 2}},
        {"skill", DefineNeedMaterialIdsForSkillChip::GetIds, 4, {105, 106, 2}},
        {"item", DefineNeedMaterialIdsForItemChip::GetIds, 1, {103, 104, 2}},
        {"item", DefineNeedMaterialIdsForItemChip::GetIds, 2, {103, 104, 2}},
        {"item", DefineNeedMaterialIdsForItemChip::GetIds, 3, {105, 106, 2}},
        {"item", DefineNeedMaterialIdsForItemChip::GetIds, 4, {105, 106, 2}},
    };
    for (const Case& c : cases) {
        // The 2 passed here comes back unchanged as the third id, after the two elements chosen by
        // the key.
        EXPECT_EQ(c.getIds(c.key, 2), c.expected) << c.rule << " " << c.key;
    }
    // A key without an element pair has to throw, because any id returned for it would charge the
    // wrong material. Both sides of the ranges are sampled: 7 and 5 lie above, 0 below.
    EXPECT_THROW(DefineNeedMaterialIdsForEquipItem::GetIds(7, 2), engine::GameError);
    EXPECT_THROW(DefineNeedMaterialIdsForMember::GetIds(0, 2), engine::GameError);
    EXPECT_THROW(DefineNeedMaterialIdsForSkillChip::GetIds(5, 2), engine::GameError);
    EXPECT_THROW(DefineNeedMaterialIdsForItemChip::GetIds(0, 2), engine::GameError);
}

TEST(PowerUpMaterialIds, CreationCostIsTheClassToTheFifth) {
    const std::vector<std::pair<int, int>> cases{{1, 1}, {2, 32}, {3, 243}, {4, 1024}, {5, 3125}, {6, 7776}};
    for (const auto& [cls, expected] : cases) {
        EXPECT_EQ(SpecialMaterialInfoForCreate::GetNum(cls), expected) << cls;
    }
}

// Adds nothing to ItemTest but gives these tests their own suite name. The id and cost tests above
// use plain TEST because they build no items.
class PowerUpStepTest : public ItemTest {};

TEST_F(PowerUpStepTest, LevelUpPlacesTheMainCountByKindAndClass) {
    struct Case {
        std::string name;
        std::shared_ptr<NextLevelSpecInfo> info;
        Pairs expected;
    };
    const EquipItemData sword(nullptr, EquipRow(1, SWORD, 1, 1));
    const EquipItemData ring(nullptr, EquipRow(2, RING, 6, 1));
    const EquipItemData armour(nullptr, EquipRow(3, ARMOUR, 2, 1));
    const MemberData member = Member(1, 0, 0, 0);
    const SkillChipData attackChip = Chip(1, 1);
    // All five need the same counts: 10 + 2.5, 7 + 1.75 and 1 + 0.25, with the raises rounded up,
    // give 13, 9 and 2. What differs is the place of the larger main count. It goes with the first
    // id for the sword and the armour, and with the second for the ring, the member and the attack
    // chip.
    const std::vector<Case> cases{
        {"weapon", GetInfoAboutLevelUpEquipItem().GetInfo(sword), {{101, 13}, {102, 9}, {2, 2}}},
        {"other", GetInfoAboutLevelUpEquipItem().GetInfo(ring), {{101, 9}, {106, 13}, {2, 2}}},
        {"body armour", GetInfoAboutLevelUpEquipItem().GetInfo(armour), {{102, 13}, {103, 9}, {2, 2}}},
        {"member class 1", GetInfoAboutLevelUpMember().GetInfo(member), {{104, 9}, {105, 13}, {2, 2}}},
        {"attack chip", GetInfoAboutLevelUpSkillChip().GetInfo(attackChip), {{104, 9}, {106, 13}, {2, 2}}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.info, nullptr) << c.name;
        EXPECT_EQ(Materials(*c.info), c.expected) << c.name;
        EXPECT_EQ(c.info->mSuccessPercent, 10000) << c.name;
        EXPECT_EQ(c.info->GetBaseData()->Level(), 1) << c.name;
        EXPECT_EQ(c.info->GetBaseData()->LevelLimit(), 0) << c.name;
        EXPECT_FALSE(c.info->mNote.has_value()) << c.name;
    }
}

TEST_F(PowerUpStepTest, LevelCapTurnsIntoALimitBreakEveryTime) {
    for (const int limit : {0, 1, 7}) {
        EquipItemTransactionData row = EquipRow(1, SWORD, 1, 1);
        // Level 100 lies past the level-up tables, which end at 99, so GetInfo has to turn to the
        // limit break before any lookup there.
        row.level = 100;
        row.levelLimit = limit;
        const EquipItemData sword(nullptr, row);
        std::shared_ptr<NextLevelSpecInfo> info = GetInfoAboutLevelUpEquipItem().GetInfo(sword);
        ASSERT_NE(info, nullptr) << limit;
        // A limit break starts the level again from 0 and raises the limit by one.
        EXPECT_EQ(info->GetBaseData()->Level(), 0);
        EXPECT_EQ(info->GetBaseData()->LevelLimit(), limit + 1);
        EXPECT_EQ(info->mSuccessPercent, 10000);
        const auto list = info->GetNeedMaterialList().value();
        // Asserted rather than expected, because the indexing below needs all three entries.
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].mId, 101);
        EXPECT_EQ(list[1].mId, 102);
        // The special material tells the steps apart: 3 for a limit break, where a normal level-up
        // of equipment uses 2.
        EXPECT_EQ(list[2].mId, 3);
    }
}

TEST_F(PowerUpStepTest, RankUpUntilTheTopRank) {
    EquipItemTransactionData row = EquipRow(1, ARMOUR, 2, 1);
    row.level = 12;
    const EquipItemData armour(nullptr, row);
    std::shared_ptr<NextLevelSpecInfo> info = GetInfoAboutRankUpEquipItem().GetInfo(armour);
    ASSERT_NE(info, nullptr);
    // Rank 0 costs 5000, 3500 and 5, and class 1 adds a quarter to each: 6250, 4375 and 5 + 2 = 7.
    // The special material of a rank-up is 1.
    EXPECT_EQ(Materials(*info), (Pairs{{102, 6250}, {103, 4375}, {1, 7}}));
    EXPECT_EQ(info->mSuccessPercent, 9000);
    // The field counts hundredths of a percent and the getter converts to percent, so 9000 reads
    // as 90.
    EXPECT_FLOAT_EQ(info->GetSuccessPercent(), 90.0f);
    EXPECT_EQ(info->GetBaseData()->RareRank(), 1);
    // A rank-up keeps the level, unlike a limit break.
    EXPECT_EQ(info->GetBaseData()->Level(), 12);

    // Rank 3 is the last one. Its table row holds zeros, so without the null result a rank-up
    // would appear to cost nothing.
    row.rank = 3;
    EXPECT_EQ(GetInfoAboutRankUpEquipItem().GetInfo(EquipItemData(nullptr, row)), nullptr);
    EXPECT_EQ(GetInfoAboutRankUpMember().GetInfo(Member(1, 3, 0, 0)), nullptr);
    SkillChipData topChip = Chip(1, 1);
    // Chip() takes no rank, so it is set afterwards through the row the item hands out.
    topChip.GetTransactionData().rank = 3;
    EXPECT_EQ(GetInfoAboutRankUpSkillChip().GetInfo(topChip), nullptr);

    std::shared_ptr<NextLevelSpecInfo> memberRankUp = GetInfoAboutRankUpMember().GetInfo(Member(1, 0, 0, 0));
    ASSERT_NE(memberRankUp, nullptr);
    // The same counts as for the armour, but the main count sits on the second id, as in the
    // member's level-up.
    EXPECT_EQ(Materials(*memberRankUp), (Pairs{{104, 4375}, {105, 6250}, {1, 7}}));
}

TEST_F(PowerUpStepTest, ItemChipLevelsUpWhenCreatedAndStopsAtTheCap) {
    std::shared_ptr<NextLevelSpecInfo> info = GetInfoAboutLevelUpItemChip().GetInfo(ItemChip(3, 2, 5, true));
    ASSERT_NE(info, nullptr);
    // At level 5 the bases are 15, 11 and 1. Class 2 adds half of each, rounded up: 15 + 8 = 23,
    // 11 + 6 = 17 and 1 + 1 = 2. For this kind the main count goes second, and the special
    // material is 11.
    EXPECT_EQ(Materials(*info), (Pairs{{105, 17}, {106, 23}, {11, 2}}));
    // Five levels at 30 each are taken off 10000.
    EXPECT_EQ(info->mSuccessPercent, 9850);
    EXPECT_EQ(info->GetBaseData()->Level(), 6);
    EXPECT_FALSE(info->mNote.has_value());
    // Item chips have no limit break, so level 100 ends in null where equipment would go on.
    EXPECT_EQ(GetInfoAboutLevelUpItemChip().GetInfo(ItemChip(3, 2, 100, true)), nullptr);
}

TEST_F(PowerUpStepTest, ItemChipCreationCostsTheElementsOfItsPricesAndNamesItsConditions) {
    std::shared_ptr<NextLevelSpecInfo> info = GetInfoAboutLevelUpItemChip().GetInfo(ItemChip(3, 2, 0, false));
    ASSERT_NE(info, nullptr);
    // Positions with a price of 0 are left out. The special count is the class to the fifth, 2^5 =
    // 32.
    EXPECT_EQ(Materials(*info), (Pairs{{102, 10}, {104, 5}, {11, 32}}));
    EXPECT_EQ(info->mSuccessPercent, 10000);
    const BaseData& after = *info->GetBaseData();
    // Creation leaves the chip at level 0, so the first level-up is a separate step. Comparing
    // arrays checks the five values in one expectation.
    EXPECT_EQ((std::array<int, 5>{after.RareRank(), after.Level(), after.LevelLimit(), after.Grade(),
                                  after.GradeValue()}),
              (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(info->mNote, "LABEL_CREATE_ITEM_CHIP_NO_CONDITIONS");

    // The conditions name the premise chips from the master, numbered from 1, joined directly.
    TextManager::Reset();
    std::shared_ptr<NextLevelSpecInfo> withPremises =
        GetInfoAboutLevelUpItemChip().GetInfo(ItemChip(3, 2, 0, false, "3.4.0"));
    ASSERT_NE(withPremises, nullptr);
    // Premises 3 and 4 add one label each, while the 0 in the third slot adds none. The strings
    // are the text keys themselves.
    EXPECT_EQ(withPremises->mNote, "LABEL_CREATE_ITEM_CHIP_CONDITIONSLABEL_CREATE_ITEM_CHIP_CONDITIONS");
}

TEST_F(PowerUpStepTest, SkillChipCreationAndOptionChange) {
    std::shared_ptr<NextLevelSpecInfo> create =
        GetInfoAboutCreateSkillChip().GetInfo(Chip(1, 3, "0.0.3.0.0.4"));
    ASSERT_NE(create, nullptr);
    // The amounts at positions 3 and 6 become materials 103 and 106, and class 3 gives 3^5 = 243
    // of material 9.
    EXPECT_EQ(Materials(*create), (Pairs{{103, 3}, {106, 4}, {9, 243}}));
    EXPECT_EQ(create->mSuccessPercent, 10000);
    EXPECT_EQ(create->mNote, "LAVEL_CREATEABLE_CHARACTER_LEVEL");

    // Only six elements exist, so a price in a seventh position has no material and throws. A
    // seventh position holding 0 is skipped, as the next line shows.
    EXPECT_THROW(GetInfoAboutCreateSkillChip().GetInfo(Chip(1, 3, "0.0.0.0.0.0.1")), engine::GameError);
    EXPECT_NO_THROW(GetInfoAboutCreateSkillChip().GetInfo(Chip(1, 3, "0.0.0.0.0.1.0")));

    EquipItemTransactionData row = EquipRow(1, SWORD, 1, 1);
    row.rank = 2;
    row.level = 40;
    std::shared_ptr<NextLevelSpecInfo> option =
        GetInfoAboutOptionChangeEquipItem().GetInfo(EquipItemData(nullptr, row));
    ASSERT_NE(option, nullptr);
    // An option change costs a single piece of material 6, even at rank 2 and level 40, and leaves
    // both values as they were.
    EXPECT_EQ(Materials(*option), (Pairs{{6, 1}}));
    EXPECT_EQ(option->mSuccessPercent, 10000);
    EXPECT_EQ(option->GetBaseData()->RareRank(), 2);
    EXPECT_EQ(option->GetBaseData()->Level(), 40);
}

TEST_F(PowerUpStepTest, TalentStepsEndAtTheMaximumUnlessThereIsNone) {
    struct Case {
        int level, maxLevel;
        bool hasStep;
    };
    // A maxLevel of -1 means there is no maximum, so level 250 still has a next step. With a
    // maximum of 5, level 4 has one and level 5 has none.
    for (const Case& c : std::vector<Case>{{4, 5, true}, {5, 5, false}, {0, -1, true}, {250, -1, true}}) {
        PassiveSkillTransactionData row;
        row.skillId = 1;
        row.level = c.level;
        PassiveSkillMasterData master;
        master.maxLevel = c.maxLevel;
        row.masterData = master;
        std::shared_ptr<NextLevelSpecInfo> info =
            GetInfoAboutLevelUpTalent().GetInfo(TarrentData(nullptr, row));
        ASSERT_EQ(info != nullptr, c.hasStep) << c.level << "/" << c.maxLevel;
        if (info) {
            EXPECT_EQ(info->GetBaseData()->Level(), c.level + 1);
            EXPECT_EQ(info->mSuccessPercent, 10000);
            // The list is absent rather than empty, so code that shows a talent step must test for
            // it before calling value().
            EXPECT_FALSE(info->GetNeedMaterialList().has_value());
        }
    }
}

} // namespace
