/*
 * Drives the tutorial's menu states through a real menu and checks talk, hint, locked controls,
 * sounds and what finishing a step saves. In most tests mGuided takes the place of the guided
 * dialogs: it records each opening and keeps the completion action, so a test decides when the
 * dialog counts as finished. The usual path is to enter a state, read its talk to the end, press
 * its one live control, run that action, then check the saved flags, the stock and the next state.
 * Preferences are reloaded before flags are checked, so a change held only in memory fails.
 */
#include <gtest/gtest.h>

#include <functional>

#include "menu/base/HeaderPanel.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tests/tutorial/TutorialMenuFixture.h"
#include "tutorial/Tutorial2MenuStateMain.h"
#include "tutorial/Tutorial3MenuStateMain.h"
#include "tutorial/Tutorial4MenuStateMain.h"
#include "tutorial/Tutorial5MenuStateMain.h"
#include "tutorial/TutorialAllMenuStateMain.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialLevelUpDialogController.h"
#include "tutorial/TutorialLevelUpTalentDialogController.h"
#include "tutorial/TutorialMenuStateEquip.h"
#include "tutorial/TutorialMenuStateMember1.h"
#include "tutorial/TutorialMenuStateMember2.h"
#include "tutorial/TutorialReward.h"

namespace tutorialtest {
namespace {

// Notice expected whenever a locked control is pressed.
const char* const BLOCK_TEXT = "この機能はチュートリアルが終わると使えるようになります。";
constexpr const char* REWARD_TOAST = "クリア報酬をゲット！";
constexpr const char* BACK = "Canvas/Menu/Background/BackButton";
constexpr const char* TALENT = "talent"; // the footer's talent button in the cases below

struct StateCase {
    const char* name;
    // A function rather than a reference, so Instance() is called when a test runs and not while
    // this static table is being built.
    std::function<TutorialMenuState&()> state;
    // One character per step, 1 to 5, where '1' is still pending: "00011" means steps 1 to 3 are
    // done and 4 and 5 are open.
    const char* flags; // the step flags while the state runs
    int index;
    const char* guide; // nullptr: none
    std::vector<std::string> captions;
    const char* talk;
    const char* pointAt; // button number in the state's panel, or TALENT
    const char* live;    // the live control, same notation
    // A value starting with "Tutorial" is a state to move to; anything else is the dialog key that
    // mGuided records.
    const char* opens;   // what the live control opens: a guided dialog, or the next state's name
    const char* title;   // the guided dialog's title
};

// Captions stand in button order and the buttons count from 1, so control "4" is the fourth entry
// here and "6" the last.
const std::vector<std::string> TOP = {"装備", "スキルチップ", "アイテムチップ",
                                      "仲間", "クエスト",     "ショップ"};
const std::vector<std::string> EQUIP = {"ランクアップ", "レベルアップ", "グレードアップ", "オプション変更",
                                        "装備カスタム"};
const std::vector<std::string> MEMBER = {"仲間を募集", "編成", "ランクアップ", "レベルアップ",
                                         "グレードアップ"};

// A sub-panel state runs under the flags of the step it belongs to: the equipment state shares
// "01111" with step 2, and both member states share "00011" with step 4.
const StateCase STATES[] = {
    {"Tutorial2MenuStateMain", []() -> TutorialMenuState& { return Tutorial2MenuStateMain::Instance(); },
     "01111", 0, nullptr, TOP, "2-2", "1", "1", "TutorialMenuStateEquip", ""},
    {"Tutorial3MenuStateMain", []() -> TutorialMenuState& { return Tutorial3MenuStateMain::Instance(); },
     "00111", 0, nullptr, TOP, "3-2", TALENT, TALENT, "talent", ""},
    {"Tutorial4MenuStateMain", []() -> TutorialMenuState& { return Tutorial4MenuStateMain::Instance(); },
     "00011", 0, nullptr, TOP, "4-2", "4", "4", "TutorialMenuStateMember1", ""},
    {"Tutorial5MenuStateMain", []() -> TutorialMenuState& { return Tutorial5MenuStateMain::Instance(); },
     "00001", 0, nullptr, TOP, "5-2", "6", "6", "shop", ""},
    {"TutorialMenuStateEquip", []() -> TutorialMenuState& { return TutorialMenuStateEquip::Instance(); },
     "01111", 1, "装備", EQUIP, "2-3", "2", "2", "levelup", "レベルアップ（装備）"},
    {"TutorialMenuStateMember1", []() -> TutorialMenuState& { return TutorialMenuStateMember1::Instance(); },
     "00011", 1, "仲間", MEMBER, "4-3", "1", "1", "employment", "仲間を募集"},
    {"TutorialMenuStateMember2", []() -> TutorialMenuState& { return TutorialMenuStateMember2::Instance(); },
     "00011", 1, "仲間", MEMBER, "4-4", "2", "2", "formation", "編成"},
};

// Adds the common way into a state and translates the control notation of StateCase into taps and
// hint targets.
class TutorialStepStateTest : public TutorialMenuTest {
protected:
    // The menu in the hub with `flags`, its talk through, then moved into `state`, whose talk is
    // returned once read to its end.
    std::vector<std::string> EnterState(const char* flags, TutorialMenuState& state) {
        SetFlags(flags, false);
        OpenMenu();
        // The hub's own talk is read off first, so the lines returned below belong to `state`
        // alone.
        FinishTalk();
        Menu().NextState(state);
        std::vector<std::string> lines = FinishTalk();
        StepFrames(40); // the slide
        return lines;
    }
    // Index 0 is the top panel and any other index the sub-panel, so (1, "2") gives PANEL2 +
    // "/Button2".
    static std::string ButtonPath(int index, const std::string& button) {
        return std::string(index == 0 ? PANEL1 : PANEL2) + "/Button" + button;
    }
    void Press(const StateCase& c, const std::string& control) {
        if (control == TALENT) {
            TapFooterButton("TalentButton");
        } else {
            Tap(ButtonPath(c.index, control));
            Step();
        }
    }
    // The talent button sits in the footer, outside both panels, so its path is looked up from the
    // live menu object.
    bool PointsAt(const TutorialHint& hint, const StateCase& c, const std::string& control) {
        if (control == TALENT)
            return Points(hint, Menu().GetFooterPanel().GetGameObject().Find("TalentButton")->GetPath());
        return Points(hint, ButtonPath(c.index, control));
    }
};

// The live control is pressed last, because it may leave the state, while all the checks before it
// need the state still in place.
TEST_F(TutorialStepStateTest, EachStateShowsItsPanelTalksPointsAndLocksTheRest) {
    for (const StateCase& c : STATES) {
        SCOPED_TRACE(c.name);
        TutorialMenuState& state = c.state();
        const std::vector<std::string> talk = EnterState(c.flags, state);
        EXPECT_EQ(talk, ShownLines(c.talk));
        EXPECT_EQ(state.GetIndex(), c.index);
        // The null check comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(state.GetGuideText(), c.guide ? std::optional<std::string>(c.guide) : std::nullopt);
        std::vector<std::string> captions;
        for (const auto& info : state.GetButtonInfoList()) {
            captions.push_back(info.text);
            // Buttons that turn out locked below are reported enabled too: the lock answers a
            // press with a notice and does not use this flag.
            EXPECT_TRUE(info.enable);
        }
        EXPECT_EQ(captions, c.captions);
        for (std::size_t i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(engine::UiHarness::ReadText(
                          engine::UiHarness::Get(ButtonPath(c.index, std::to_string(i + 1)) + "/Text")),
                      c.captions[i])
                << "the menu shows the state's captions";
        EXPECT_TRUE(PointsAt(state.GetOnePoint(), c, c.pointAt))
            << "the hint after the talk, on " << c.pointAt;
        // TALENT is left out because ButtonPath only builds panel paths. The std::string makes
        // this compare text, not pointers.
        if (c.pointAt != std::string(TALENT)) {
            EXPECT_TRUE(BesideCaption(state.GetOnePoint(), ButtonPath(c.index, c.pointAt)))
                << "the hint leaves the caption of " << c.pointAt << " readable";
        }

        // Every other control is locked; back and the side buttons do nothing.
        std::vector<std::string> others;
        // Collects each panel button and the talent button; the loop then skips the live one. For
        // Tutorial2MenuStateMain that leaves buttons 2 to 6 and the talent button.
        for (std::size_t i = 1; i <= c.captions.size(); ++i)
            others.push_back(std::to_string(i));
        others.push_back(TALENT);
        for (const std::string& control : others) {
            if (control == c.live) continue;
            SCOPED_TRACE("control " + control);
            // Cleared before each press, so the comparison below proves exactly one sound for this
            // control.
            ClearSounds();
            Press(c, control);
            EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
            EXPECT_TRUE(Shows(BLOCK_TEXT));
            // A notice left open would let the next control pass the text check without showing
            // one of its own.
            CloseNotice();
        }
        ClearSounds();
        // The handlers are called directly, so the check does not depend on these buttons being
        // within reach of a tap.
        state.OnClickMainMenuButtonBack(Menu());
        state.OnClickStaminaButton(Menu());
        state.OnClickBonusButton(Menu());
        state.OnClickDoubleGetButton(Menu());
        Step();
        EXPECT_TRUE(Sounds().empty());
        EXPECT_EQ(Menu().GetState(), &state) << "no way back before the step is done";

        // The live control.
        mGuided.mCalls.clear();
        ClearSounds();
        Press(c, c.live);
        // rfind with position 0 is a prefix test: "TutorialMenuStateEquip" passes, "talent" and
        // "levelup" do not.
        if (std::string(c.opens).rfind("Tutorial", 0) == 0) {
            EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
            EXPECT_FALSE(state.GetOnePoint().IsShown());
            EXPECT_NE(Menu().GetState(), &state);
            FinishTalk();
        } else {
            ASSERT_EQ(mGuided.mCalls.size(), 1u);
            EXPECT_EQ(mGuided.mCalls[0].dialog, c.opens);
            EXPECT_EQ(mGuided.mCalls[0].title, c.title);
            EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
            // The completion action is never run in this test, which is how a dialog closed early
            // looks to the state: it stays current and keeps its hint.
            EXPECT_EQ(Menu().GetState(), &state);
            EXPECT_TRUE(state.GetOnePoint().IsShown()) << "a dialog closed early leaves the hint";
        }
        LeaveMenu();
    }
}

// These steps end inside a sub-panel, so finishing does not leave it. The player gets the toast
// and a closing talk, and only the back button then leads to the hub, which opens with the talk of
// the next step.
TEST_F(TutorialStepStateTest, ToTheHubWhenTheStepsSubPanelIsDone) {
    struct Case {
        const char* name;
        std::function<TutorialMenuState&()> state;
        const char* flags;
        int step;
        const char* doneTalk;
        const char* live;
        const char* hubTalk;
    };
    const Case cases[] = {
        {"equipment", []() -> TutorialMenuState& { return TutorialMenuStateEquip::Instance(); }, "01111", 2,
         "2-5", "2", "3-1"},
        {"formation", []() -> TutorialMenuState& { return TutorialMenuStateMember2::Instance(); }, "00011", 4,
         "4-6", "2", "5-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialMenuState& state = c.state();
        EnterState(c.flags, state);
        Tap(std::string(PANEL2) + "/Button" + c.live);
        Step();
        // Calling an empty std::function throws, so stop here if the press handed over no action.
        ASSERT_TRUE(mGuided.mAction);
        UserData::SetTutorialNeedReward(true); // as the guided dialog leaves it
        UserData::Save();
        const std::map<int, int64_t> before = StoredStock();

        mGuided.mAction();
        // Reloading at once shows that the action itself saved the flags, with no frame stepped in
        // between.
        ReloadPreferences();
        EXPECT_FALSE(TutorialFlags::IsPending(c.step)) << "cleared and saved at once";
        EXPECT_FALSE(UserData::TutorialNeedReward());
        EXPECT_NE(StoredStock(), before) << "the reward written at once";
        EXPECT_FALSE(Shows(REWARD_TOAST));
        // This lies past 0.3 s but well short of 1.3 s, so one moment shows both the toast and the
        // talk still waiting.
        StepFrames(20); // 0.33 s
        EXPECT_TRUE(Shows(REWARD_TOAST)) << "the toast 0.3 s later";
        EXPECT_EQ(TalkLine(), "") << "the talk waits 1.3 s";
        EXPECT_EQ(FinishTalk(), ShownLines(c.doneTalk));
        EXPECT_TRUE(Points(state.GetOnePoint(), BACK)) << "the hint moves to back";
        Screenshot(std::string(c.name) + "_done");

        ClearSounds();
        // The control that was live before completion is now locked like the others and answers
        // with the notice.
        Tap(std::string(PANEL2) + "/Button" + c.live);
        Step();
        EXPECT_TRUE(Shows(BLOCK_TEXT)) << "the dialog cannot open again";
        CloseNotice();
        mGuided.mCalls.clear();
        ClearSounds();
        Tap(BACK);
        Step();
        // Leaving by back plays the cancel sound, unlike the controls pressed before.
        EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_CANCEL});
        EXPECT_EQ(Menu().GetState(), &TutorialAllMenuStateMain::Instance());
        EXPECT_FALSE(state.GetOnePoint().IsShown());
        EXPECT_EQ(FinishTalk(), ShownLines(c.hubTalk));
        LeaveMenu();
    }
}

// Steps 3 and 5 finish on the top panel, so the menu returns to the hub by itself, with no closing
// talk and no back button.
TEST_F(TutorialStepStateTest, TopStepsReturnToTheHubAFifthOfASecondAfterTheyAreDone) {
    struct Case {
        const char* name;
        std::function<TutorialMenuState&()> state;
        const char* flags;
        int step;
        // A function because one control is in the footer and the other on the panel. The lambdas
        // capture the fixture for its tap helpers, so the table has to live inside the test.
        std::function<void(MainMenuCtr&)> press;
        const char* hubTalk;
    };
    const Case cases[] = {
        {"talents", []() -> TutorialMenuState& { return Tutorial3MenuStateMain::Instance(); }, "00111", 3,
         [this](MainMenuCtr&) { TapFooterButton("TalentButton"); }, "4-1"},
        {"shop", []() -> TutorialMenuState& { return Tutorial5MenuStateMain::Instance(); }, "00001", 5,
         [this](MainMenuCtr&) {
             Tap(std::string(PANEL1) + "/Button6");
             Step();
         },
         "6-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialMenuState& state = c.state();
        EnterState(c.flags, state);
        c.press(Menu());
        ASSERT_EQ(mGuided.mCalls.size(), 1u);
        UserData::SetTutorialNeedReward(true);
        UserData::Save();
        const std::map<int, int64_t> before = StoredStock();

        mGuided.mAction();
        // The hint goes at once, while the state stays current until the short wait is over.
        EXPECT_FALSE(state.GetOnePoint().IsShown());
        ReloadPreferences();
        EXPECT_FALSE(TutorialFlags::IsPending(c.step));
        EXPECT_FALSE(UserData::TutorialNeedReward());
        // Steps 3 and 5 both grant two coins, so one check serves both cases.
        EXPECT_EQ(StoredStock()[Define::DB_EX_ITEM_ID_GOLD_COIN],
                  before.at(Define::DB_EX_ITEM_ID_GOLD_COIN) + 2);
        mGuided.mCalls.clear();
        // During the wait the finished state still receives presses; opening the dialog again here
        // could complete the same step twice.
        c.press(Menu());
        EXPECT_TRUE(mGuided.mCalls.empty()) << "ignored once the step is done";
        EXPECT_EQ(Menu().GetState(), &state);
        // Twenty frames, about 0.33 s, cover both the 0.2 s return and the toast at 0.3 s.
        StepFrames(20);
        EXPECT_TRUE(Shows(REWARD_TOAST));
        EXPECT_EQ(Menu().GetState(), &TutorialAllMenuStateMain::Instance());
        EXPECT_EQ(FinishTalk(), ShownLines(c.hubTalk));
        LeaveMenu();
    }
}

// Recruiting is only the first half of step 4: its completion moves straight on to the formation
// state, clears no flag and books no reward.
TEST_F(TutorialStepStateTest, TheRecruitmentLeadsToTheFormationAndKeepsStepFourOpen) {
    EnterState("00011", TutorialMenuStateMember1::Instance());
    Tap(std::string(PANEL2) + "/Button1");
    Step();
    UserData::SetTutorialNeedReward(true); // the recruitment's mark
    UserData::Save();
    mGuided.mAction();
    EXPECT_FALSE(TutorialMenuStateMember1::Instance().GetOnePoint().IsShown());
    EXPECT_EQ(Menu().GetState(), &TutorialMenuStateMember2::Instance());
    EXPECT_EQ(FinishTalk(), ShownLines("4-4"));
    ReloadPreferences();
    EXPECT_TRUE(TutorialFlags::IsPending(4));
    EXPECT_TRUE(UserData::TutorialNeedReward()) << "an app stop now books step 4 without the formation";
}

TEST_F(TutorialStepStateTest, StepFivesTalkPointsAtTheCoinsBetweenItsMarks) {
    SetFlags("00001", false);
    OpenMenu();
    FinishTalk();
    Menu().NextState(Tutorial5MenuStateMain::Instance());
    const TutorialHint& hint = Tutorial5MenuStateMain::Instance().GetOnePoint();
    const std::string coin = Menu().GetHeaderPanel().GetGameObject().Find("Coin")->GetPath();
    std::vector<bool> onCoins;
    std::string last;
    // The guard bounds the loop, so a talk that never closes ends in a failed comparison instead
    // of a hang.
    for (int guard = 0; guard < 400 && TalkPanel() != nullptr; ++guard) {
        StepFrames(40);
        // A line can still be showing after a tap, so it is counted only when it differs from the
        // last one seen. That gives one hint sample per line.
        if (const std::string line = TalkLine(); !line.empty() && line != last) {
            last = line;
            onCoins.push_back(Points(hint, coin));
            if (onCoins.size() == 2) Screenshot("Tutorial5MenuStateMain_coins");
        }
        // Asked again because the panel may have closed during the frames stepped above, and it is
        // dereferenced here.
        if (TalkPanel() != nullptr) engine::UiHarness::Tap(*TalkPanel()->Find("TouchPanel"));
        Step();
    }
    // Lines: coins are spent, the coins are here [mark], how to earn them, saving them [mark], the shop.
    EXPECT_EQ(onCoins, (std::vector<bool>{false, true, true, false, false}));
    // With the talk closed, the hint has to leave the coins for the shop button, the sixth on the
    // top panel.
    StepFrames(2);
    EXPECT_TRUE(Points(hint, std::string(PANEL1) + "/Button6"));
}

// The flags are saved before the reward is written: a reward that cannot be written leaves the
// step done rather than open for a second reward.
TEST_F(TutorialStepStateTest, TheFlagsAreSavedBeforeTheRewardIsWritten) {
    EnterState("01111", TutorialMenuStateEquip::Instance());
    Tap(std::string(PANEL2) + "/Button2");
    Step();
    // Deleted only after the dialog has been opened, so the failure falls in the reward and not in
    // the way there.
    Db().ExecuteNonQuery("DELETE FROM ExpandableItemTransaction WHERE itemId = 202;");
    FooterMaterialHolder::Init();
    const std::map<int, int64_t> before = StoredStock();
    EXPECT_ANY_THROW(mGuided.mAction());
    ReloadPreferences();
    EXPECT_FALSE(TutorialFlags::IsPending(2));
    EXPECT_EQ(StoredStock(), before);
}

TEST_F(TutorialStepStateTest, ScreenshotsOfTheStepStates) {
    for (const StateCase& c : STATES) {
        SetFlags(c.flags, false);
        OpenMenu();
        FinishTalk();
        Menu().NextState(c.state());
        // EnterState is not used here because it reads the talk to its end, and the first picture
        // needs the talk still on screen.
        StepFrames(150);
        Screenshot(std::string(c.name) + "_talk");
        FinishTalk();
        StepFrames(40);
        Screenshot(c.name);
        LeaveMenu();
    }
}

} // namespace
} // namespace tutorialtest

namespace tutorialtest {
namespace {

// The game's own dialogs: the guided level-up and talent, each handed the step's completion.
TEST_F(TutorialStepStateTest, TheGameOpensItsGuidedDialogs) {
    // Removes the recording dialogs, so the presses below open the real ones.
    TutorialGuidedDialogs::Set(nullptr);
    EnterState("01111", TutorialMenuStateEquip::Instance());
    Tap(std::string(PANEL2) + "/Button2");
    StepFrames(3);
    EXPECT_TRUE(Shows("レベルアップ（装備）"));
    EXPECT_NE(engine::SceneManager::FindObjectOfType<TutorialLevelUpDialogController>(), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
    // Closes the first menu before the second one is opened with other flags.
    LeaveMenu();
    EnterState("00111", Tutorial3MenuStateMain::Instance());
    TapFooterButton("TalentButton");
    StepFrames(3);
    EXPECT_NE(engine::SceneManager::FindObjectOfType<TutorialLevelUpTalentDialogController>(), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace tutorialtest
