#pragma once

// What a player does in the ordinary main menu once the tutorial is behind them, as steps on the
// play-through fixture: each taps the controls a player sees (by their path or their visible
// text), reads the game's state only to check what it did, keeps a picture of each milestone and
// ends back on the menu's top panel, so the steps chain in any order.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleCtr.h"
#include "data/MyDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/FadeManager.h"
#include "foundation/TextManager.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tests/tutorial/PlayThroughFixture.h"
#include "ui/MultiItemTableViewCell.h"

namespace playtest {

class PlayerScript : public PlayThroughFixture {
protected:
    static constexpr const char* MENU = "Canvas/Menu/Background";
    static constexpr const char* VIEW_PARENT = "Canvas/ViewParent";

    static MainMenuCtr* Menu() { return engine::SceneManager::FindObjectOfType<MainMenuCtr>(); }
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

    // The footer's retreat button and the interrupt dialog's confirmation, back to the menu.
    void LeaveBattle() {
        ASSERT_TRUE(PlayUntil([] { return Battle()->IsTicking(); }, 10));
        TapText(TextManager::Get(Key::LABEL_MENU_GO_BACK));
        ASSERT_TRUE(PlayUntil([this] { return TextShown(TextManager::Get(Key::LABEL_INTERRUPT)); }, 5));
        StepFrames(30);
        TapText(TextManager::Get(Key::LABEL_INTERRUPT));
        ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
    }
};

} // namespace playtest
