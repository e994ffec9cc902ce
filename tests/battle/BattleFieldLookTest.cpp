/*
 * Stages four moments of a battle and saves a picture of each. SetUp builds a field of views and
 * buttons and binds fighters to the views; each test then changes the fighters, calls the views'
 * reactions, steps a few frames so that the effects are caught midway, checks a count and takes
 * the shot. Fighter and view are driven separately: changing a fighter's HP and showing the damage
 * number are two calls. The fixture owns the fighters and the views get raw pointers to them, so
 * the field is torn down first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/drop/DropAnimation.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/MemberActorController.h"
#include "battle/views/PartyActorController.h"
#include "battle/views/StatePanelController.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/ResourceManager.h"
#include "model/combat/StatusManager.h"
#include "tests/battle/BattleFixture.h"

namespace {

// A fighter showing one of the game's sprites.
class SpriteFighter : public combattest::TestFighter {
public:
    // The sprite is chosen by the caller, so one class serves for the party, the enemy and the
    // members. The side tells the base class whom the fighter stands for.
    SpriteFighter(ResourceManager::SpritePtr sprite, Referee::ActorId side)
        : TestFighter(side), mSprite(std::move(sprite)) {}
    std::shared_ptr<const engine::Sprite> GetCharaImage() override { return mSprite; }

private:
    ResourceManager::SpritePtr mSprite;
};

// A battle field laid out from the battle templates at 720 x 1280 with scripted fighters: the
// screenshots under build/screenshots/ are for a person to look at; the checks only make sure the
// moment shown is the one asked for.
class BattleFieldLook : public battletest::BattleFixture {
protected:
    // The base SetUp runs first because it provides the field that everything below is attached
    // to. The views are placed before the fighters are bound, with one frame stepped in between.
    void SetUp() override {
        BattleFixture::SetUp();
        engine::Random::UseDefaultSource();
        auto& sky = engine::GameObject::Create("Sky", mField);
        // Anchors at opposite corners with a size delta of 0 make the sky as large as the field.
        // The ground below stretches only in width and keeps a height of 760 from the bottom edge.
        sky.Rect().SetAnchorMin({0, 0});
        sky.Rect().SetAnchorMax({1, 1});
        sky.Rect().SetSizeDelta({0, 0});
        sky.AddComponent<engine::Image>().SetColor({0.16f, 0.19f, 0.30f, 1});
        auto& ground = engine::GameObject::Create("Ground", mField);
        ground.Rect().SetAnchorMin({0, 0});
        ground.Rect().SetAnchorMax({1, 0});
        ground.Rect().SetPivot({0.5f, 0});
        ground.Rect().SetSizeDelta({0, 760});
        ground.AddComponent<engine::Image>().SetColor({0.22f, 0.27f, 0.22f, 1});

        mEnemy = &Place<EnemyActorController>("EnemyView");
        mEnemy->Rect().SetAnchoredPosition({0, 230});
        mEnemy->Rect().SetPivot({0.5f, 0});
        // The members stand 160 apart, and the party at x 200 closes the row to their right.
        const std::vector<float> memberX{-240, -80, 80};
        for (std::size_t i = 0; i < memberX.size(); ++i) {
            auto& member = Place<MemberActorController>("MemberView");
            member.Rect().SetAnchoredPosition({memberX[i], -50});
            mMembers.push_back(&member);
        }
        mParty = &Place<PartyActorController>("PartyView");
        mParty->Rect().SetAnchoredPosition({200, -240});
        for (int row = 0; row < 2; ++row) {
            for (int i = 0; i < 6; ++i) {
                // The two branches have different pointer types, so one is cast to the common base
                // and the other converts to it by itself.
                CooltimeButtonController* button =
                    row == 0
                        ? static_cast<CooltimeButtonController*>(&Place<SkillButtonController>("SkillButton"))
                        : &Place<ItemButtonController>("ItemButton");
                // Six buttons 118 apart run from x -295 to 295, centred on the field. The second
                // row lies 120 lower, at y -565.
                button->Rect().SetAnchoredPosition(
                    {-295.0f + 118.0f * static_cast<float>(i), -445.0f - 120.0f * row});
                mButtons.push_back(button);
            }
        }
        Step();

        mPartyFighter = std::make_unique<SpriteFighter>(ResourceManager::GetCharacterBattleIcon(),
                                                        Referee::ActorId::Party);
        mPartyFighter->Base(combattest::Plain(1200)).SetStatus(true);
        mEnemyFighter =
            std::make_unique<SpriteFighter>(ResourceManager::GetEnemyIcon(101), Referee::ActorId::Enemy);
        mEnemyFighter->Base(combattest::Plain(3000)).SetStatus(true);
        mParty->SetBattleStatus(mPartyFighter.get());
        mEnemy->SetName("Lv.12 ゴブリン");
        mEnemy->SetBattleStatus(mEnemyFighter.get(), false);
        for (std::size_t i = 0; i < mMembers.size(); ++i) {
            mMemberFighters.push_back(std::make_unique<SpriteFighter>(
                ResourceManager::GetMemberIcon(1 + static_cast<int>(i)), Referee::ActorId::Party));
            mMemberFighters.back()->Base(combattest::Plain(500)).SetStatus(true);
            mMembers[i]->SetBattleStatus(mMemberFighters.back().get());
        }
        // The buttons were added row by row, so 0 to 5 are skills and 6 to 11 items, and both rows
        // use icons 1 to 6. The callback is empty: a click plays the button's own reaction and
        // triggers nothing in a battle.
        for (std::size_t i = 0; i < mButtons.size(); ++i) {
            auto icon = i < 6 ? ResourceManager::GetSkillChipIcon(1 + static_cast<int>(i))
                              : ResourceManager::GetItemChipIcon(1 + static_cast<int>(i) - 6);
            mButtons[i]->SetButton(icon, 2.0f, i % 3 == 0, [] {});
            mButtons[i]->SetThrough(false);
        }
        StepFrames(20);
    }

    // The extra step lets the destruction take effect while the fighters still exist; they are
    // freed with the fixture, after TearDown has returned.
    void TearDown() override {
        // The views go with the scene before their fighters.
        engine::Destroy(*mField);
        Step();
        BattleFixture::TearDown();
    }

    // The folder is created on demand, and it is no error if it is already there.
    void Shoot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
    }

    EnemyActorController* mEnemy = nullptr;
    PartyActorController* mParty = nullptr;
    std::vector<MemberActorController*> mMembers;
    std::vector<CooltimeButtonController*> mButtons;
    std::unique_ptr<SpriteFighter> mPartyFighter;
    std::unique_ptr<SpriteFighter> mEnemyFighter;
    std::vector<std::unique_ptr<SpriteFighter>> mMemberFighters;
};

TEST_F(BattleFieldLook, AnAttack) {
    mParty->AnimationAttack();
    mMembers[1]->AnimationAttack();
    mEnemyFighter->DamageHp(640);
    mEnemy->OnDamageHp(2, 640, false, DamageReason::ATTACK);
    mButtons[1]->OnClick();
    StepFrames(5);
    // The second hit comes five frames after the first and goes to the view alone. Four frames
    // later both numbers must still be up, which gives the count of 2.
    mEnemy->OnDamageHp(5, 212, false, DamageReason::SKILL);
    StepFrames(4);
    EXPECT_EQ(Shown(mEnemy->GetGameObject(), "NormalDamageToast").size(), 2u);
    Shoot("battle_attack");
}

TEST_F(BattleFieldLook, ACritical) {
    mEnemyFighter->DamageHp(1480);
    // The true flag marks the hit as critical and selects the other toast. The party's hit and its
    // avoid are shown in the same moment but are not part of the count.
    mEnemy->OnDamageHp(8, 1480, true, DamageReason::ATTACK);
    mParty->OnDamageHp(1, 35, false, DamageReason::ATTACK);
    mParty->OnAvoid();
    StepFrames(8);
    EXPECT_EQ(Shown(mEnemy->GetGameObject(), "CriticalDamageToast").size(), 1u);
    Shoot("battle_critical");
}

TEST_F(BattleFieldLook, AHeal) {
    // The damage comes first so that the heal has room to show: from 1200 down to 600, then up to
    // 840.
    mPartyFighter->DamageHp(600);
    mPartyFighter->HealHp(240);
    mParty->OnHealHp(240, HealReason::SKILL);
    mParty->OnHealMp(30, HealReason::SKILL);
    mButtons[7]->OnClick();
    StepFrames(6);
    // HP and MP are both healed, yet one HealToast is expected, so the MP heal does not count
    // under that name.
    EXPECT_EQ(Shown(mParty->GetGameObject(), "HealToast").size(), 1u);
    Shoot("battle_heal");
}

TEST_F(BattleFieldLook, AStateAddedAndADrop) {
    mPartyFighter->AddBuff(State(*mPartyFighter, 2, 30), AddStateReason::ATTACK);
    mPartyFighter->AddBuff(State(*mPartyFighter, STATE_HP_BUFF, 60), AddStateReason::SKILL);
    mEnemyFighter->AddBuff(State(*mEnemyFighter, 4, 20), AddStateReason::SKILL);
    // The three drops stand side by side at x -60, 0 and 60. Kinds 0 and 1 use the item icons 101
    // and 102, and kind 2 uses an equipment icon.
    for (int kind = 0; kind < 3; ++kind) {
        DropAnimation& drop = Place<DropAnimation>("DropIcon");
        drop.Rect().SetAnchoredPosition({-60.0f + 60.0f * kind, 180});
        drop.SetImage(kind == 2 ? ResourceManager::GetEquipItemIcon(1001)
                                : ResourceManager::GetOtherItemIcon(101 + kind),
                      kind);
    }
    StepFrames(8);
    // The party's panel shows its own two states; the one given to the enemy must not appear
    // there.
    EXPECT_EQ(mParty->GetStatePanel()->GetCellCount(), 2);
    Shoot("battle_state");
}

} // namespace
