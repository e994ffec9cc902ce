/*
 * Drives the quest selection dialog through its widgets and checks what it lists, describes,
 * enables, stores and hands to the battle. Quests are written as database rows, the builder turns
 * them into chunks of entries, and the tests press entries by object path and read lines and
 * buttons back. A start leaves its result in static state, BattleHandOff and LoadingCtr, which
 * outlives the dialog, so a test that starts several times clears it in between. A second fixture
 * puts a silent provider in place of the ad network, and its tests pass ad events to the dialog by
 * direct calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ads/IVideoAdProvider.h"
#include "app/ads/MyVideoAd.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/platform/Settings.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "engine/ui/Text.h"
#include "foundation/DateTime.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/LoadingCtr.h"
#include "foundation/TextManager.h"
#include "menu/base/BattleHandOff.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "menu/quest/QuestSelectDialogBuilder.h"
#include "menu/quest/QuestSelectDialogController.h"
#include "model/clock/DungeonRewardManager.h"
#include "tests/menu/stage/StageFixture.h"

namespace stagetest {
namespace {

using Strings = std::vector<std::string>;
using KEY = TextManager::KEY;
const std::string DIALOG = "QuestSelectDialog/Panel/";

// Helpers shared by the quest tests and, through SozaiDungeonTest, by the tests of the materials
// dungeon. Buttons and panels are addressed by path strings, so renaming an object in the dialog's
// layout breaks the tests at run time and not at compile time.
class QuestSelectDialogTest : public StageFixture {
protected:
    // A stored quest of master `questId` (1001..1033 ship), with the master's monster pool.
    static void AddQuest(int questId, const std::string& occerDate, const std::string& finishDate,
                         int floor = 10) {
        QuestTransactionData quest;
        quest.questId = questId;
        quest.level = 12;
        quest.floor = floor;
        quest.bossId = 7101;
        // The sub id is 100 plus the last three digits of the quest id: 1001 gives 101 and 1033
        // gives 133.
        quest.dungeonSubId = 100 + questId % 1000;
        quest.occerDate = occerDate;
        quest.finishDate = finishDate;
        quest.rewardKind = DungeonRewardManager::KIND_EXPANDABLE_ITEM;
        quest.rewardId = 2;
        quest.rewardItemNum = 5;
        Insert(quest);
    }
    // Counts every row, expired quests included, which lets a test tell a deleted quest from one
    // that is merely not listed.
    static int StoredQuests() {
        return static_cast<int>(Db().ExecuteQuery("SELECT questId FROM QuestTransaction;").RowCount());
    }
    // `now` is handed to the listing alone. The check made when a quest is started does not see
    // it, so a test can list quests at one time and start them at a later one by setting the clock
    // separately. The returned reference is good only while the dialog is open.
    QuestSelectDialogController& Open(const std::string& now = NOW) {
        QuestSelectDialogBuilder builder;
        builder.SetTitle(TextManager::Get(KEY::LABEL_SELECT_QUEST));
        builder.SetQuestInfoList(QuestSelectDialogBuilder::QuestStageList(DateTime::Parse(now)),
                                 QuestSelectDialogBuilder::SpecialStageList());
        QuestSelectDialogController& dialog = builder.Show(Parent());
        Step();
        return dialog;
    }
    // Panel and button numbers both start at 1, so the oldest listed quest is Normal(1, 1).
    std::string Normal(int panel, int button) const {
        return DIALOG + "NormalQuests/Panel" + std::to_string(panel) + "/Stage" + std::to_string(button);
    }
    // The ids are fixed: 1 is the materials dungeon, 2 the reincarnation and 3 the entry that
    // opens PictureGirlDialog. They share one panel.
    std::string Special(int id) const { return DIALOG + "SpecialQuests/Panel1/Stage" + std::to_string(id); }
    // Collects the colours of the filled lines only. Unused spec texts stay in the layout as empty
    // strings and would otherwise add colours that belong to no visible line.
    std::vector<engine::Color> LineColors() const {
        std::vector<engine::Color> colors;
        for (const engine::Text* spec :
             Get(DIALOG + "TextPanel").GetComponent<SubLayoutLabelAndSpec>()->GetSpecList())
            if (!spec->GetText().empty()) colors.push_back(spec->GetColor());
        return colors;
    }
    std::string Caption(const std::string& button) const { return TextOf(button + "/Text"); }
    // The expiry notice, the question before an ad and the ad error all use the same child name,
    // so this tells that some message is up but not which one. Tests that care read its title or
    // text as well.
    bool MessageShown() { return Parent().Find("QuestSelectDialog/SimpleDialog") != nullptr; }
};

TEST_F(QuestSelectDialogTest, ListingDropsTheExpiredAndShowsAtMostTwelveOldestFirstInChunksOfFour) {
    struct Case {
        int stored;
        int listed;
        int kept;
    };
    // One quest is always expired. With 13 stored, 12 remain and all are listed; with 14 stored,
    // 13 remain, 12 are listed and the newest stays in the table unlisted.
    for (const Case& c : std::vector<Case>{{13, 12, 12}, {14, 12, 13}}) {
        SCOPED_TRACE(c.stored);
        Db().ExecuteNonQuery("DELETE FROM QuestTransaction;");
        // Written newest first, so the order comes from the dates; quest 1001 ends exactly now.
        for (int i = c.stored - 1; i >= 0; --i) {
            // The day is padded to two digits so that the date text keeps its fixed width: i = 0
            // gives 2027-01-01, i = 8 gives 2027-01-09 and i = 9 gives 2027-01-10.
            const std::string occer =
                std::string("2027-01-") + (i < 9 ? "0" : "") + std::to_string(i + 1) + " 08:00:00";
            AddQuest(1001 + i, occer, i == 0 ? NOW : "2027-01-10 20:00:00");
        }
        // Building the list is also what deletes expired rows, so the stored count below is
        // meaningful only after this call.
        const QuestSelectDialogBuilder::Chunks chunks =
            QuestSelectDialogBuilder::QuestStageList(DateTime::Parse(NOW));
        EXPECT_EQ(StoredQuests(), c.kept) << "the expired one is deleted, the unlisted ones stay";
        ASSERT_EQ(chunks.size(), 3u);
        std::vector<int> ids;
        for (const auto& chunk : chunks) {
            EXPECT_EQ(chunk.size(), 4u);
            for (const StageInfo& info : chunk) {
                ids.push_back(info.mId);
                // The expected pictures come from the quest's joined records: the background from
                // the sub spec and the figure in front from the master's npc.
                const auto quest =
                    MyDatabase::Instance().GetQuestTransactionTable()->SelectFromPrimaryKey(info.mId);
                EXPECT_EQ(info.mImageId, quest->subSpecData->backviewId);
                EXPECT_EQ(info.mOverImageId, quest->masterData->npcId);
            }
        }
        // Both cases expect 1002 to 1013. Quest 1001 has expired, and in the larger case 1014 is
        // the thirteenth valid quest and falls off the end because the oldest come first.
        std::vector<int> expected;
        for (int i = 1; i <= c.listed; ++i)
            expected.push_back(1001 + i);
        EXPECT_EQ(ids, expected);
    }
    // The special entries take neither a time nor stored quests: always one chunk of three, with
    // images 5001 to 5003 and 0 for the picture in front.
    const QuestSelectDialogBuilder::Chunks special = QuestSelectDialogBuilder::SpecialStageList();
    ASSERT_EQ(special.size(), 1u);
    ASSERT_EQ(special[0].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(special[0][i].mId, i + 1);
        EXPECT_EQ(special[0][i].mImageId, 5001 + i);
        EXPECT_EQ(special[0][i].mOverImageId, 0);
    }
}

TEST_F(QuestSelectDialogTest, WithoutQuestsTheNoteShowsAndABeginnerAlsoSeesTheTips) {
    struct Case {
        int quests;
        int kills;
        int reincarnations;
        bool noItem;
        bool tips;
    };
    // The tips need all three conditions at once: no quest, no kill and no reincarnation. The
    // second and third cases break one of the beginner conditions each, and the last shows that a
    // beginner with quests gets the list without note or tips.
    const std::vector<Case> cases = {
        {0, 0, 0, true, true}, {0, 5, 0, true, false}, {0, 0, 1, true, false}, {2, 0, 0, false, false}};
    for (const Case& c : cases) {
        Db().ExecuteNonQuery("DELETE FROM QuestTransaction;");
        for (int i = 0; i < c.quests; ++i)
            AddQuest(1001 + i, "2027-01-10 08:00:00", "2027-01-10 20:00:00");
        ReleaseDungeons(1, c.kills);
        Game().reincarnationNum = c.reincarnations;
        Open();
        EXPECT_EQ(Shown(DIALOG + "NoItem"), c.noItem);
        EXPECT_EQ(Shown(DIALOG + "Tips"), c.tips);
        EXPECT_EQ(Shown(Normal(1, 1)), c.quests > 0);
        EXPECT_TRUE(Shown(Special(3))) << "the special entries are there in any case";
        // Nothing has been pressed yet, so there is no client to look at and nothing to start.
        EXPECT_FALSE(Shown(DIALOG + "OptionButton"));
        EXPECT_FALSE(Interactable(DIALOG + "PositiveButton"));
        // Closes the dialog before the next round opens another under the same parent; with two of
        // the same name the paths could find the old one.
        Press(DIALOG + "NegativeButton");
    }
}

// The stamina needed equals the quest's boss floor, here 10: 5 is too little and exactly 10 is
// enough. The entry is pressed again after each change because the button is judged on selection.
TEST_F(QuestSelectDialogTest, AChosenQuestIsDescribedAndStartsOnlyWithStaminaForItsBossFloor) {
    AddQuest(1001, "2027-01-10 08:00:00", "2027-01-10 20:05:00", 10);
    Open();
    for (const auto& [stamina, enabled] : std::vector<std::pair<int, bool>>{{5, false}, {10, true}}) {
        SetStamina(stamina);
        Press(Normal(1, 1));
        EXPECT_EQ(Interactable(DIALOG + "PositiveButton"), enabled) << stamina;
    }
    const Strings lines = Lines(DIALOG + "TextPanel");
    ASSERT_EQ(lines.size(), 6u);
    // Level and floor come straight from AddQuest. The reward line below is expected to equal the
    // reward manager's own text for kind, id 2, amount 5 and quest level 12, and the expiry line
    // drops the seconds.
    EXPECT_EQ(lines[1], "敵レベル12～  ボス階層10");
    EXPECT_EQ(lines[2], "畑を荒らす魔物を退治してほしい。");
    EXPECT_EQ(lines[3], DungeonRewardManager::GetText(DungeonRewardManager::KIND_EXPANDABLE_ITEM, 2, 5, 12));
    EXPECT_EQ(lines[4], "獲得コイン 3枚");
    EXPECT_EQ(lines[5], "有効期限 01月10日 20時05分");
    const engine::Color white{1, 1, 1, 1};
    // Five colours stand against six lines: the heading in lines[0] is not among the specs, so the
    // second colour belongs to the request text in lines[2].
    EXPECT_EQ(LineColors(), (std::vector<engine::Color>{white, QuestSelectDialogController::DESC_COLOR, white,
                                                        white, white}));
    EXPECT_TRUE(Shown(DIALOG + "OptionButton")) << "a quest has a client to look at";
    Press(Special(3));
    EXPECT_FALSE(Shown(DIALOG + "OptionButton"));
}

// The finish time itself is already too late, so a quest can be started only while the clock is
// before it. A refused start leaves the row alone, while a successful one deletes it.
TEST_F(QuestSelectDialogTest, AQuestStartsUntilItsFinishTimeAndIsUsedUpBeforeTheHandOver) {
    AddQuest(1001, "2027-01-10 08:00:00", "2027-01-10 12:30:00");
    AddQuest(1002, "2027-01-10 09:00:00", "2027-01-10 12:30:00");
    // The clock stands at the finish time of both quests, while the list is built for half an hour
    // earlier. This reproduces a dialog left open until its quests ran out.
    RunningClock("2027-01-10 12:30:00");
    Open("2027-01-10 12:00:00");
    Press(Normal(1, 1));
    ClearSounds();
    Press(DIALOG + "PositiveButton");
    EXPECT_TRUE(MessageShown()) << "expired at its finish time";
    EXPECT_EQ(TextOf("QuestSelectDialog/SimpleDialog/Panel/TitleBar/Title"),
              TextManager::Get(KEY::LABEL_OUTER_LIMIT_DATE_QUEST));
    EXPECT_EQ(StoredQuests(), 2) << "the next listing removes it";
    EXPECT_FALSE(BattleHandOff::HasStage());
    Press("QuestSelectDialog/SimpleDialog/Panel/Buttons/PositiveButton");

    // One more second makes 1002 startable again although the dialog was opened with the old date.
    // The finish date must therefore be read from the table after opening, not remembered from the
    // listing.
    Db().ExecuteNonQuery(
        "UPDATE QuestTransaction SET finishDate = '2027-01-10 12:30:01' WHERE questId = 1002;");
    Press(Normal(1, 2));
    Press(DIALOG + "PositiveButton");
    EXPECT_EQ(StoredQuests(), 1) << "started means used up";
    ASSERT_TRUE(BattleHandOff::Quest().has_value());
    EXPECT_FALSE(BattleHandOff::Dungeon().has_value());
    EXPECT_EQ(BattleHandOff::Quest()->questId, 1002);
    // The row has been deleted by now, so the battle cannot load the quest again and depends on
    // the records carried in the hand-over.
    ASSERT_TRUE(BattleHandOff::Quest()->masterData.has_value()) << "a deep copy with its master records";
    EXPECT_EQ(BattleHandOff::Quest()->masterData->npcId, 2);
    EXPECT_TRUE(BattleHandOff::Quest()->subSpecData.has_value());
    EXPECT_EQ(LoadingCtr::sNextSceneName, "Battle");
    EXPECT_EQ(Parent().Find("QuestSelectDialog"), nullptr);
    EXPECT_TRUE(ReachLoadingScene());
}

// The dialog stays open while level and daily count change, and each press judges the entry anew.
// The bounds are level 200 inclusive and fewer than three reincarnations today: a count of 2 still
// allows one, 3 does not, and a higher level does not lift the daily limit.
TEST_F(QuestSelectDialogTest, ReincarnationIsOfferedFromLevelTwoHundredThreeTimesADay) {
    struct Case {
        int level;
        int today;
        bool enabled;
    };
    Open();
    for (const Case& c : std::vector<Case>{
             {199, 0, false}, {200, 0, true}, {200, 2, true}, {200, 3, false}, {1500, 3, false}}) {
        Game().level = c.level;
        Game().SetQuestLimitedFlg(QuestSelectDialogController::INDEX_LIMITED_QUEST_TENSEI, c.today);
        Press(Special(2));
        EXPECT_EQ(Interactable(DIALOG + "PositiveButton"), c.enabled) << c.level << " " << c.today;
        EXPECT_EQ(Caption(DIALOG + "PositiveButton"), TextManager::Get(KEY::LABEL_START));
    }
    EXPECT_EQ(Lines(DIALOG + "TextPanel"), (Strings{TextManager::Get(KEY::LABEL_GET_SPECIAL_QUEST_1),
                                                    TextManager::Get(KEY::DESC_GET_SPECIAL_QUEST_1)}));
    // Level and daily count are still at the refused values of the last case, 1500 and 3, so this
    // also shows that the third entry ignores them.
    Press(Special(3));
    EXPECT_TRUE(Interactable(DIALOG + "PositiveButton"));
    Press(DIALOG + "PositiveButton");
    EXPECT_NE(Get("QuestSelectDialog").Find("PictureGirlDialog"), nullptr);
}

// An ads network that loads forever, so the test tells the dialog what the ad did.
class SilentAdProvider : public IVideoAdProvider {
public:
    void Initialize(const std::string&) override {}
    // The event sink is dropped, so no event ever comes from the provider. Together with
    // IsLoaded() staying false this holds the dialog in its waiting state until the test calls a
    // handler.
    void LoadAd(const std::string&, EventSink) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

// Settings and the ad provider are process-wide. They are installed after the base fixture is up
// and taken back before it goes down, so that no later test runs with the silent provider or these
// ad ids.
class SozaiDungeonTest : public QuestSelectDialogTest {
protected:
    bool WithFader() const override { return false; }
    void SetUp() override {
        QuestSelectDialogTest::SetUp();
        engine::Settings::SetForTest(
            {{"adAppId", "app-1"}, {"adUnitIds", {{MyVideoAd::UNIT_SOZAI_DUNGEON, "unit-sozai"}}}});
        MyVideoAd::SetProviderForTest(std::make_unique<SilentAdProvider>());
    }
    void TearDown() override {
        MyVideoAd::SetProviderForTest(nullptr);
        engine::Settings::Reset();
        QuestSelectDialogTest::TearDown();
    }
};

// Walks through 5 run counts, 2 stocks of item 261 and 2 stamina values, 20 rounds in all. The
// first run of the day is free, runs two to four ask for an ad unless the item is owned, and a
// fifth is refused. With 2 runs, no item and stamina 10, pressing start only raises the question
// and the count stays 2; with the item the battle starts and 3 is stored.
TEST_F(SozaiDungeonTest, RunsOfTheDayItemTwoSixtyOneAndStaminaDecideCaptionStartAndAd) {
    constexpr int FLOOR = 10; // the materials dungeon's fixed boss floor
    for (int runs = 0; runs <= 4; ++runs) {
        // The loop order matters for the stored count. The start with the item at 1 run stores 2,
        // which is the unchanged value the next round, 2 runs without the item, expects to find.
        for (const int unlimited : {0, 1}) {
            for (const int stamina : {FLOOR - 1, FLOOR}) {
                SCOPED_TRACE(StringFormat("runs {0} item261 {1} stamina {2}", runs, unlimited, stamina));
                SetStock(Define::DB_EX_ITEM_ID_INFINITY_STAMINA, unlimited);
                SetStamina(stamina);
                Game().SetQuestLimitedFlg(QuestSelectDialogController::INDEX_LIMITED_QUEST_SOZAI, runs);
                Game().stamina = stamina;
                // Both are static and would still hold the result of the previous round's start,
                // which would make a refused start look like a successful one.
                BattleHandOff::Clear();
                LoadingCtr::sNextSceneName.clear();
                QuestSelectDialogController& dialog = Open();
                Press(Special(1));
                const bool allowed = runs < 4;
                EXPECT_EQ(Caption(DIALOG + "PositiveButton"),
                          TextManager::Get(allowed && runs >= 1 ? KEY::LABEL_ONE_MORE : KEY::LABEL_START));
                const bool enabled = allowed && stamina >= FLOOR;
                EXPECT_EQ(Interactable(DIALOG + "PositiveButton"), enabled);
                // The materials dungeon has no row in the quest table; the dialog supplies its
                // quest data itself when the entry is chosen.
                ASSERT_TRUE(dialog.GetSelectedQuestData().has_value());
                EXPECT_EQ(dialog.GetSelectedQuestData()->floor, FLOOR);
                EXPECT_EQ(Lines(DIALOG + "TextPanel").size(), 4u) << "no coin and no expiry line";
                if (!enabled) {
                    Press(DIALOG + "NegativeButton");
                    continue;
                }
                Press(DIALOG + "PositiveButton");
                const bool needsAd = runs >= 1 && unlimited == 0;
                EXPECT_EQ(MessageShown(), needsAd);
                // Read from the database, so the run must have been saved by the start. When the
                // ad question appears, nothing may be counted yet.
                EXPECT_EQ(StoredGame().GetQuestLimitedFlg(0), needsAd ? runs : runs + 1);
                EXPECT_EQ(BattleHandOff::HasStage(), !needsAd);
                if (needsAd) {
                    Press(DIALOG + "NegativeButton");
                } else {
                    EXPECT_EQ(BattleHandOff::Quest()->questId, Define::DB_DUNGEON_ID_SOZAI);
                    EXPECT_EQ(LoadingCtr::sNextSceneName, "Battle");
                    Step();
                    EXPECT_EQ(Parent().Find("QuestSelectDialog"), nullptr);
                }
            }
        }
    }
    ExpectNoExceptions();
}

// Two runs are already used and the item is missing, so each start needs an ad. The failed and the
// closed ad leave the count at 2, which is why the same dialog can ask again each time; only the
// reward raises it to 3.
TEST_F(SozaiDungeonTest, AdEventsCountARewardedRunAndAreIgnoredWithNothingPending) {
    SetStock(Define::DB_EX_ITEM_ID_INFINITY_STAMINA, 0);
    Game().SetQuestLimitedFlg(QuestSelectDialogController::INDEX_LIMITED_QUEST_SOZAI, 2);
    QuestSelectDialogController& dialog = Open();
    Press(Special(1));
    // All three events arrive although no ad was requested, as a late callback might. None may
    // start a battle, open a message or count a run.
    dialog.OnAdRewarded(1, 1.0);
    dialog.OnFailedToLoad("late");
    dialog.OnAdClosed();
    Step();
    EXPECT_FALSE(BattleHandOff::HasStage()) << "no ad was asked for";
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(Game().GetQuestLimitedFlg(0), 2);

    // Asked, then failed: an error with the reason, counters unchanged.
    Press(DIALOG + "PositiveButton");
    // The first message is a question, and only its confirmation makes the dialog wait for the ad.
    Press("QuestSelectDialog/SimpleDialog/Panel/Buttons/PositiveButton");
    EXPECT_TRUE(dialog.IsWaitingAd());
    dialog.OnFailedToLoad("No fill");
    Step();
    EXPECT_EQ(TextOf("QuestSelectDialog/SimpleDialog/Panel/Scroll View/Viewport/Content/Message"),
              TextManager::Get(KEY::DESC_SHOW_AD_ERROR) + "No fill");
    EXPECT_EQ(Game().GetQuestLimitedFlg(0), 2);
    Press("QuestSelectDialog/SimpleDialog/Panel/Buttons/PositiveButton");

    // Asked, then closed early: only the waiting dialog goes.
    Press(DIALOG + "PositiveButton");
    Press("QuestSelectDialog/SimpleDialog/Panel/Buttons/PositiveButton");
    ASSERT_NE(Get("QuestSelectDialog").Find("NoButtonDialog"), nullptr);
    dialog.OnAdClosed();
    Step();
    EXPECT_EQ(Get("QuestSelectDialog").Find("NoButtonDialog"), nullptr);
    EXPECT_FALSE(BattleHandOff::HasStage());

    // Asked, then rewarded: the run is counted and the battle starts; the close after it is ignored.
    Press(DIALOG + "PositiveButton");
    Press("QuestSelectDialog/SimpleDialog/Panel/Buttons/PositiveButton");
    dialog.OnAdRewarded(1, 1.0);
    dialog.OnAdClosed();
    // Checked before the next step, so the reward event itself has to save the count. The value 3,
    // not 4, also shows that the closing event after it counts nothing.
    EXPECT_EQ(StoredGame().GetQuestLimitedFlg(0), 3);
    ASSERT_TRUE(BattleHandOff::Quest().has_value());
    EXPECT_EQ(BattleHandOff::Quest()->questId, Define::DB_DUNGEON_ID_SOZAI);
    Step();
    EXPECT_EQ(Parent().Find("QuestSelectDialog"), nullptr);
    ExpectNoExceptions();
}

TEST_F(QuestSelectDialogTest, LookTwelveQuestsWithOneChosen) {
    // The hour is i % 10, so the eleventh and twelfth quest share their times with the first two.
    // The order within such a pair is not checked here; all twelve finish on the following day and
    // so stay listed.
    for (int i = 0; i < 12; ++i)
        AddQuest(1001 + i, "2027-01-10 0" + std::to_string(i % 10) + ":00:00", "2027-01-11 20:00:00");
    Open();
    Press(Normal(1, 2));
    StepFrames(40);
    Screenshot("QuestSelectDialog");
    ExpectNoExceptions();
}

// Shows the dialog without stored quests, so the note takes the place of the quest buttons while
// the materials dungeon can still be chosen and described.
TEST_F(QuestSelectDialogTest, LookNoQuestWithTheMaterialsDungeonChosen) {
    ReleaseDungeons(1, 0);
    Open();
    Press(Special(1));
    StepFrames(40);
    Screenshot("QuestSelectDialogEmpty");
    ExpectNoExceptions();
}

} // namespace
} // namespace stagetest
