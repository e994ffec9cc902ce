#include <gtest/gtest.h>

#include "app/startup/StartupComponents.h"
#include "battle/BattleCtr.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/tables/player/MemberTransactionData.h"
#include "model/combat/EnemyStatus.h"
#include "tests/battle/BattleSceneFixture.h"
#include "ui/ToastAreaController.h"

namespace battlescenetest {
namespace {

using engine::UiHarness;

// A run from the menu into a stage battle and back, as the stage selection starts one: the stage
// handed over, the fade through the loading scene, floors fought, then the way back through the
// loading scene to the menu. Screenshots under build/screenshots/ are for a person to look at.
class BattleTour : public BattleSceneTest {
protected:
    bool RunUntilScene(const std::string& scene, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.05f); ++i) {
            if (engine::SceneManager::GetActiveSceneName() == scene && !FadeManager::Instance()->IsEnabled())
                return true;
            Step(0.05f);
        }
        ADD_FAILURE() << "still in " << engine::SceneManager::GetActiveSceneName();
        for (const auto& e : Env().LogsOf(engine::LogKind::Exception))
            ADD_FAILURE() << e.text << " @ " << e.context;
        return false;
    }
};

TEST_F(BattleTour, FromTheMenuIntoAStageAndBack) {
    RegisterStartupComponents();
    Game().level = 30;
    Game().tutorialFinishDate = "2026-01-01 00:00:00";
    MyDatabase::Instance().GetGameTransactionTable()->Update();
    CharaStatusHolder::Init();
    Insert(Member(1, 1, 1));
    Insert(Member(2, 2, 2));
    Equip(SkillChip(1, 1, 1));
    Equip(SkillChip(2, 8, 2));
    Insert(ItemChip(1, 1));
    Insert(ItemChip(3, 2));
    for (int i = 0; i < 6; ++i)
        Insert(ExpandableItemTransactionData(Define::DB_EX_ITEM_ID_FIRE + i, 120 + 35 * i));
    FooterMaterialHolder::Init();

    engine::SceneManager::LoadScene(Define::SCENE_MAIN_MENU);
    Step();
    // The stage selection's start: the hand-off, then the loading scene on the way to the battle.
    BattleCtr::SetStage(Stage(2));
    LoadingCtr::sNextSceneName = Define::SCENE_BATTLE;
    LoadingCtr::sAction = [] {};
    FadeManager::Instance()->LoadLevel(Define::SCENE_LOADING, 1.0f);
    ASSERT_TRUE(RunUntilScene(Define::SCENE_BATTLE, 10.0f));
    BattleCtr* ctr = Ctr();
    ASSERT_NE(ctr, nullptr);
    Shoot("tour_1_battle_start");

    // A few floors: the fights run by themselves; the drop column reports what a kill found.
    const int firstFloor = ctr->GetNowFloor();
    for (int i = 0; i < 1200 && ctr->GetNowFloor() < firstFloor + 2 && !ctr->IsPartyGameOver(); ++i)
        Step(0.05f);
    EXPECT_FALSE(ctr->IsPartyGameOver());
    EXPECT_GE(ctr->GetNowFloor(), firstFloor + 2);
    ctr->GetToastAreaController()->ShowToast("入手！武器 ブロンズソード+2", Define::SOUND_SUCCESS, 0);
    ctr->GetToastAreaController()->ShowToast(
        "入手！体防具 レザーアーマー\n\u3000\u3000\u3000\u3000\u3000\u3000 HP +12", Define::SOUND_SUCCESS, 1);
    ctr->GetToastAreaController()->ShowToast("入手！強化素材 強化の粉", Define::SOUND_SUCCESS, 0);
    RunSeconds(0.6f);
    ctr->GetSkillButtons()[0]->OnClick();
    RunSeconds(0.15f);
    Shoot("tour_2_battle_fighting");

    ctr->OnClickStageButton();
    Step();
    Shoot("tour_3_interrupt");
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT));
    ASSERT_TRUE(RunUntilScene(Define::SCENE_MAIN_MENU, 10.0f));
    Shoot("tour_4_back_in_the_menu");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace battlescenetest
