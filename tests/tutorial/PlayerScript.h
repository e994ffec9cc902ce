#pragma once

// What a player does in the ordinary main menu once the tutorial is behind them, as steps on the
// play-through fixture: each taps the controls a player sees (by their path or their visible
// text), reads the game's state only to check what it did, keeps a picture of each milestone and
// ends back on the menu's top panel, so the steps chain in any order.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleCtr.h"
#include "data/MyDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/TextManager.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "menu/powerup/GradeUpDialogController.h"
#include "menu/powerup/LevelUpDialogController.h"
#include "menu/powerup/SelectItemDialogController.h"
#include "model/items/BaseData.h"
#include "menu/quest/QuestSelectDialogController.h"
#include "menu/stage/StageSelectDialogController.h"
#include "tests/tutorial/PlayThroughFixture.h"
#include "ui/MultiItemTableViewCell.h"

namespace playtest {

class PlayerScript : public PlayThroughFixture {
protected:
    static constexpr const char* MENU = "Canvas/Menu/Background";
    static constexpr const char* VIEW_PARENT = "Canvas/ViewParent";

    static bool Fading() {
        FadeManager* fade = FadeManager::Instance();
        return fade != nullptr && fade->IsEnabled();
    }
    static BattleCtr* Battle() { return engine::SceneManager::FindObjectOfType<BattleCtr>(); }
    // Dialogs open under the menu's view parent (a scene without one has none).
    static int OpenDialogs() {
        engine::GameObject* parent = UiHarness::Find(VIEW_PARENT);
        if (parent == nullptr) return 0;
        int count = 0;
        for (engine::GameObject* child : parent->GetChildren())
            if (!child->IsMarkedForDestroy() && child->IsActiveSelf()) ++count;
        return count;
    }
    static engine::GameObject* Dialog(const std::string& name) {
        return UiHarness::Find(std::string(VIEW_PARENT) + "/" + name);
    }

    static std::string Under(const std::string& path) { return std::string(VIEW_PARENT) + "/" + path; }
    static std::string OnMenu(const std::string& path) { return std::string(MENU) + "/" + path; }

    // The row of a dialog's list that shows entry `index` of its tab (the list recycles its rows).
    static engine::GameObject* Row(engine::GameObject& dialog, int index) {
        engine::GameObject* content = dialog.Find("Panel/Layout/TableView/Content");
        if (content == nullptr) return nullptr;
        for (MultiItemTableViewCell* cell : content->GetComponentsInChildren<MultiItemTableViewCell>())
            if (cell->DataIndex == index && &cell->GetGameObject() != content->Find("Cell"))
                return &cell->GetGameObject();
        return nullptr;
    }
    void TapRow(engine::GameObject& dialog, int index) {
        engine::GameObject* row = Row(dialog, index);
        ASSERT_NE(row, nullptr) << "no row " << index << " in " << dialog.GetName();
        UiHarness::Tap(*row);
        StepFrames(10);
    }
    void TapOn(engine::GameObject& dialog, const std::string& path) {
        engine::GameObject* button = dialog.Find(path);
        ASSERT_NE(button, nullptr) << path << " in " << dialog.GetName();
        UiHarness::Tap(*button);
        StepFrames(10);
    }
    template <class Controller>
    static engine::GameObject* Open() {
        Controller* dialog = engine::SceneManager::FindObjectOfType<Controller>();
        return dialog != nullptr ? &dialog->GetGameObject() : nullptr;
    }
    // Waits for the dialog of `Controller` and lets its backdrop settle.
    template <class Controller>
    engine::GameObject* WaitFor() {
        if (!PlayUntil([] { return Open<Controller>() != nullptr; }, 5)) return nullptr;
        StepFrames(30);
        return Open<Controller>();
    }

    static int64_t Stock(int itemId) {
        auto row = MyDatabase::Require<ExpandableItemTransactionTable>().SelectFromPrimaryKey(itemId);
        return row ? row->GetNum() : 0;
    }
    static std::vector<EquipItemTransactionData> Equipment() {
        return MyDatabase::Require<EquipItemTransactionTable>().SelectAll();
    }

