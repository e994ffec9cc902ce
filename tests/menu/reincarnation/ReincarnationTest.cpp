/*
 * Checks the reincarnation, which resets a player's progress in exchange for coins, materials and
 * equipment. The first test covers the pure grant formula. The fixture then builds an advanced
 * player in rows and caches, and the other tests run the reset directly, make it fail halfway, and
 * follow it from the dialog's confirmation through the talk to the action run by the loading
 * scene. Rows and caches are two copies of the same state, so the tests compare both: after a
 * success they must agree, after a failure neither may have moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DbTransaction.h"
#include "data/sqlite/DbColumn.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiHarness.h"
#include "foundation/LoadingCtr.h"
#include "foundation/TextManager.h"
#include "menu/quest/QuestSelectDialogBuilder.h"
#include "menu/quest/QuestSelectDialogController.h"
#include "menu/reincarnation/Reincarnation.h"
#include "menu/reincarnation/ReincarnationErrorNotice.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "model/combat/CharaStatus.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"
#include "tests/menu/stage/StageFixture.h"

namespace stagetest {
namespace {

using Strings = std::vector<std::string>;
using KEY = TextManager::KEY;

TEST(ReincarnationGrant, GrowsWithTheExperienceBeyondLevelTwoHundredRoundedHalfToEven) {
    // The grant is measured along the experience between level 200 and level 1000. `base` is the
    // total at the lower end and `span` the distance to the upper one.
    const int64_t base = LevelManager::GetTotalExp(200);
    const int64_t span = LevelManager::GetTotalExp(1000) - base;
    ASSERT_EQ(span % 2, 0) << "half the span is a whole experience count";
    struct Case {
        int level;
        int64_t exp;
        Reincarnation::Grant grant;
    };
    // With r as the share of the span covered, held between 0 and 1, the cases fit 5 + 195r coins
    // and 30000 + 270000r materials. Half the span gives 5 + 97.5 = 102.5 coins and 165000
    // materials. Rounding half up would give 103 there, so the second and third cases together pin
    // down the rounding. The last three reach or pass the end and stay at 200 and 300000.
    const std::vector<Case> cases = {
        {200, 0, {5, 30000}},
        // r = 0.5: 102.5 coins round to the even 102.
        {200, span / 2, {102, 165000}},
        // r = 0.5 + 1/span: the coins are just above the half and round up.
        {200, span / 2 + 1, {103, 165000}},
        {1000, 0, {200, 300000}},
        {1500, 12345, {200, 300000}},
        {200, span * 3, {200, 300000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Reincarnation::ComputeGrant(c.level, c.exp), c.grant) << c.level << " + " << c.exp;
}

// Starts each test with a player who has something to lose in every table the reset writes, and
// something beside it that must survive. Values are chosen to differ from their reset state, so an
// omitted step shows up.
class ReincarnationTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        ReleaseDungeons(5, 30);
        // Of the five released dungeons the first three are also cleared and all five have a start
        // floor of 7, so release, clear flag and start floor can each be seen to go back.
        Db().ExecuteNonQuery(
            "UPDATE DungeonClearTransaction SET startFloorNum = 7, clearFlg = (dungeonId <= 3) "
            "WHERE dungeonId <= 5;");
        // A mark on the dungeons never released. The reset must leave this 9 in place, which tells
        // an update limited to released rows from one over the whole table.
        Db().ExecuteNonQuery("UPDATE DungeonClearTransaction SET totalNum = 9 WHERE dungeonId > 5;");
        // A full weapon list: the new pieces come on top of it.
        EquipItemTransactionData weapon;
        weapon.itemId = 21;
        weapon.masterData = MyDatabase::Instance().GetEquipItemMasterTable()->SelectFromPrimaryKey(21);
        for (int i = 0; i < Define::MAX_LIST_ITEM_NUM(); ++i) {
            EquipItemTransactionData copy = weapon;
            Equips().AddNewRecordNonLimit(copy);
        }
        // 201, 202 and 101 to 106 are the items the reset adds to. Items 1 and 261 are controls
        // whose numbers must not change.
        for (const auto& [id, num] : std::vector<std::pair<int, int64_t>>{{201, 2},
                                                                          {202, 10},
                                                                          {101, 100},
                                                                          {102, 100},
                                                                          {103, 100},
                                                                          {104, 100},
                                                                          {105, 100},
                                                                          {106, 100},
                                                                          {1, 7},
                                                                          {261, 1}})
            SetStock(id, num);
        // The caches are rebuilt once the rows are in place, the stock first and the footer's
        // materials after it, so that they start out equal to the tables.
        Stock().InitCache();
        FooterMaterialHolder::Init();
        GameTransactionData game = StoredGame();
        game.level = 250;
        game.maxLevel = 250;
        game.exp = 4321;
        game.levelUpPoint = 40;
        game.fame = 300;
        game.reincarnationNum = 1;
        game.stamina = 77;
        // Slot 0 counts the materials dungeon and slot 1 the reincarnations of the day. Only slot
        // 1 may change, from 1 to 2, and the short list also shows the padding to ten slots.
        game.questLimitedFlgs = "2.1.3";
        // The row and the cached record are set to the same values. State() reads both, and the
        // reset would otherwise start from two different players.
        Insert(game);
        Game() = game;
        Db().ExecuteNonQuery("UPDATE NpcTransaction SET killFlg = (npcId IN (2, 5));");
        Db().ExecuteNonQuery("UPDATE PassiveSkillTransaction SET level = skillId % 4;");
        Db().ExecuteNonQuery(
            "INSERT OR REPLACE INTO QuestClearTransaction (questId, clearFlg) VALUES (1001, 1), (1002, 1);");
        // This open quest is also what lets the failure test work: its trigger fires for each
        // deleted row, so with an empty table the delete would succeed and nothing would fail.
        QuestTransactionData quest;
        quest.questId = 1003;
        quest.dungeonSubId = 103;
        quest.finishDate = "2027-01-11 00:00:00";
        Insert(quest);
        // Comes last because the actor's status is built from the data above; the tests rely on it
        // reporting level 250 before the reset.
        CharaStatusHolder::Init();
    }

    static ExpandableItemTransactionTable& Stock() {
        return *MyDatabase::Instance().GetExpandableItemTransactionTable();
    }
    static EquipItemTransactionTable& Equips() {
        return *MyDatabase::Instance().GetEquipItemTransactionTable();
    }

    // Reads the table and not the cache. A missing row gives -1, which keeps it apart from a stock
    // of 0.
    static int64_t StoredNum(int itemId) {
        DataTable table =
            Db().ExecuteQuery("SELECT num FROM ExpandableItemTransaction WHERE itemId = ?;", {itemId});
        return table.RowCount() == 0 ? -1 : DbColumn::GetLongValue(table[0], "num");
    }
    // The statement must name its single result column v. Counts are written as '' || count(*) to
    // arrive as text, and a result without rows gives an empty string.
    static std::string Query(const std::string& sql) {
        DataTable table = Db().ExecuteQuery(sql);
        return table.RowCount() == 0 ? "" : DbColumn::GetStringValue(table[0], "v");
    }
    // Every row a reincarnation may touch, as text, and the cached records beside them.
    static Strings State() {
        // Each table is folded into one string, read through an ordered subquery so that two
        // snapshots differ only when the data does. For equipment the count and the highest id are
        // enough to notice added pieces.
        Strings state = {
            Query("SELECT group_concat(dungeonId || ':' || totalNum || ':' || startFloorNum || ':' || "
                  "releaseFlg || ':' || "
                  "clearFlg, ' ') AS v FROM (SELECT * FROM DungeonClearTransaction ORDER BY dungeonId);"),
            Query("SELECT count(*) || ' ' || max(id) AS v FROM EquipItemTransaction;"),
            Query("SELECT group_concat(itemId || ':' || num, ' ') AS v FROM (SELECT * FROM "
                  "ExpandableItemTransaction "
                  "ORDER BY itemId);"),
            Query("SELECT exp || ':' || level || ':' || maxLevel || ':' || levelUpPoint || ':' || fame || "
                  "':' || "
                  "reincarnationNum || ':' || stamina || ':' || questLimitedFlgs AS v FROM GameTransaction;"),
            Query("SELECT group_concat(npcId || ':' || killFlg, ' ') AS v FROM NpcTransaction;"),
            Query("SELECT group_concat(skillId || ':' || level, ' ') AS v FROM PassiveSkillTransaction;"),
            Query("SELECT (SELECT count(*) FROM QuestTransaction) || ' ' || (SELECT count(*) FROM "
                  "QuestClearTransaction) AS v;"),
        };
        // From here on the values come from memory. A reset that rolled back its rows but kept
        // changed caches would differ in these entries alone.
        const GameTransactionData& game = Game();
        state.push_back(std::to_string(game.exp) + ":" + std::to_string(game.level) + ":" +
                        std::to_string(game.fame) + ":" + std::to_string(game.reincarnationNum) + ":" +
                        game.questLimitedFlgs);
        for (int id : {201, 202, 101, 106})
            state.push_back(std::to_string(Stock().GetRecord(id)->num));
        state.push_back(std::to_string(FooterMaterialHolder::GetFooterMaterials()[0]));
        return state;
    }
};

TEST_F(ReincarnationTest, TheResetStartsThePlayerOverAndGrantsStockAndSixNewPieces) {
    // The count serves below as the highest id in use, which holds because the fixture's pieces
    // are numbered from 1 without gaps. Rows with a larger id are then the new ones.
    const int64_t ownedBefore = std::stoll(Query("SELECT '' || count(*) AS v FROM EquipItemTransaction;"));
    ASSERT_EQ(CharaStatusHolder::GetActor().GetCharaLevel(), 250);
    Reincarnation::DoReincarnation({7, 2000});

    // The first dungeon ends up open but otherwise as new: not cleared, no kills and start floor
    // 0. Dungeons 2 to 5 are locked again, and those above 5 keep their total of 9.
    DataTable dungeons = Db().ExecuteQuery("SELECT * FROM DungeonClearTransaction ORDER BY dungeonId;");
    for (const DataRow& row : dungeons.Rows()) {
        const int id = DbColumn::GetIntValue(row, "dungeonId");
        SCOPED_TRACE(id);
        EXPECT_EQ(DbColumn::GetBoolValue(row, "releaseFlg"), id == 1) << "only the first dungeon is open";
        EXPECT_FALSE(DbColumn::GetBoolValue(row, "clearFlg"));
        EXPECT_EQ(DbColumn::GetIntValue(row, "totalNum"), id <= 5 ? 0 : 9)
            << "rows never released are not touched";
        EXPECT_EQ(DbColumn::GetIntValue(row, "startFloorNum"), 0);
    }

    DataTable added = Db().ExecuteQuery("SELECT * FROM EquipItemTransaction WHERE id > ? ORDER BY id;",
                                        {static_cast<int>(ownedBefore)});
    ASSERT_EQ(added.RowCount(), 6u) << "six new pieces, the full list notwithstanding";
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The rows are ordered by id, so the pieces must be inserted in the order of NEW_EQUIPS.
        const DataRow& row = added[i];
        EXPECT_EQ(DbColumn::GetIntValue(row, "itemId"), Reincarnation::NEW_EQUIPS[i].itemId);
        EXPECT_EQ(DbColumn::GetIntValue(row, "materialId"), Reincarnation::NEW_EQUIPS[i].materialId);
        EXPECT_EQ(DbColumn::GetStringValue(row, "optionIds"), "0.0.0");
        EXPECT_EQ(DbColumn::GetStringValue(row, "optionValues"), "0.0.0");
        EXPECT_EQ(DbColumn::GetIntValue(row, "partsId"), 999) << "not worn";
        EXPECT_EQ(DbColumn::GetIntValue(row, "nicknameId"), 0);
    }

    // Item 201 rises by one, independent of the grant's numbers, while 202 gets the 7 coins (10 +
    // 7) and each of the six materials the 2000 (100 + 2000).
    EXPECT_EQ(StoredNum(201), 3);
    EXPECT_EQ(StoredNum(202), 17);
    for (int id = 101; id <= 106; ++id)
        EXPECT_EQ(StoredNum(id), 2100) << id;
    EXPECT_EQ(StoredNum(1), 7) << "other stock stays";
    EXPECT_EQ(StoredNum(261), 1);
    // The footer keeps its own numbers in memory, so it has to be refreshed along with the stock
    // to show the granted materials.
    EXPECT_EQ(FooterMaterialHolder::GetFooterMaterials()[0], 2100);

    const GameTransactionData game = StoredGame();
    EXPECT_EQ(game.exp, 0);
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.levelUpPoint, 0);
    EXPECT_EQ(game.fame, 0);
    EXPECT_EQ(game.reincarnationNum, 2);
    EXPECT_EQ(game.questLimitedFlgs, "2.2.3.0.0.0.0.0.0.0") << "today's count up, the list padded to ten";
    // The highest level ever reached and the current stamina are not part of the reset and keep
    // the fixture's values.
    EXPECT_EQ(game.maxLevel, 250);
    EXPECT_EQ(game.stamina, 77);

    EXPECT_EQ(Query("SELECT '' || count(*) AS v FROM NpcTransaction WHERE killFlg;"), "0");
    // Guards the next check, which an emptied table would also pass: the skill rows must stay and
    // only their levels go to 0.
    EXPECT_GT(std::stoi(Query("SELECT '' || count(*) AS v FROM PassiveSkillTransaction;")), 0);
    EXPECT_EQ(Query("SELECT '' || count(*) AS v FROM PassiveSkillTransaction WHERE level <> 0;"), "0");
    EXPECT_EQ(Query("SELECT '' || count(*) AS v FROM QuestTransaction;"), "0");
    EXPECT_EQ(Query("SELECT '' || count(*) AS v FROM QuestClearTransaction;"), "0");
    EXPECT_EQ(CharaStatusHolder::GetActor().GetCharaLevel(), 1) << "the status is built anew";
}

// The whole reset is one unit: when a late write is refused, the earlier ones are taken back and
// the caches must not run ahead of the tables.
TEST_F(ReincarnationTest, AFailureMidResetLeavesRowsAndCachesAsTheyWere) {
    const Strings before = State();
    // The last step's delete fails after every other write of the reset has been made.
    Db().ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE DELETE ON QuestTransaction BEGIN SELECT RAISE(ABORT, 'disk full'); "
        "END;");
    EXPECT_ANY_THROW(Reincarnation::DoReincarnation({7, 2000}));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(CharaStatusHolder::GetActor().GetCharaLevel(), 250);

    // As the loading scene's work the failure is told on the main menu once it has faded in.
    Reincarnation::RunAsPendingAction({7, 2000});
    EXPECT_EQ(State(), before);
    Db().ExecuteNonQuery("DROP TRIGGER refuse;");
    // A scene with a single object is enough here, since the notice appears by itself after the
    // scene is loaded and needs nothing from the real menu.
    Env().WriteAsset("Scenes/MainMenu.json", R"({"objects": [{"name": "MenuProbe"}]})");
    engine::SceneManager::LoadScene("MainMenu");
    StepFrames(3);
    engine::GameObject* notice = engine::UiHarness::Find(ReincarnationErrorNotice::OBJECT_NAME);
    ASSERT_NE(notice, nullptr);
    engine::GameObject* dialog = notice->Find("SimpleDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::UiHarness::ReadText(*dialog->Find("Panel/Scroll View/Viewport/Content/Message")),
              ReincarnationErrorNotice::MESSAGE);
    StepFrames(40);
    Screenshot("ReincarnationError");
    // Confirming the message must remove the notice object too, not just the dialog inside it.
    engine::UiHarness::Tap(*dialog->Find("Panel/Buttons/PositiveButton"));
    StepFrames(2);
    EXPECT_EQ(engine::UiHarness::Find(ReincarnationErrorNotice::OBJECT_NAME), nullptr);
    ExpectNoExceptions();
}

// Follows the grant along its whole way: computed for the question, kept during the talk, stored
// in the loading action and written only when that action runs. Level 200 with no further
// experience gives the lowest grant, 5 coins and 30000 of each material.
TEST_F(ReincarnationTest, ConfirmationTalkAndTheLoadingScenesWorkCarryTheGrantOfTheConfirmation) {
    GameTransactionData game = StoredGame();
    game.level = 200;
    game.exp = 0;
    Insert(game);
    Game() = game;
    QuestSelectDialogBuilder builder;
    builder.SetTitle(TextManager::Get(KEY::LABEL_SELECT_QUEST));
    builder.SetQuestInfoList({}, QuestSelectDialogBuilder::SpecialStageList());
    builder.Show(Parent());
    Step();
    Press("QuestSelectDialog/Panel/SpecialQuests/Panel1/Stage2");
    Press("QuestSelectDialog/Panel/PositiveButton");
    const std::string message =
        TextOf("QuestSelectDialog/SimpleDialog/Panel/Scroll View/Viewport/Content/Message");
    EXPECT_NE(message.find("ゴールドコイン ×5"), std::string::npos) << message;
    EXPECT_NE(message.find("属性素材 各30000個"), std::string::npos) << message;
    StepFrames(40);
    Screenshot("ReincarnationConfirm");
    Press("QuestSelectDialog/SimpleDialog/Panel/Buttons/PositiveButton");
    // Experience gained during the talk does not change the grant fixed at the confirmation.
    Game().exp = 1'000'000'000;
    Step(0.6f);
    StepFrames(30);
    Screenshot("ReincarnationTalk");
    // One tap per line of the talk until its panel closes. The limit of 12 keeps a talk that never
    // ends from hanging the test; the check of the next scene would then fail instead.
    for (int line = 0; line < 12 && Parent().Find("QuestSelectDialog/TutorialPanel") != nullptr; ++line) {
        engine::UiHarness::Tap(Get("QuestSelectDialog/TutorialPanel/TouchPanel"));
        Step(0.6f);
    }
    EXPECT_EQ(LoadingCtr::sNextSceneName, "MainMenu");
    ASSERT_TRUE(static_cast<bool>(LoadingCtr::sAction));
    EXPECT_EQ(StoredNum(202), 10) << "nothing is written before the loading scene";
    // Called by hand in place of the loading scene. Coins go from 10 to 15 and a material from 100
    // to 30100, the amounts named in the question despite the experience added since.
    LoadingCtr::sAction();
    EXPECT_EQ(StoredNum(202), 15);
    EXPECT_EQ(StoredNum(101), 30100);
    EXPECT_EQ(StoredGame().level, 1);
    ExpectNoExceptions();
}

} // namespace
} // namespace stagetest
