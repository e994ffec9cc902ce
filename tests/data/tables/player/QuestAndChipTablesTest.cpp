/*
 * Tests the tables of quest offers, cleared quests, npcs, item chips and passive skills, and then
 * the merge of an older database into the current one. The two fixtures store master rows first,
 * since the joined reads skip a player row without them. Player rows go in through each table's
 * own Update, so its write rule is in force during set-up. The merge tests work on two databases
 * and store rows directly, to control exactly which rows each side holds.
 */
#include "data/tables/player/ItemChipTransactionTable.h"
#include "data/tables/player/NpcTransactionTable.h"
#include "data/tables/player/PassiveSkillTransactionTable.h"
#include "data/tables/player/QuestClearTransactionTable.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "tests/data/tables/player/PlayerFixture.h"

#include <map>

namespace {

class QuestTablesTest : public PlayerFixture {
protected:
    QuestTablesTest() {
        for (int questId : {1, 2, 3, 4}) {
            QuestMasterData master;
            master.id = questId;
            master.kind = 2;
            // Rewards of 100 to 400 tell which master row was joined to an offer.
            master.rewardCoinNum = questId * 100;
            Insert(master);
        }
        DungeonSubMasterData sub;
        sub.id = 50;
        sub.backviewId = 8;
        Insert(sub);
    }

    // The default sub id 50 is the one row the constructor stored; passing another id makes an
    // offer whose join fails.
    void Offer(int questId, std::string occer, std::string finish, int dungeonSubId = 50) {
        QuestTransactionData row;
        row.questId = questId;
        row.dungeonSubId = dungeonSubId;
        row.occerDate = std::move(occer);
        row.finishDate = std::move(finish);
        mTable.Update(row);
    }

    // Keeps the order of the rows, so the comparisons check sorting as well as content.
    std::vector<int> Ids(const std::vector<QuestTransactionData>& rows) {
        std::vector<int> ids;
        for (const QuestTransactionData& row : rows) {
            ids.push_back(row.questId);
        }
        return ids;
    }

