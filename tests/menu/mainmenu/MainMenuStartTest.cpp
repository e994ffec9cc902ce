/*
 * Checks what the menu decides while it starts: its first state, the character picture, which
 * buttons and marks are visible, and which notice appears. Each case first sets the stored game
 * row, preferences or dungeon rows, and only then calls OpenMenu, because these are read during
 * the start. Several tests reopen the scene within one run, so data written by one pass is still
 * there in the next and must be set again. Results are read from the scene, the database and the
 * preference file.
 */
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/save/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "menu/mainmenu/PlaceholderTutorialHubState.h"
#include "tests/menu/mainmenu/MainMenuFixture.h"
#include "ui/TutorialPanelController.h"

namespace mainmenutest {
namespace {

class MainMenuStart : public MainMenuTest {
protected:
    // This reads the object's own flag, whatever the state of its parents.
    static bool Active(const std::string& path) {
        return engine::UiHarness::Get(std::string(BG) + "/" + path).IsActiveSelf();
    }
    // A preference as saved on disk.
    static bool Saved(const char* key) {
        // Parsing the file again shows what was really written, not what UserData holds in memory.
        // A key that is absent reads as false.
        const nlohmann::json stored =
            nlohmann::json::parse(std::ifstream(engine::PreferenceStore::GetFile())).at("values");
        return stored.contains(key) && stored.at(key).at("bool").get<bool>();
    }
    static bool TalkShown() {
        return engine::SceneManager::FindObjectOfType<TutorialPanelController>() != nullptr;
    }
};

TEST_F(MainMenuStart, TheStaminaButtonShowsBelowTheMaximumAndGoesForGoodAtIt) {
    struct Case {
        int stamina;
        bool shown;
    };
    // The cases sit on both sides of the limit: 999 still shows the button and 1000 does not.
    for (const Case& c : {Case{999, true}, Case{1000, false}, Case{0, true}}) {
        SetGame([&](GameTransactionData& game) { game.stamina = c.stamina; });
        MainMenuCtr& menu = OpenMenu();
        EXPECT_EQ(Active("OtherMenuPanel/StaminaButton"), c.shown) << c.stamina;
        EXPECT_TRUE(Active("OtherMenuPanel/DoubleGetButton")) << c.stamina;
        menu.SetStamina(1000);
        EXPECT_FALSE(Active("OtherMenuPanel/StaminaButton")) << c.stamina;
        // Dropping below the maximum again does not bring the button back; only a new load of the
        // scene does, as the case with 0 shows after the one with 1000.
        menu.SetStamina(400);
        EXPECT_FALSE(Active("OtherMenuPanel/StaminaButton")) << c.stamina;
    }
}

TEST_F(MainMenuStart, TheMenuPictureIsTheScriptedDrawOfSix) {
    // The draw is an index into this list, not a picture number: draw 3 gives picture 8.
    const int faces[] = {1, 2, 5, 8, 9, 10};
    for (int draw = 0; draw < 6; ++draw) {
        MainMenuCtr& menu = OpenMenu(draw);
        EXPECT_EQ(menu.GetCharacterImage().GetSprite(),
                  ResourceManager::GetCharacterFullBadyImage(faces[draw]));
        // Without this check the comparison above would also pass if both pictures were missing.
        EXPECT_NE(menu.GetCharacterImage().GetSprite(), nullptr);
    }
    // Six loads ask for one draw each, always among six, so nothing else in the start uses the
    // random source.
    EXPECT_EQ(mRandom->mAsked, std::vector<int>(6, 6));
}

TEST_F(MainMenuStart, TheUpdateNoticeIsStoredAsShownTheMomentItShowsThenTheOtherNoticesFollow) {
    // Both an empty field and version 0 count as not having seen the current notice.
    for (const char* stored : {"", "0"}) {
        SetGame([&](GameTransactionData& game) { game.eachFlgs = stored; });
        // Set in every pass, since showing the reminder clears the flag.
        UserData::SetRemindStaminaInfinity(true);
        ClearSounds();
        OpenMenu();
        EXPECT_EQ(DialogTitle(), "アップデート内容") << stored;
        // Checked while the notice is still open, so closing it cannot be what stores the version.
        EXPECT_EQ(StoredGame().eachFlgs, "1") << stored;
        EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_PINPON});
        // Closing the update notice is what lets the reminder appear; the two are not stacked.
        PressNegative();
        EXPECT_EQ(DialogTitle(), "スタミナ無制限期間の終了") << stored;
        PressPositive();
        EXPECT_EQ(DialogCount(), 0);
        OpenMenu();
        EXPECT_EQ(DialogCount(), 0) << "each notice shows once";
    }
}

