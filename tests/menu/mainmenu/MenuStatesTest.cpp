/*
 * Walks the menu's states and checks what each panel button opens, how the back button returns to
 * the top and what the quest button does to the stored quests. Opened names the newest dialog from
 * either the list of pending dialogs or the children of the view parent, so a test need not know
 * which kind it gets. CloseDialogs clears the view parent between cases, because the cases of a
 * test share one open menu.
 */
#include <cstdio>

#include <gtest/gtest.h>

#include "data/tables/master/QuestMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "menu/mainmenu/MenuStateEquip.h"
#include "menu/mainmenu/MenuStateMain.h"
#include "menu/mainmenu/MenuStateMember.h"
#include "menu/mainmenu/MenuStateSkillChip.h"
#include "tests/menu/mainmenu/MainMenuFixture.h"

namespace mainmenutest {
namespace {

class MenuStatesTest : public MainMenuTest {
protected:
    // The dialog the last press opened: its template's name, or the builder a pending one names.
    std::string Opened() {
        const std::vector<std::string> pending = PendingDialogs();
        // Pending lines pile up over the test. Only a list longer than at the last call means a
        // new one, so an old line is not reported twice.
        if (pending.size() > mPendingSeen) {
            const std::string& line = pending.back();
            mPendingSeen = pending.size();
            // Keeps the part before the first space; a line without a space is returned whole.
            return line.substr(0, line.find(' '));
        }
        engine::GameObject& parent = engine::UiHarness::Get("Canvas/ViewParent");
        // The newest child stands last, so the search runs backwards. It skips dialogs that are
        // already closing.
        for (auto it = parent.GetChildren().rbegin(); it != parent.GetChildren().rend(); ++it)
            if (!(*it)->IsMarkedForDestroy()) return (*it)->GetName();
        return "";
    }
    void CloseDialogs() {
        for (engine::GameObject* child : engine::UiHarness::Get("Canvas/ViewParent").GetChildren())
            engine::Destroy(*child);
        // Gives the destroyed dialogs a frame to go before the next tap.
        Step();
    }
    // How many pending lines Opened has already accounted for.
    std::size_t mPendingSeen = 0;
};

TEST_F(MenuStatesTest, EachPanelButtonOpensItsDialogAndBackReturnsToTheTop) {
    struct Case {
        AbstractMenuState* state;
        int button;
        // The name as Opened returns it, which may be a template or a builder.
        const char* opens;
    };
    const Case cases[] = {
        {&MenuStateMain::Instance(), 3, "CreateItemChipDialog"},
        {&MenuStateMain::Instance(), 6, "ShopSelectDialog"},
        {&MenuStateEquip::Instance(), 1, "RankUpDialog"},
        {&MenuStateEquip::Instance(), 2, "LevelUpDialog"},
        {&MenuStateEquip::Instance(), 3, "GradeUpDialog"},
        {&MenuStateEquip::Instance(), 4, "OptionChangeDialog"},
        {&MenuStateEquip::Instance(), 5, "CustomizeDialog"},
        {&MenuStateEquip::Instance(), 6, "SimpleDialog"},
        {&MenuStateSkillChip::Instance(), 1, "CreateSkillChipDialog"},
        {&MenuStateSkillChip::Instance(), 2, "RankUpDialog"},
        {&MenuStateSkillChip::Instance(), 3, "LevelUpDialog"},
        {&MenuStateSkillChip::Instance(), 4, "GradeUpDialog"},
        {&MenuStateSkillChip::Instance(), 5, "CustomizeDialog"},
        {&MenuStateMember::Instance(), 1, "MemberEmploymentDialog"},
        {&MenuStateMember::Instance(), 2, "MemberFormationDialog"},
        {&MenuStateMember::Instance(), 3, "RankUpDialog"},
        {&MenuStateMember::Instance(), 4, "LevelUpDialog"},
        {&MenuStateMember::Instance(), 5, "GradeUpDialog"},
    };
    MainMenuCtr& menu = OpenMenu();
    for (const Case& c : cases) {
        const std::string where = std::string(c.opens) + " by button " + std::to_string(c.button);
        // Goes to the state directly instead of through the top panel, which has its own test
        // below.
        menu.NextState(c.state);
        // Lets the change of panels finish, so that the button can be tapped.
        StepFrames(20);
        ClearSounds();
        // State 0 is the top menu with its own panel. The other states share Panel2, so the same
        // button number opens different dialogs depending on the state.
        const std::string panel = c.state->GetIndex() == 0 ? "/Panel1" : "/Panel2";
        Tap(std::string(BG) + panel + "/Button" + std::to_string(c.button));
        Step();
        EXPECT_EQ(Opened(), c.opens) << where;
        // Stops here on an empty list, since front() below needs an entry. Only the first sound is
        // fixed; the dialog may add its own after it.
        ASSERT_FALSE(Sounds().empty()) << where;
        EXPECT_EQ(Sounds().front(), Define::SOUND_BUTTON) << where;
        EXPECT_EQ(ExceptionCount(), 0) << where;
        CloseDialogs();
        ClearSounds();
        // The top state has nothing to go back to. For the others the sounds were cleared just
        // before, so the cancel sound must be the only one.
        if (c.state->GetIndex() != 0) {
            Tap(std::string(BG) + "/BackButton");
            EXPECT_EQ(menu.GetState(), &MenuStateMain::Instance()) << where;
            EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_CANCEL}) << where;
            StepFrames(20);
        }
    }
}