    // The ordinary menu, its start notices read and closed, the top panel showing.
    void ReachMenuTop() {
        ASSERT_TRUE(PlayUntil(
            [] {
                return engine::SceneManager::GetActiveSceneName() == Define::SCENE_MAIN_MENU && Menu() &&
                       !Fading();
            },
            30));
        MainMenuCtr* menu = Menu();
        ASSERT_FALSE(menu->IsTutorial()) << "the tutorial is over";
        // A notice shows a close or OK button; the menu itself has none.
        const auto notice = [this] {
            for (const Key key : {Key::LABEL_CLOSE, Key::LABEL_OK})
                if (TextShown(TextManager::Get(key))) return TextManager::Get(key);
            return std::string();
        };
        StepFrames(60);
        for (int shown = 0; shown < 8 && !notice().empty(); ++shown) {
            StepFrames(35);
            TapText(notice());
            StepFrames(30);
        }
        ASSERT_EQ(notice(), "") << "a notice the player cannot close";
    }

    static DungeonClearTransactionData Dungeon(int id) {
        return *MyDatabase::Require<DungeonClearTransactionTable>().SelectFromPrimaryKey(id);
    }

    // The footer's stage button, the first released stage, and the fight floor by floor through
    // its boss until its first clear releases the next dungeon; a fallen party tries again as the
    // game offers. Then the player leaves the battle for the menu.
    void ClearFirstStage() {
        ASSERT_FALSE(Dungeon(1).clearFlg);
        ASSERT_FALSE(Dungeon(2).releaseFlg);
        TapText(TextManager::Get(Key::LABEL_MENU_STAGE));
        ASSERT_TRUE(PlayUntil([] { return Dialog("StageSelectDialog") != nullptr; }, 5));
        StepFrames(30);
        UiHarness::TapPath(std::string(VIEW_PARENT) + "/StageSelectDialog/Panel/Stages/Panel1/Stage1");
        StepFrames(10);
        Milestone("stage-selection");
        UiHarness::TapPath(std::string(VIEW_PARENT) + "/StageSelectDialog/Panel/PositiveButton");
        ASSERT_TRUE(PlayUntil([] { return Battle() != nullptr && Battle()->IsTicking(); }, 20))
            << "the stage battle never started";
        Milestone("stage-battle");
        const int boss = Battle()->GetBossFloor();
        ASSERT_TRUE(PlayUntil([] { return Battle()->IsBossFloor() && Battle()->IsTicking(); }, 600))
            << "never reached the boss";
        Milestone("stage-boss");
        ASSERT_TRUE(PlayUntil([] { return Dungeon(2).releaseFlg; }, 600)) << "the boss never fell";
        StepFrames(20);
        Milestone("stage-cleared");
        EXPECT_TRUE(Dungeon(1).clearFlg);
        EXPECT_EQ(Dungeon(1).totalNum, boss);
        ASSERT_NO_FATAL_FAILURE(LeaveBattle());
    }

    // A player growing stronger: the footer's stage button, the stage of panel `stage` (1 the
    // first), fought on (a fallen party starts again as the game offers) until `until` holds or
    // `minutes` of play have gone, then back to the menu.
    void TrainOnStage(int stage, const std::function<bool()>& until, int minutes) {
        TapText(TextManager::Get(Key::LABEL_MENU_STAGE));
        engine::GameObject* dialog = WaitFor<StageSelectDialogController>();
        ASSERT_NE(dialog, nullptr);
        const int panel = (stage - 1) / 4 + 1;
        const int slot = (stage - 1) % 4 + 1;
        ASSERT_NO_FATAL_FAILURE(
            TapOn(*dialog, "Panel/Stages/Panel" + std::to_string(panel) + "/Stage" + std::to_string(slot)));
        ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/PositiveButton"));
        ASSERT_TRUE(PlayUntil([] { return Battle() != nullptr && Battle()->IsTicking(); }, 20));
        // What the player waits for is looked at twice a second, not every frame.
        int frames = 0;
        PlayUntil([&] { return ++frames % 30 == 0 && until(); }, minutes * 60);
        ASSERT_NO_FATAL_FAILURE(LeaveBattle());
    }

    // The footer's retreat button and the interrupt dialog's confirmation, back to the menu.
    void LeaveBattle() {
        // After a fall the game starts again by itself within ten seconds.
        ASSERT_TRUE(PlayUntil([] { return Battle()->IsTicking(); }, 15));
        TapText(TextManager::Get(Key::LABEL_MENU_GO_BACK));
        ASSERT_TRUE(PlayUntil([this] { return TextShown(TextManager::Get(Key::LABEL_INTERRUPT)); }, 5));
        StepFrames(30);
        TapText(TextManager::Get(Key::LABEL_INTERRUPT));
        ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
    }

