#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleCtr.h"
#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/MemberActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/ui/Text.h"
#include "model/combat/EnemyStatus.h"
#include "tests/battle/BattleSceneFixture.h"

namespace battlescenetest {
namespace {

using engine::UiHarness;

TEST(BattleRules, ElementMaterialDropCountGrowsWithTheSquareRootOfTheLevel) {
    struct Case {
        int level;
        bool sozai;
        int num;
    };
    for (const Case& c : std::vector<Case>{
             {1, false, 2}, {4, false, 2}, {16, false, 4}, {17, false, 6}, {100, false, 10}, {1, true, 75}}) {
        EXPECT_EQ(BattleCtr::ElementMaterialDropNum(c.level, c.sozai), c.num) << c.level;
    }
}

TEST(BattleRules, EnemyLevelSpreadIsAFifthInSinglePrecisionCappedAtThirty) {
    // 0.2f × 5 rounds to exactly 1 in single precision; in double it would be just above.
    for (const auto& [level, spread] :
         std::vector<std::pair<int, int>>{{1, 1}, {5, 1}, {10, 2}, {145, 29}, {146, 30}, {1000, 30}}) {
        EXPECT_EQ(BattleCtr::EnemyLevelSpread(level), spread) << level;
    }
}

TEST(BattleRules, ReincarnationStonesRaiseTheExperienceCoefficientToThree) {
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(0), 0.0f);
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(60), 1.8f);
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(100), 3.0f);
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(1'000'000'000'000LL), 3.0f);
}

TEST(BattleRules, StageLabelNamesTheLapFromTheSecondOn) {
    EXPECT_EQ(BattleCtr::StageLabel("草原", 1, 3, 10), "草原 階層3/10");
    EXPECT_EQ(BattleCtr::StageLabel("草原", 2, 1, 10), "草原 2周目 階層1/10");
}

TEST(BattleRules, HealChipsHealByKind) {
    Status status;
    status.hp = 200;
    status.mp = 90;
    struct Case {
        int specKind;
        Decimal value;
        int hp;
        int mp;
    };
    for (const Case& c : std::vector<Case>{{Define::DB_STATUS_ID_HP_RATE, Decimal::Parse("0.3"), 160, 0},
                                           {Define::DB_STATUS_ID_MP_RATE, Decimal::Parse("0.1"), 0, 59},
                                           {Define::DB_STATUS_ID_HP, Decimal::Parse("45.9"), 45, 0},
                                           {Define::DB_STATUS_ID_MP, Decimal::Parse("20"), 0, 20},
                                           {253, Decimal::Parse("0.5"), 0, 0}}) {
        EXPECT_EQ(BattleCtr::HealAmounts(c.specKind, c.value, status), std::make_pair(c.hp, c.mp))
            << c.specKind;
    }
}

TEST_F(BattleSceneTest, StartOrderChargesTheFirstFightAfterSixTenthsOfASecond) {
    BattleCtr::SetStage(Stage(1));
    Equip(SkillChip(1, 1, 1));
    Insert(ItemChip(1, 2));
    BattleCtr& ctr = EnterBattle();
    EXPECT_EQ(ExceptionCount(), 0);
    // Stamina rule picked: not infinite for a fresh player; nothing charged before the first fight.
    EXPECT_FALSE(ctr.IsStaminaInfinity());
    EXPECT_EQ(Game().stamina, 500);
    EXPECT_FALSE(ctr.IsTicking());
    // Buttons from the chips: the skill in slot 1, the item in slot 2.
    EXPECT_TRUE(ctr.GetSkillButtons()[0]->IsIconShown());
    EXPECT_FALSE(ctr.GetSkillButtons()[1]->IsIconShown());
    EXPECT_TRUE(ctr.GetItemButtons()[1]->IsIconShown());
    // No member: the party stands at x 212 and every member view is hidden.
    EXPECT_FLOAT_EQ(ctr.GetPartyActorController().Rect().GetAnchoredPosition().x, 212.0f);
    for (MemberActorController* member : ctr.GetMemberActorControllers())
        EXPECT_FALSE(member->GetGameObject().IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_FALSE(ctr.IsTicking());
    EXPECT_TRUE(ctr.GetSkillButtons()[0]->IsThrough());
    RunSeconds(0.2f);
    EXPECT_TRUE(ctr.IsTicking());
    EXPECT_EQ(Game().stamina, 499);
    EXPECT_EQ(StoredGame().stamina, 499);
    EXPECT_FALSE(ctr.GetSkillButtons()[0]->IsThrough());
    EXPECT_EQ(UiHarness::ReadText(*ctr.GetStageLabel()->GetGameObject().GetParent()),
              BattleCtr::StageLabel(ctr.GetState()->GetStageName(), 1, 1, ctr.GetBossFloor()));
}

TEST_F(BattleSceneTest, EquippedMembersAreBoundAndThePartyKeepsItsPlace) {
    BattleCtr::SetStage(Stage(1));
    Insert(Member(1, 1, 2));
    BattleCtr& ctr = EnterBattle();
    EXPECT_EQ(ExceptionCount(), 0);
    EXPECT_FLOAT_EQ(ctr.GetPartyActorController().Rect().GetAnchoredPosition().x, 0.0f);
    const auto& members = ctr.GetMemberActorControllers();
    EXPECT_FALSE(members[0]->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(members[1]->GetGameObject().IsActiveSelf());
    EXPECT_NE(members[1]->GetStatusManager(), nullptr);
    EXPECT_FALSE(members[2]->GetGameObject().IsActiveSelf());
    Shoot("battle_scene_start");
}

} // namespace
} // namespace battlescenetest
