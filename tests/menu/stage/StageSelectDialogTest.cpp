/*
 * Tests the stage selection from the list of released dungeons to the hand-over to the battle.
 * Open builds the dialog from what the database holds at that moment, so a test releases its
 * dungeons first. It then presses buttons by path or calls the dialog directly, and reads back
 * pages, texts, sounds and the hand-over state. One test places a stage panel by itself with
 * made-up entries, to reach the character icon that dungeons do not use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/player/DungeonClearTransactionTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "model/clock/DungeonRewardManager.h"
#include "foundation/LoadingCtr.h"
#include "foundation/ResourceManager.h"
#include "menu/base/BattleHandOff.h"
#include "menu/stage/OnClickStageButtonListener.h"
#include "menu/stage/StageSelectDialogBuilder.h"
#include "menu/stage/StageSelectDialogController.h"
#include "menu/stage/SubLayoutStagePanel.h"
#include "tests/menu/stage/StageFixture.h"
#include "ui/UiTemplate.h"

namespace stagetest {
namespace {

using Strings = std::vector<std::string>;
// Ends in a slash, so object names are appended to it directly.
const std::string DIALOG = "StageSelectDialog/Panel/";

class StageSelectDialogTest : public StageFixture {
protected:
    StageSelectDialogController& Open() {
        StageSelectDialogBuilder builder;
        builder.SetTitle("ステージ選択");
        builder.SetStageInfoList(StageSelectDialogBuilder::ReleasedStageList());
        StageSelectDialogController& dialog = builder.Show(Parent());
        Step();
        return dialog;
    }
    // Both numbers count from 1. On the first page the dungeon at zero-based place i is at panel i
    // / 4 + 1, button i % 4 + 1, so place 6 is Panel2/Stage3.
    std::string Stage(int panel, int button) const {
        return DIALOG + "Stages/Panel" + std::to_string(panel) + "/Stage" + std::to_string(button);
    }
    // How many buttons each of the six panels shows.
    std::vector<int> ShownPerPanel() const {
        std::vector<int> shown;
        for (int panel = 1; panel <= 6; ++panel) {
            int n = 0;
            // Each visible button adds 1. Get throws on a missing object, so hidden buttons must
            // exist too.
            for (int button = 1; button <= 4; ++button)
                n += Shown(Stage(panel, button));
            shown.push_back(n);
        }
        return shown;
    }
};

TEST_F(StageSelectDialogTest, PagesOfSixChunksFollowTheReleasedCount) {
    struct Case {
        int released;
        int maxPage;
        std::vector<int> firstPage;
        std::vector<int> secondPage; // empty: there is none
    };
    // A page holds 6 panels of 4 stages, 24 in all. 25 dungeons make 7 chunks and so a second
    // page, with last page index 1. 37 leave 13 for that page, shown as 4, 4, 4 and 1. None at all
    // gives a last page of -1.
    const std::vector<Case> cases = {
        {0, -1, {0, 0, 0, 0, 0, 0}, {}},
        {1, 0, {1, 0, 0, 0, 0, 0}, {}},
        {24, 0, {4, 4, 4, 4, 4, 4}, {}},
        {25, 1, {4, 4, 4, 4, 4, 4}, {1, 0, 0, 0, 0, 0}},
        {37, 1, {4, 4, 4, 4, 4, 4}, {4, 4, 4, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.released);
        ReleaseDungeons(c.released);
        StageSelectDialogController& dialog = Open();
        EXPECT_EQ(dialog.GetMaxPage(), c.maxPage);
        EXPECT_EQ(ShownPerPanel(), c.firstPage);
        EXPECT_FALSE(Interactable(DIALOG + "PrevButton"));
        EXPECT_EQ(Interactable(DIALOG + "NextButton"), !c.secondPage.empty());
        EXPECT_FALSE(Interactable(DIALOG + "PositiveButton"));
        ClearSounds();
        // Called directly, so the method's own limit is tested and not just the state of the
        // button.
        dialog.OnClickPageButton(-1);
        EXPECT_EQ(dialog.GetNowPage(), 0) << "no page before the first";
        if (!c.secondPage.empty()) {
            Press(DIALOG + "NextButton");
            EXPECT_EQ(dialog.GetNowPage(), 1);
            EXPECT_EQ(ShownPerPanel(), c.secondPage);
            EXPECT_TRUE(Interactable(DIALOG + "PrevButton"));
            EXPECT_FALSE(Interactable(DIALOG + "NextButton"));
            dialog.OnClickPageButton(+1);
            EXPECT_EQ(dialog.GetNowPage(), 1) << "no page after the last";
            Press(DIALOG + "PrevButton");
            EXPECT_EQ(ShownPerPanel(), c.firstPage);
            EXPECT_FALSE(Interactable(DIALOG + "PrevButton"));
            EXPECT_TRUE(Interactable(DIALOG + "NextButton"));
            // The two are the turn forward and the turn back; the calls past either end made no
            // sound.
            EXPECT_EQ(Sounds(), Strings(2, "sound_button")) << "only real page turns sound";
        } else {
            dialog.OnClickPageButton(+1);
            EXPECT_EQ(dialog.GetNowPage(), 0);
            EXPECT_TRUE(Sounds().empty());
        }
        // Closes the dialog so that the next case's paths find the new one.
        Press(DIALOG + "NegativeButton");
    }
    ExpectNoExceptions();
}

TEST_F(StageSelectDialogTest, ButtonsShowTheDungeonsInTableOrderWithTheirBackdrops) {
    ReleaseDungeons(7);
    // Seven dungeons fill one chunk of 4 and leave 3 for the second.
    const StageSelectDialogBuilder::Chunks chunks = StageSelectDialogBuilder::ReleasedStageList();
    ASSERT_EQ(chunks.size(), 2u);
    ASSERT_EQ(chunks[1].size(), 3u);
    Open();
    for (int i = 0; i < 7; ++i) {
        const StageInfo& info = chunks[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)];
        EXPECT_EQ(info.mId, i + 1);
        // 0 means no character icon, which the hidden Image child confirms below.
        EXPECT_EQ(info.mOverImageId, 0);
        const auto sub =
            MyDatabase::Instance().GetDungeonClearTransactionTable()->SelectFromPrimaryKey(i + 1);
        EXPECT_EQ(info.mImageId, sub->subSpecData->backviewId);
        const engine::GameObject& button = Get(Stage(i / 4 + 1, i % 4 + 1));
        // Sprites are compared by name, so they need not be the same object.
        EXPECT_EQ(button.GetComponent<engine::Image>()->GetSprite()->GetName(),
                  ResourceManager::GetStageThumbnail(info.mImageId)->GetName());
        EXPECT_FALSE(button.Find("Image")->IsActiveSelf()) << "dungeons carry no character icon";
    }
}

TEST_F(StageSelectDialogTest, StartOpensOnceAChoiceFindsStaminaAndStaysOpen) {
    ReleaseDungeons(3);
    SetStamina(0);
    Open();
    Press(Stage(1, 1));
    EXPECT_FALSE(Interactable(DIALOG + "PositiveButton")) << "no stamina";
    // Changed while the dialog is open: stamina is looked up at the press, not when the dialog is
    // built.
    SetStamina(1);
    Press(Stage(1, 2));
    EXPECT_TRUE(Interactable(DIALOG + "PositiveButton"));
    SetStamina(0);
    Press(Stage(1, 3));
    EXPECT_TRUE(Interactable(DIALOG + "PositiveButton")) << "once open, later choices keep it open";
    // The choice made without stamina sounds like the others.
    EXPECT_EQ(Sounds(), Strings(3, "sound_button"));
}

TEST_F(StageSelectDialogTest, AChosenDungeonIsDescribedWithRewardLinesUntilCleared) {
    ReleaseDungeons(2, 12);
    // Only dungeon 2 is cleared, so one dialog shows both forms of the description.
    Db().ExecuteNonQuery("UPDATE DungeonClearTransaction SET clearFlg = 1 WHERE dungeonId = 2;");
    Open();
    Press(Stage(1, 1));
    const Strings uncleared = Lines(DIALOG + "TextPanel");
    ASSERT_EQ(uncleared.size(), 6u) << "label and five lines";
    EXPECT_EQ(uncleared[0], "はじまりの草原");
    EXPECT_EQ(uncleared[1], "敵レベル1～  ボス階層5");
    EXPECT_EQ(uncleared[2], "冒険はここから始まる。穏やかな草原。");
    EXPECT_EQ(uncleared[3], "やっつけた敵の数 12");
    // The expected line comes from the reward manager itself, so this checks that the dialog shows
    // its text, not how the text is worded.
    EXPECT_EQ(uncleared[4], DungeonRewardManager::GetText(1, 1103, 1, 1));
    EXPECT_EQ(uncleared[5], "獲得コイン 5枚");
    Press(Stage(1, 2));
    const Strings cleared = Lines(DIALOG + "TextPanel");
    // The two reward lines at indexes 4 and 5 are gone, and the others keep their places.
    ASSERT_EQ(cleared.size(), 4u) << "label and three lines";
    EXPECT_EQ(cleared[3], "やっつけた敵の数 12");
}

TEST_F(StageSelectDialogTest, StartHandsACopyOfTheDungeonToTheBattleThroughTheLoadingScene) {
    ReleaseDungeons(3, 4);
    Open();
    Press(Stage(1, 3));
    ClearSounds();
    Press(DIALOG + "PositiveButton");
    EXPECT_EQ(Sounds(), Strings{"sound_button"});
    ASSERT_TRUE(BattleHandOff::Dungeon().has_value());
    // Just one of the two hand-over values is filled, here the dungeon.
    EXPECT_FALSE(BattleHandOff::Quest().has_value());
    EXPECT_EQ(BattleHandOff::Dungeon()->dungeonId, 3);
    EXPECT_EQ(BattleHandOff::Dungeon()->totalNum, 4);
    // Must stop the test when empty, because the next line reads through the optional.
    ASSERT_TRUE(BattleHandOff::Dungeon()->masterData.has_value()) << "the master records travel with it";
    EXPECT_EQ(BattleHandOff::Dungeon()->masterData->id, 3);
    EXPECT_TRUE(BattleHandOff::Dungeon()->subSpecData.has_value());
    // "Battle" is the scene to follow; the one that becomes active first is "Loading".
    EXPECT_EQ(LoadingCtr::sNextSceneName, "Battle");
    ASSERT_TRUE(static_cast<bool>(LoadingCtr::sAction));
    EXPECT_EQ(Parent().Find("StageSelectDialog"), nullptr);
    EXPECT_TRUE(ReachLoadingScene());
}

TEST_F(StageSelectDialogTest, HelpShowsTheStageHelpOverTheDialog) {
    ReleaseDungeons(1);
    Open();
    Press(DIALOG + "HelpButton");
    EXPECT_EQ(Sounds(), Strings{"sound_button"});
    // Looked up inside the dialog's own object, so finding it also shows that the stage dialog is
    // still there.
    EXPECT_NE(Get("StageSelectDialog").Find("SimpleDialog"), nullptr);
}

class RecordingListener : public OnClickStageButtonListener {
public:
    // Keeps the ids in the order of the presses, repeats included.
    void OnClickStageButton(const StageInfo& info) override { mIds.push_back(info.mId); }
    std::vector<int> mIds;
};

TEST_F(StageSelectDialogTest, APanelShowsItsChunkAndReportsThePressedEntry) {
    SubLayoutStagePanel& panel =
        UiTemplate::PlaceWith<SubLayoutStagePanel>("Prefabs/SubLayoutStagePanel", Parent());
    RecordingListener listener;
    panel.SetListener(&listener);
    // The third value chooses the icon: 0 hides it for entry 7, 12 gives entry 9 the NPC icon 12.
    // Two entries leave the last two of the four buttons hidden.
    panel.SetList({{7, 3, 0}, {9, 5, 12}});
    Step();
    const auto& buttons = panel.GetButtonList();
    ASSERT_EQ(buttons.size(), 4u);
    const std::vector<bool> shown = {true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(buttons[i]->GetGameObject().IsActiveSelf(), shown[i]) << i;
    EXPECT_FALSE(buttons[0]->GetGameObject().Find("Image")->IsActiveSelf());
    engine::GameObject* icon = buttons[1]->GetGameObject().Find("Image");
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_EQ(icon->GetComponent<engine::Image>()->GetSprite()->GetName(),
              ResourceManager::GetNpcIcon(12)->GetName());
    // Pressed in reverse, so the order 9, 7 shows that each button reports its own entry.
    buttons[1]->OnClick().Invoke();
    buttons[0]->OnClick().Invoke();
    EXPECT_EQ(listener.mIds, (std::vector<int>{9, 7}));
    // A shorter list on the same panel. If the first button had kept its old action, the press
    // would report 7 as well as 4.
    panel.SetList({{4, 1, 0}});
    buttons[0]->OnClick().Invoke();
    EXPECT_EQ(listener.mIds, (std::vector<int>{9, 7, 4})) << "a new list replaces the old actions";
    EXPECT_FALSE(buttons[1]->GetGameObject().IsActiveSelf());
}

TEST_F(StageSelectDialogTest, LookSecondPageWithAChosenDungeon) {
    ReleaseDungeons(37, 3);
    Open();
    Press(Stage(1, 2));
    StepFrames(40);
    Screenshot("StageSelectDialog");
    Press(DIALOG + "NextButton");
    // The fourth panel of page two has a single stage, dungeon 37: 24 on page one, 12 in the three
    // panels before it, then this one.
    Press(Stage(4, 1));
    StepFrames(5);
    Screenshot("StageSelectDialogPage2");
    ExpectNoExceptions();
}

} // namespace
} // namespace stagetest