    // The top panel's quest button, the first quest offered, and the fight to its boss and the
    // clear notice, whose OK leads back to the menu. A quest lost is gone; the player takes the
    // next one offered.
    void ClearAQuest() {
        const auto offers = [] { return MyDatabase::Require<QuestTransactionTable>().SelectAllWithOrder(0); };
        // The clock offers its first quests after a minute of play; a player new to the game
        // looks around the menu meanwhile.
        ASSERT_TRUE(PlayUntil([&] { return !offers().empty(); }, 70)) << "no quest offered";
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::vector<QuestTransactionData> offered = offers();
            ASSERT_FALSE(offered.empty()) << "no quest left";
            UiHarness::TapPath(OnMenu("Panel1/Button5"));
            engine::GameObject* dialog = WaitFor<QuestSelectDialogController>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/NormalQuests/Panel1/Stage1"));
            if (attempt == 0) Milestone("quest-selection");
            const QuestTransactionData quest = offered.front();
            const int64_t coins = Stock(Define::DB_EX_ITEM_ID_GOLD_COIN);
            ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/PositiveButton"));
            ASSERT_TRUE(PlayUntil([] { return Battle() != nullptr && Battle()->IsTicking(); }, 20))
                << "the quest battle never started";
            EXPECT_EQ(Battle()->GetBossFloor(), quest.floor);
            if (attempt == 0) Milestone("quest-battle");
            const std::string clear = TextManager::Get(Key::LABEL_QUEST_CLEAR);
            ASSERT_TRUE(PlayUntil([&] { return TextShown(clear) || Battle()->IsPartyGameOver(); }, 900));
            const bool won = !Battle()->IsPartyGameOver();
            EXPECT_FALSE(MyDatabase::Require<QuestTransactionTable>().SelectFromPrimaryKey(quest.questId))
                << "a started quest is used up";
            SeeAndTap(TextManager::Get(Key::LABEL_OK));
            if (won || attempt == 0) Milestone(won ? "quest-cleared" : "quest-lost");
            if (won) {
                EXPECT_GE(Stock(Define::DB_EX_ITEM_ID_GOLD_COIN), coins + quest.masterData->rewardCoinNum)
                    << "the quest's coins";
            }
            TapText(TextManager::Get(Key::LABEL_OK));
            ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
            if (won) return;
            // Too weak for it yet: the first stage again until the player has grown well past the
            // quest's enemies.
            ASSERT_NO_FATAL_FAILURE(TrainOnStage(
                1,
                [&quest] {
                    return MyDatabase::Require<GameTransactionTable>().GetData().level >= 5 * quest.level;
                },
                10));
        }
        FAIL() << "three quests lost in a row";
    }

    // The equipment panel's level-up: the first weapon of the list, one step at a time until it
    // rises a level (each step is paid, a failed one too), then the close and back to the top.
    void LevelUpEquipment() {
        UiHarness::TapPath(OnMenu("Panel1/Button1"));
        StepFrames(30);
        UiHarness::TapPath(OnMenu("Panel2/Button2"));
        engine::GameObject* dialog = WaitFor<LevelUpDialogController>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(TapRow(*dialog, 0));
        auto& controller = *dialog->GetComponent<LevelUpDialogController>();
        const int id = controller.GetSelectedItemData().GetItemId();
        const auto stored = [id] {
            return *MyDatabase::Require<EquipItemTransactionTable>().SelectFromPrimaryKey(id);
        };
        const int level = stored().level;
        Milestone("level-up");
        for (int step = 0; step < 10 && stored().level == level; ++step) {
            const int64_t fire = Stock(Define::DB_EX_ITEM_ID_FIRE);
            ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/ButtonPanel1/PowerUpButton"));
            StepFrames(20);
            EXPECT_LT(Stock(Define::DB_EX_ITEM_ID_FIRE), fire) << "a step is paid";
        }
        EXPECT_EQ(stored().level, level + 1);
        EXPECT_EQ(controller.GetSelectedItemData().GetLevel(), level + 1)
            << "the dialog shows the stored level";
        Milestone("level-up-done");
        ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/ButtonPanel1/CloseButton"));
        StepFrames(20);
        UiHarness::TapPath(OnMenu("BackButton"));
        StepFrames(30);
    }