    QuestTransactionTable mTable{Db()};
};

TEST_F(QuestTablesTest, ExpiryRemovesOffersAtOrBeforeNowAndKeepsUnreadableDates) {
    Offer(1, "2026-01-01 09:00:00", "2026-01-01 10:00:00");
    Offer(2, "2026-01-01 08:00:00", "2026-01-01 10:00:01");
    Offer(3, "2026-01-01 07:00:00", "いつか");
    Offer(4, "2026-01-01 06:00:00", "2026-01-01 09:59:59");
    // Offer 1 ends exactly at the given time and goes, as does offer 4, one second earlier. Offer
    // 2 has one second left and stays, and offer 3 stays because its date cannot be read.
    mTable.RemoveExpiredQuest("2026-01-01 10:00:00");
    // The unreadable finish date is listed first, although as plain text it would sort after the
    // digits of a real date.
    EXPECT_EQ(Ids(mTable.SelectAllWithOrder(QuestTransactionTable::ORDER_BY_FINISH_DATE)),
              (std::vector<int>{3, 2}));
    EXPECT_EQ(Ids(mTable.SelectAllWithOrder(QuestTransactionTable::ORDER_BY_OCCER_DATE)),
              (std::vector<int>{3, 2}));
}

TEST_F(QuestTablesTest, OffersAreListedOldestFirstWithTheirMasterRecords) {
    Offer(2, "2026-01-01 09:00:00", "2026-01-02 00:00:00");
    Offer(1, "2026-01-01 08:00:00", "2026-01-03 00:00:00");
    Offer(4, "2026-01-01 08:30:00", "2026-01-01 12:00:00");
    // Order 0 sorts by occerDate, 08:00, 08:30 and 09:00. Order 1 sorts by finishDate, where offer
    // 4 ends first and offer 1 last.
    EXPECT_EQ(Ids(mTable.SelectAllWithOrder(0)), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(Ids(mTable.SelectAllWithOrder(1)), (std::vector<int>{4, 2, 1}));
    std::optional<QuestTransactionData> offer = mTable.SelectFromPrimaryKey(4);
    ASSERT_TRUE(offer.has_value());
    EXPECT_EQ(offer->masterData->id, 4);
    EXPECT_EQ(offer->masterData->rewardCoinNum, 400);
    EXPECT_EQ(offer->subSpecData->id, 50);
    EXPECT_EQ(offer->subSpecData->backviewId, 8);
    QuestTransactionData copy = offer->Copy();
    copy.masterData->rewardCoinNum = 1;
    EXPECT_EQ(offer->masterData->rewardCoinNum, 400);
}

TEST_F(QuestTablesTest, OfferWithoutItsMonsterPoolIsNotRead) {
    // Sub row 51 does not exist, so the joined read finds nothing although the offer is stored, as
    // the base class read shows.
    Offer(1, "2026-01-01 08:00:00", "2026-01-03 00:00:00", 51);
    EXPECT_FALSE(mTable.SelectFromPrimaryKey(1).has_value());
    EXPECT_FALSE(mTable.SelectFromPrimaryKey(0).has_value());
    EXPECT_EQ(mTable.AbstractDbTable::SelectAll().size(), 1u);
}

TEST_F(QuestTablesTest, ClearAndNpcRowsStoreTheirFlagsAsOneOrZero) {
    QuestClearTransactionTable clears(Db());
    QuestClearTransactionData clear;
    // The default record has no usable key yet, so it is skipped silently.
    clears.Update(clear);
    EXPECT_EQ(Count("QuestClearTransaction"), 0);
    clear.questId = 3;
    clears.Update(clear);
    EXPECT_EQ(Count("QuestClearTransaction"), 1);

    NpcTransactionTable npcs(Db());
    NpcTransactionData npc;
    npc.npcId = 1;
    npc.killFlg = true;
    npcs.Update(npc);
    npc.npcId = 2;
    npc.killFlg = false;
    npcs.Update(npc);
    // group_concat turns the flags into one string, which Text needs, and the inner query puts
    // them in npcId order.
    EXPECT_EQ(Text("SELECT group_concat(killFlg, ',') AS f FROM (SELECT killFlg FROM NpcTransaction ORDER BY "
                   "npcId);"),
              "1,0");
}

class ChipTablesTest : public PlayerFixture {
protected:
    ChipTablesTest() {
        for (int id : {1, 2, 3}) {
            ItemChipMasterData master;
            master.id = id;
            // Chips 1 and 2 are of kind 3 and chip 3 is of kind 4.
            master.kind = id == 3 ? 4 : 3;
            master.useMaterials = "1.1";
            Insert(master);
        }
    }

    // The default slot 999 stands for not placed: SelectEquipItems counts just the chip that was
    // given slot 2.
    void Chip(int chipId, bool released, int slotId = 999) {
        ItemChipTransactionData chip;
        chip.chipId = chipId;
        chip.releaseFlg = released;
        chip.slotId = slotId;
        chip.level = chipId;
        mChips.Update(chip);
    }

    ItemChipTransactionTable mChips{Db()};
};

TEST_F(ChipTablesTest, KindListsFilterOnCreatedChips) {
    Chip(1, true, 2);
    Chip(2, false);
    Chip(3, true);
    Chip(4, true); // no master row
    // With false, chip 2 is listed although it is not released; with true, chip 1 is left alone.
    // Chip 4 has no master row and appears in neither.
    EXPECT_EQ(mChips.SelectFromItemKind(3, false).size(), 2u);
    ASSERT_EQ(mChips.SelectFromItemKind(3, true).size(), 1u);
    EXPECT_EQ(mChips.SelectFromItemKind(3, true)[0].masterData->id, 1);
    EXPECT_EQ(mChips.SelectFromItemKind(3, true)[0].masterData->useMaterials, "1.1");
    EXPECT_EQ(mChips.SelectEquipItems().size(), 1u);
    EXPECT_EQ(mChips.SelectFromSlotId(2)->chipId, 1);
    EXPECT_FALSE(mChips.SelectFromSlotId(5).has_value());
}

TEST_F(ChipTablesTest, WriteRuleAndCopy) {
    ItemChipTransactionData chip;
    chip.chipId = 0;
    // Key 0 is skipped, whereas slot 0 with a valid key raises; neither leaves a row.
    mChips.Update(chip);
    chip.chipId = 1;
    chip.slotId = 0;
    EXPECT_THROW(mChips.Update(chip), engine::GameError);
    EXPECT_EQ(Count("ItemChipTransaction"), 0);

    Chip(1, true);
    ItemChipTransactionData created = mChips.SelectFromItemKind(3, true)[0];
    ItemChipTransactionData copy = created.Copy();
    // A copy starts out as not released but keeps its level and master data.
    EXPECT_FALSE(copy.releaseFlg);
    EXPECT_EQ(copy.level, 1);
    EXPECT_EQ(copy.masterData->id, 1);
}

TEST_F(ChipTablesTest, TalentReadsJoinTheirMasterAndSkipUnknownTalents) {
    PassiveSkillMasterData master;
    master.id = 7;
    master.maxLevel = 30;
    Insert(master);
    PassiveSkillTransactionTable talents(Db());
    PassiveSkillTransactionData talent;
    talents.Update(talent);
    EXPECT_EQ(Count("PassiveSkillTransaction"), 0);
    talent.skillId = 7;
    talent.level = 4;
    talents.Update(talent);
    talent.skillId = 8;
    talents.Update(talent);
    // Skill 8 is stored but has no master row, so the joined read leaves it out.
    std::vector<PassiveSkillTransactionData> all = talents.SelectAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].masterData->id, 7);
    EXPECT_EQ(all[0].masterData->maxLevel, 30);
    talent.skillId = 7;
    // Level 0 is a valid value and must replace the stored 4; it is not treated as nothing to
    // save.
    talent.level = 0;
    talents.Update(talent);
    EXPECT_EQ(talents.SelectAll()[0].level, 0);
}

} // namespace