TEST_F(MainMenuStart, AtMostOneStartNoticeInOrderOfPrecedenceAndEachFlagClearedBeforeItShows) {
    struct Case {
        bool unlimited, remind, review, sixthReleased;
        const char* shows; // "remind", "review" or ""
    };
    // The first row shows the reminder winning over the review. In the second, the unlimited item
    // is still in stock, which holds the reminder back and lets the review through. In the fourth,
    // the review is wanted but the sixth dungeon is not released, so nothing shows.
    const Case cases[] = {
        {false, true, true, true, "remind"},  {true, true, true, true, "review"},
        {false, false, true, true, "review"}, {false, false, true, false, ""},
        {true, true, false, true, ""},        {false, false, false, true, ""},
    };
    for (const Case& c : cases) {
        const std::string where = std::string("unlimited ") + (c.unlimited ? "1" : "0") + " remind " +
                                  (c.remind ? "1" : "0") + " review " + (c.review ? "1" : "0") + " sixth " +
                                  (c.sixthReleased ? "1" : "0");
        SetStock(Define::DB_EX_ITEM_ID_INFINITY_STAMINA, c.unlimited ? 1 : 0);
        for (int id = 1; id <= 6; ++id)
            ReleaseDungeon(id, id);
        // Rows from earlier cases remain in the database, so the sixth must be removed explicitly.
        if (!c.sixthReleased)
            Db().ExecuteNonQuery("DELETE FROM DungeonClearTransaction WHERE dungeonId = 6;");
        UserData::SetRemindStaminaInfinity(c.remind);
        UserData::SetReviewPush(c.review);
        UserData::Save();
        OpenMenu();
        const std::string shows = c.shows;
        EXPECT_EQ(DialogTitle(), shows == "remind" ? "スタミナ無制限期間の終了" : "") << where;
        // The review request is a talk panel rather than a titled dialog, so the title above stays
        // empty for it and the frames give it time to appear.
        StepFrames(90);
        EXPECT_EQ(TalkShown(), shows == "review") << where;
        // Only the flag of the notice that was shown is cleared. In the first row the review flag
        // stays saved, so that request can still come at a later start.
        EXPECT_EQ(Saved(UserData::KEY_REMIND_STAMINA_INFINITY), c.remind && shows != "remind") << where;
        EXPECT_EQ(Saved(UserData::KEY_REVIEW_PUSH), c.review && shows != "review") << where;
    }
}

TEST_F(MainMenuStart, DuringTheTutorialTheHubStateStartsWithoutAdButtonsNoticesOrStageList) {
    SetGame([](GameTransactionData& game) {
        game.tutorialFinishDate = "";
        game.eachFlgs = "";
        // Low stamina and the new quest flag would normally show the button and the mark, so their
        // absence below comes from the tutorial alone.
        game.stamina = 10;
    });
    UserData::SetExistNewQuestFlg(true);
    MainMenuCtr& menu = OpenMenu();
    EXPECT_EQ(menu.GetState(), &PlaceholderTutorialHubState::Instance());
    EXPECT_EQ(DialogTitle(), PlaceholderTutorialHubState::TITLE);
    // The update notice is not marked as seen, so it is still due once the tutorial is over.
    EXPECT_EQ(StoredGame().eachFlgs, "");
    EXPECT_FALSE(Active("OtherMenuPanel/StaminaButton"));
    EXPECT_FALSE(Active("OtherMenuPanel/DoubleGetButton"));
    EXPECT_FALSE(Active("Panel1/Button5/NewMark"));
    PressPositive();
    menu.OnClickStageButton();
    EXPECT_EQ(DialogMessage(), TextManager::Get(TextManager::KEY::DESC_SHOW_AFTER_TUTORIAL));
    EXPECT_TRUE(PendingDialogs().empty());
}

TEST_F(MainMenuStart, TheTutorialLibrarysHubIsTheFirstStateOnceSet) {
    SetGame([](GameTransactionData& game) { game.tutorialFinishDate = ""; });
    // The state must be set before OpenMenu, which picks the first state during the load.
    MainMenuCtr::SetTutorialFirstState(&MenuStateMain::Instance());
    EXPECT_EQ(OpenMenu().GetState(), &MenuStateMain::Instance());
    MainMenuCtr::SetTutorialFirstState(nullptr);
    // Null does not leave the menu without a first state but brings the placeholder back.
    EXPECT_EQ(&MainMenuCtr::GetTutorialFirstState(), &PlaceholderTutorialHubState::Instance());
}

TEST_F(MainMenuStart, TheNewQuestMarkFollowsTheFlagAndTheQuestButtonClearsIt) {
    UserData::SetExistNewQuestFlg(false);
    OpenMenu();
    EXPECT_FALSE(Active("Panel1/Button5/NewMark"));
    Tap(std::string(BG) + "/Panel1/Button5");
    EXPECT_FALSE(Active("Panel1/Button5/NewMark"));
    UserData::SetExistNewQuestFlg(true);
    OpenMenu();
    EXPECT_TRUE(Active("Panel1/Button5/NewMark"));
    Tap(std::string(BG) + "/Panel1/Button5");
    EXPECT_FALSE(Active("Panel1/Button5/NewMark"));
    // The mark vanishing is not enough: the flag must also be off in the file, or the mark would
    // return at the next start.
    EXPECT_FALSE(Saved(UserData::KEY_EXIST_NEW_QUEST_FLG));
}

TEST_F(MainMenuStart, TheStageButtonOpensTheStageList) {
    for (int id = 1; id <= 9; ++id)
        ReleaseDungeon(id, 100 + id);
    MainMenuCtr& menu = OpenMenu();
    ClearSounds();
    menu.OnClickStageButton();
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    // The sound plays at the click itself, while the dialog is looked for after two frames.
    StepFrames(2);
    EXPECT_NE(engine::UiHarness::Find("Canvas/ViewParent/StageSelectDialog"), nullptr);
    // An empty list means that no log line reported a dialog as absent from the game.
    EXPECT_TRUE(PendingDialogs().empty());
}

} // namespace
} // namespace mainmenutest
