/*
 * Opens the main menu in each state of the five saved step flags and the pending-reward flag, and
 * checks which talk, reward, toast and hint follow. The order matters: the tests write the flags
 * and note the stock before opening the menu, because the entry itself books the reward, then play
 * the talk out before looking at the result. Saved state is read only after the preferences are
 * reloaded, so a value left in memory cannot pass for a stored one.
 */
#include "tutorial/TutorialAllMenuStateMain.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "tests/tutorial/TutorialMenuFixture.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/Tutorial2MenuStateMain.h"
#include "tutorial/TutorialReward.h"

namespace tutorialtest {
namespace {

constexpr const char* REWARD_TOAST = "クリア報酬をゲット！";
const char* const BLOCK_TEXT = "この機能はチュートリアルが終わると使えるようになります。";

// Character n of `steps` and `flagsAfter` belongs to step n, and '1' means the step is still to
// do.
struct FlagCase {
    const char* steps;
    bool needReward;
    int booked;             // the step whose reward the entry books, 0 for none
    const char* firstTalk;  // the talk the entry plays
    const char* flagsAfter; // the step flags once the entry (and a booking's re-entry) is through
    const char* nextTalk;   // after a booking: the talk of the hub's second entry
};

// Without a reward the first open step picks the talk. With one, "01111" books step 2, the first
// still open: talk 0-1 plays, the flags become "00111" and the second entry plays 3-1.
const FlagCase FLAG_CASES[] = {
    {"11111", false, 0, "1-1", "11111", nullptr},
    {"01111", false, 0, "2-1", "01111", nullptr},
    {"00111", false, 0, "3-1", "00111", nullptr},
    {"00011", false, 0, "4-1", "00011", nullptr},
    {"00001", false, 0, "5-1", "00001", nullptr},
    {"00000", false, 0, "6-1", "00000", nullptr},
    {"01111", true, 2, "0-1", "00111", "3-1"},
    {"00111", true, 3, "0-1", "00011", "4-1"},
    {"00011", true, 4, "0-1", "00001", "5-1"},
    {"00001", true, 5, "0-1", "00000", "6-1"},
    // Impossible: step 1 never leaves a reward pending. The flag is dropped and the entry goes on.
    {"11111", true, 0, "1-1", "11111", nullptr},
};

// The stock a step should add, by item id. Step 0 gives an empty map, so the expected stock stays
// as it was.
std::map<int, int64_t> RewardOf(int step) {
    std::map<int, int64_t> delta;
    if (step == 0) return delta;
    for (const TutorialReward::Grant& g : TutorialReward::GetItems(step))
        delta[g.itemId] += g.num;
    // The materials are six consecutive item ids starting at fire, each raised by the same amount;
    // adding keeps any grant already counted for the same id.
    for (int i = 0; i < 6; ++i)
        delta[Define::DB_EX_ITEM_ID_FIRE + i] += TutorialReward::GetMaterials(step);
    return delta;
}

TEST_F(TutorialMenuTest, EachFlagStateGivesItsEntry) {
    for (const FlagCase& c : FLAG_CASES) {
        SCOPED_TRACE(std::string(c.steps) + (c.needReward ? " with a pending reward" : ""));
        SetFlags(c.steps, c.needReward);
        // An empty date beforehand lets the later check tell whether this entry wrote one.
        SetGame([](GameTransactionData& game) { game.tutorialFinishDate = ""; });
        const std::map<int, int64_t> before = StoredStock();
        MainMenuCtr& menu = OpenMenu();
        EXPECT_EQ(menu.GetState(), &TutorialAllMenuStateMain::Instance());

        EXPECT_EQ(FinishTalk(), ShownLines(c.firstTalk));
        std::map<int, int64_t> expected = before;
        for (const auto& [id, num] : RewardOf(c.booked))
            expected[id] += num;
        EXPECT_EQ(StoredStock(), expected);
        EXPECT_EQ(Shows(REWARD_TOAST), c.booked != 0);
        if (c.nextTalk != nullptr) {
            EXPECT_EQ(FinishTalk(), ShownLines(c.nextTalk)) << "the hub again, half a second after the toast";
        }
        // The row "00001" with a reward ends here too: booking step 5 leaves "00000", so the date
        // is set and the quest hint is absent.
        const bool ends = std::string(c.steps) == "00000" || std::string(c.flagsAfter) == "00000";
        EXPECT_EQ(StoredGame().tutorialFinishDate.empty(), !ends);
        EXPECT_EQ(
            Points(TutorialAllMenuStateMain::Instance().GetOnePoint(), std::string(PANEL1) + "/Button5"),
            !ends)
            << "the hint on the quest button after the introduction";
        ReloadPreferences();
        EXPECT_EQ(Flags(), c.flagsAfter);
        EXPECT_FALSE(UserData::TutorialNeedReward()) << "saved cleared";
        EXPECT_EQ(StoredStock(), expected) << "nothing more after the entry";
        LeaveMenu();
    }
}

// The app stops after a step's action (the pending-reward flag saved) and before its completion.
TEST_F(TutorialMenuTest, AStopAfterAStepsActionBooksItsRewardOnceAtTheNextStarts) {
    for (int step = 2; step <= 5; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        std::string flags = "00000";
        for (int i = step; i <= 5; ++i)
            flags[static_cast<std::size_t>(i - 1)] = '1';
        SetFlags(flags, true);
        const std::map<int, int64_t> before = StoredStock();
        // The first start books the reward and the second must add nothing, so the stock may grow
        // by one reward only.
        for (int start = 0; start < 2; ++start) {
            ReloadPreferences();
            SetGame([](GameTransactionData& game) { game.tutorialFinishDate = ""; });
            OpenMenu();
            FinishTalk();
            if (start == 0 && step == 3) {
                StepFrames(6);
                Screenshot("TutorialHub_reward");
            }
            // Forty frames outlast the half second after the toast, so the hub's second entry
            // happens before the menu is left.
            StepFrames(40);
            LeaveMenu();
        }
        std::map<int, int64_t> expected = before;
        for (const auto& [id, num] : RewardOf(step))
            expected[id] += num;
        EXPECT_EQ(StoredStock(), expected);
        ReloadPreferences();
        EXPECT_FALSE(TutorialFlags::IsPending(step));
        EXPECT_FALSE(UserData::TutorialNeedReward());
    }
}

TEST_F(TutorialMenuTest, OnlyTheQuestButtonWorksInTheHub) {
    SetFlags("11111", false);
    MainMenuCtr& menu = OpenMenu();
    FinishTalk();
    for (int button : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE("button " + std::to_string(button));
        ClearSounds();
        Tap(std::string(PANEL1) + "/Button" + std::to_string(button));
        Step();
        EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
        EXPECT_TRUE(Shows(BLOCK_TEXT));
        CloseNotice();
        EXPECT_FALSE(Shows(BLOCK_TEXT));
    }
    // These handlers are called directly on the state, and must neither sound nor open a dialog.
    ClearSounds();
    TutorialAllMenuStateMain::Instance().OnClickMainMenuButtonBack(menu);
    TutorialAllMenuStateMain::Instance().OnClickStaminaButton(menu);
    TutorialAllMenuStateMain::Instance().OnClickBonusButton(menu);
    TutorialAllMenuStateMain::Instance().OnClickDoubleGetButton(menu);
    Step();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(DialogCount(), 1) << "only the hint";

    TapFooterButton("TalentButton");
    EXPECT_TRUE(Shows(BLOCK_TEXT)) << "the footer's talent button is locked in the hub";
    CloseNotice();

    ClearSounds();
    Tap(std::string(PANEL1) + "/Button5");
    Step();
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    EXPECT_TRUE(Shows("チュートリアルクエスト"));
}

TEST_F(TutorialMenuTest, TheQuestButtonIsIgnoredWithNoStepLeft) {
    SetFlags("01111", false);
    MainMenuCtr& menu = OpenMenu();
    FinishTalk();
    // The flags change while the hub is already open, so the click has to check them itself and
    // not rely on what the entry saw.
    SetFlags("00000", false);
    ClearSounds();
    TutorialAllMenuStateMain::Instance().OnClickMainMenuButton5(menu);
    Step();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_FALSE(Shows("チュートリアルクエスト"));
}

TEST_F(TutorialMenuTest, ScreenshotOfTheHub) {
    SetFlags("11111", false);
    OpenMenu();
    StepFrames(90);
    Screenshot("TutorialHub_talk");
    FinishTalk();
    Step();
    Screenshot("TutorialHub");
}

} // namespace
} // namespace tutorialtest