namespace {

using PlayerMergeTest = PlayerFixture;

TEST_F(PlayerMergeTest, TalentsAndQuestsOfTheOldFileReplaceTheShippedRows) {
    TempDir oldDir;
    std::filesystem::path oldPath = oldDir / "old.db";
    std::filesystem::copy_file(EmptyTablesFile(), oldPath);
    SqliteDatabase oldDb(oldPath);
    // Just skill 7 gets a master row in the old file, which decides below which of the two old
    // levels is carried over.
    PassiveSkillMasterData master;
    master.id = 7;
    oldDb.ExecuteNonQuery(PassiveSkillMasterData::Schema().ReplaceSql(),
                          PassiveSkillMasterData::Schema().Values(master));
    for (int skillId : {7, 8}) {
        PassiveSkillTransactionData talent;
        talent.skillId = skillId;
        talent.level = 5;
        oldDb.ExecuteNonQuery(PassiveSkillTransactionData::Schema().ReplaceSql(),
                              PassiveSkillTransactionData::Schema().Values(talent));
    }
    QuestTransactionData oldOffer;
    oldOffer.questId = 2;
    oldOffer.level = 40;
    oldDb.ExecuteNonQuery(QuestTransactionData::Schema().ReplaceSql(),
                          QuestTransactionData::Schema().Values(oldOffer));

    PassiveSkillTransactionData shipped;
    shipped.skillId = 8;
    shipped.level = 0;
    Insert(shipped);
    QuestTransactionData shippedOffer;
    shippedOffer.questId = 2;
    shippedOffer.level = 1;
    Insert(shippedOffer);

    PassiveSkillTransactionTable talents(Db());
    talents.MargeData(1, 2, oldDb);
    QuestTransactionTable quests(Db());
    quests.MargeData(1, 2, oldDb);

    // The current database has no skill master rows, so the joined SelectAll would return nothing
    // here.
    std::vector<PassiveSkillTransactionData> rows = talents.AbstractDbTable::SelectAll();
    std::map<int, int> levels;
    for (const PassiveSkillTransactionData& row : rows) {
        levels[row.skillId] = row.level;
    }
    // Talent 8 had no master row in the old file, so its old level is not carried over.
    EXPECT_EQ(levels, (std::map<int, int>{{7, 5}, {8, 0}}));
    // Neither file has master rows for this quest, and the old level 40 still replaces the shipped
    // 1, so the quest merge does not depend on them.
    EXPECT_EQ(quests.AbstractDbTable::SelectFromPrimaryKey(2)->level, 40);
}

} // namespace