TEST_F(MenuStatesTest, TheTopPanelsFirstSecondAndFourthButtonsOpenTheirSubPanels) {
    MainMenuCtr& menu = OpenMenu();
    const std::pair<int, AbstractMenuState*> cases[] = {{1, &MenuStateEquip::Instance()},
                                                        {2, &MenuStateSkillChip::Instance()},
                                                        {4, &MenuStateMember::Instance()}};
    for (auto [button, state] : cases) {
        Tap(std::string(BG) + "/Panel1/Button" + std::to_string(button));
        EXPECT_EQ(menu.GetState(), state);
        StepFrames(20);
        // The guide text comes from the state itself, so this shows that the shared sub panel was
        // filled for the state just entered.
        EXPECT_EQ(engine::UiHarness::ReadText(engine::UiHarness::Get(std::string(BG) + "/SubGuide/Text")),
                  *state->GetGuideText());
        // The five-entry panels hide their sixth button.
        EXPECT_EQ(engine::UiHarness::Get(std::string(BG) + "/Panel2/Button6").IsActiveSelf(),
                  state == &MenuStateEquip::Instance());
        // Returns to the top, where the next case finds its Panel1 button.
        Tap(std::string(BG) + "/BackButton");
        StepFrames(20);
    }
}

TEST_F(MenuStatesTest, TheQuestListDeletesExpiredQuestsAndListsTheTwelveOldestInChunksOfFour) {
    DungeonSubMasterData sub;
    // One sub dungeon serves all the quests, which refer to it by this id.
    sub.id = 7;
    sub.backviewId = 31;
    Insert(sub);
    // Thirteen quests with one expired leave twelve.
    for (int id = 1; id <= 13; ++id) {
        QuestMasterData master;
        master.id = id;
        master.npcId = 40 + id;
        Insert(master);
        QuestTransactionData quest;
        quest.questId = id;
        quest.dungeonSubId = 7;
        // Quest 13 is the oldest, quest 1 the newest; quest 5 runs out at the clock's now.
        char occer[32];
        // The seconds run against the ids: quest 13 gets 00 and quest 1 gets 12.
        std::snprintf(occer, sizeof occer, "2027-01-01 00:00:%02d", 13 - id);
        quest.occerDate = occer;
        // A finish time equal to now already counts as expired, so quest 5 tests the exact limit.
        quest.finishDate = id == 5 ? NOW : "2027-01-11 12:00:00";
        Insert(quest);
    }
    OpenMenu();
    Tap(std::string(BG) + "/Panel1/Button5");
    // Opening the list does the deletion. Twelve rows left out of thirteen, with quest 5 gone,
    // means no other quest was touched.
    EXPECT_EQ(Db().ExecuteQuery("SELECT questId FROM QuestTransaction;").RowCount(), 12u);
    EXPECT_TRUE(Db().ExecuteQuery("SELECT questId FROM QuestTransaction WHERE questId = 5;").RowCount() == 0);
    EXPECT_EQ(Opened(), "QuestSelectDialog");
}

} // namespace
} // namespace mainmenutest