    // The first master entry the player owns twice (0: none).
    static int TwinMaster() {
        std::map<int, int> owned;
        for (const EquipItemTransactionData& row : Equipment())
            if (++owned[row.itemId] == 2) return row.itemId;
        return 0;
    }

    // The equipment panel's grade-up: the base chosen in the item picker (the tab and row where
    // the player finds a piece they own twice), the second one by the automatic choice, the
    // grade-up, and back to the top. A player without a twin fights the first stage for drops
    // first.
    void GradeUpEquipment() {
        if (TwinMaster() == 0) {
            ASSERT_NO_FATAL_FAILURE(TrainOnStage(
                1, [] { return TwinMaster() != 0; }, 20));
        }
        const int master = TwinMaster();
        ASSERT_NE(master, 0) << "no piece owned twice";
        const std::vector<EquipItemTransactionData> before = Equipment();
        UiHarness::TapPath(OnMenu("Panel1/Button1"));
        StepFrames(30);
        UiHarness::TapPath(OnMenu("Panel2/Button3"));
        engine::GameObject* dialog = WaitFor<GradeUpDialogController>();
        ASSERT_NE(dialog, nullptr);
        auto& gradeUp = *dialog->GetComponent<GradeUpDialogController>();
        ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/ItemPanel1/ChangeButton"));
        engine::GameObject* picker = WaitFor<SelectItemDialogController>();
        ASSERT_NE(picker, nullptr);
        auto& pick = *picker->GetComponent<SelectItemDialogController>();
        int row = -1;
        for (int tab = 1; tab <= 6 && row < 0; ++tab) {
            ASSERT_NO_FATAL_FAILURE(TapOn(*picker, "Panel/Layout/Tabs/TabsEquip/Tab" + std::to_string(tab)));
            const auto& listed = pick.GetItemDataList();
            for (std::size_t i = 0; i < listed.size() && row < 0; ++i)
                if (listed[i]->GetMasterId() == master) row = static_cast<int>(i);
        }
        ASSERT_GE(row, 0) << "the picker lists no piece of master " << master;
        ASSERT_NO_FATAL_FAILURE(TapRow(*picker, row));
        Milestone("grade-up-picker");
        ASSERT_NO_FATAL_FAILURE(TapOn(*picker, "Panel/ButtonPanel/SelectButton"));
        StepFrames(20);
        ASSERT_NE(gradeUp.GetSelectedItem1(), nullptr);
        const int baseId = gradeUp.GetSelectedItem1()->GetItemId();
        ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/ItemPanel2/AutoButton"));
        ASSERT_NE(gradeUp.GetSelectedItem2(), nullptr) << "the automatic choice found the twin";
        EXPECT_EQ(gradeUp.GetSelectedItem2()->GetMasterId(), master);
        const int partnerId = gradeUp.GetSelectedItem2()->GetItemId();
        EXPECT_NE(partnerId, baseId);
        StepFrames(20);
        Milestone("grade-up");
        ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/ButtonPanel/PowerUpButton"));
        StepFrames(10);
        Milestone("grade-up-done");

        const auto byId = [](const std::vector<EquipItemTransactionData>& rows, int id) {
            return *std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r.id == id; });
        };
        const EquipItemTransactionData base = byId(before, baseId);
        const std::vector<EquipItemTransactionData> after = Equipment();
        ASSERT_EQ(after.size(), before.size() - 1) << "the twin is used up";
        const auto owned = [master](const std::vector<EquipItemTransactionData>& rows) {
            return std::count_if(rows.begin(), rows.end(),
                                 [master](const auto& r) { return r.itemId == master; });
        };
        EXPECT_EQ(owned(after), owned(before) - 1);
        // The ids close up over the consumed piece; the dialog follows its base to its new id.
        const int newId = gradeUp.GetSelectedItem1()->GetItemId();
        const EquipItemTransactionData graded = byId(after, newId);
        EXPECT_EQ(graded.itemId, master);
        EXPECT_EQ(graded.grade, base.grade + 1);
        EXPECT_GE(graded.gradeValue, base.gradeValue + 1);
        EXPECT_LE(graded.gradeValue, base.gradeValue + 5);
        ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/ButtonPanel/CloseButton"));
        StepFrames(20);
        UiHarness::TapPath(OnMenu("BackButton"));
        StepFrames(30);
    }
};

} // namespace playtest
