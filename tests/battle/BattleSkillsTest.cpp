/*
 * Checks the battle's skill and item buttons inside the running battle scene: when a tap counts,
 * what it costs, and when a button cools, is blocked or is rebuilt. Each test stores its chips
 * first, because the buttons are filled from those rows when the battle starts, then enters stage
 * 1. Tests that tap buttons first let the scene run for 0.7 seconds. Buttons and computed actions
 * share their indexes, so a tap on button 0 is checked against the cost in action 0.
 */
#include <gtest/gtest.h>

#include "battle/BattleCtr.h"
#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/views/PartyActorController.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/ui/Button.h"
#include "menu/base/FooterPanel.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/mainmenu/MenuPlayDialogFactory.h"
#include "menu/slotset/SlotSetDialogController.h"
#include "model/items/BaseData.h"
#include "model/combat/EnemyStatus.h"
#include "data/tables/master/AddStateMasterData.h"
#include "data/tables/master/SkillChipMasterData.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "model/combat/BuffInfo.h"
#include "model/combat/CharaStatus.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/menu/layouts/ListedRow.h"

namespace battlescenetest {
namespace {

// Shipped chips: skill 1 attacks, skill 3 attacks twice, skill 8 heals HP; item 1 heals HP for 3 fire.
constexpr int ATTACK_CHIP = 1;
constexpr int DOUBLE_ATTACK_CHIP = 3;
constexpr int HEAL_CHIP = 8;
constexpr int HEAL_ITEM = 1;

// Adds access to the party's status and a way to make abnormal states from the shipped rows.
class BattleSkills : public BattleSceneTest {
protected:
    StatusManager& Party() { return CharaStatusHolder::GetActor(); }

    // The id must exist in the state table, since the lookup is dereferenced unchecked. The caller
    // keeps the returned pointer, because ending the state later means passing the same object to
    // RemoveBuff.
    std::shared_ptr<BuffInfo> StateOf(int id, int seconds) {
        AddStateMasterData row = *MyDatabase::Instance().GetAddStateMasterTable()->SelectFromPrimaryKey(id);
        return std::make_shared<BuffInfo>(BuffStatus{}, row, seconds, &Party());
    }
};

TEST_F(BattleSkills, AnAttackSkillIgnoresTapsBetweenFightsAndAHealWorks) {
    Equip(SkillChip(1, ATTACK_CHIP, 1));
    Equip(SkillChip(2, HEAL_CHIP, 2));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    // Between two fights (after a kill), as the fight's stop leaves them.
    ctr.BattleStop();
    // Taken after the stop, so nothing the fight itself did to the points enters the comparisons
    // below.
    const int mp = Party().GetNowMp();
    const auto& actions = ctr.GetSkillActions();
    ClearSounds();
    // The attack has no target between fights, so its tap must cost nothing and start no
    // cool-down.
    ctr.GetSkillButtons()[0]->OnClick();
    EXPECT_EQ(Party().GetNowMp(), mp);
    EXPECT_FALSE(ctr.GetSkillButtons()[0]->IsCooltime());
    ctr.GetSkillButtons()[1]->OnClick();
    // Only the heal's cost is missing: with 50 points and a heal that costs 8, 42 would be left,
    // whatever the attack costs.
    EXPECT_EQ(Party().GetNowMp(), mp - actions[1].useMp);
    // The heal's sound being the first one also shows that the ignored attack tap before it made
    // none.
    EXPECT_EQ(Sounds().front(), Define::SOUND_HEAL_1);

    ctr.BattleStart();
    ctr.GetSkillButtons()[0]->OnClick();
    // Once the fight runs again the same attack button takes the tap, so both costs have now been
    // paid.
    EXPECT_EQ(Party().GetNowMp(), mp - actions[1].useMp - actions[0].useMp);
    EXPECT_TRUE(ctr.GetSkillButtons()[0]->IsCooltime());
}

TEST_F(BattleSkills, TheFooterSlotButtonOpensTheSlotSetThatAsksTheBattle) {
    // The game's dialogs behind the footer, as the game installs them for every play scene.
    struct GameDialogs {
        // Tying the factory to a local object removes it on every way out of the test, including
        // the early return of a failed ASSERT.
        GameDialogs() { PlayDialogFactory::Set(&MenuPlayDialogFactory::Instance()); }
        ~GameDialogs() { PlayDialogFactory::Set(nullptr); }
    } dialogs;
    GameTransactionTable& game = MyDatabase::Require<GameTransactionTable>();
    game.GetData().tutorialFinishDate = "2026-12-01 09:00:00";
    game.Update();
    Equip(SkillChip(1, ATTACK_CHIP, 1));
    Equip(SkillChip(2, HEAL_CHIP, 2));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    ctr.BattleStop();
    // Starts the heal's cool-down, so that the dialog meets one busy slot and one idle slot. A
    // heal works while the fight is stopped, an attack would not.
    ctr.GetSkillButtons()[1]->OnClick();
    ASSERT_TRUE(ctr.GetSkillButtons()[1]->IsCooltime());
    engine::UiHarness::Tap(*ctr.GetFooterPanel().GetGameObject().Find("SlotButton"));
    StepFrames(2);
    // Looked up under the battle's own view parent, which shows that the dialog opened over the
    // battle and not in another scene.
    auto* dialog = ctr.GetViewParent().GetComponentInChildren<SlotSetDialogController>();
    ASSERT_NE(dialog, nullptr) << "the battle's footer opens the slot set";
    Shoot("battle_slot_set");
    // Selects the chip with this id on the skill tab of its kind.
    const auto select = [&](int id, int tab) {
        engine::UiHarness::Tap(
            *dialog->GetGameObject().Find("Panel/SkillChipLayout/Tabs/TabsSkill/Tab" + std::to_string(tab)));
        StepFrames(1);
        // A failed ASSERT inside a lambda leaves only the lambda, so the test goes on and later
        // checks may fail as a result; the message names the chip to start from.
        ASSERT_TRUE(menutest::ClickListedItem(dialog->GetSelectedLayout(), id))
            << "chip " << id << " on tab " << tab;
        StepFrames(1);
    };
    const auto unset = [&] {
        engine::UiHarness::Tap(*dialog->GetGameObject().Find("Panel/ButtonPanel/SetUnsetButton"));
        StepFrames(1);
    };
    // The cooling heal keeps its slot; the idle attack comes out and its button switches off.
    select(2, 2);
    unset();
    SkillChipTransactionTable& chips = *MyDatabase::Instance().GetSkillChipTransactionTable();
    // The stored row is checked as well as the button, since a refused change must leave both as
    // they were.
    EXPECT_EQ(chips.SelectFromPrimaryKey(2)->slotId, 2);
    EXPECT_TRUE(ctr.GetSkillButtons()[1]->IsIconShown());
    EXPECT_NE(dialog->GetGameObject().Find("Toast"), nullptr) << "the cool-time notice";
    select(1, 1);
    unset();
    // The idle attack shows the other outcome: its row loses the slot and the battle's button
    // follows at once, without the scene being loaded again.
    EXPECT_EQ(chips.SelectFromPrimaryKey(1)->slotId, Define::NO_SLOT);
    EXPECT_FALSE(ctr.GetSkillButtons()[0]->IsIconShown());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(BattleSkills, CustomizationsScaleTheCostTheAttacksAndTheCoolTime) {
    // The three rows hold the same chip and differ only in customizeId: 0, 1 and 4. Action 0 is
    // thus the plain baseline against which the other two are measured.
    Equip(SkillChip(1, DOUBLE_ATTACK_CHIP, 1, 0));
    Equip(SkillChip(2, DOUBLE_ATTACK_CHIP, 2, 1));
    Equip(SkillChip(3, DOUBLE_ATTACK_CHIP, 3, 4));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    const auto& a = ctr.GetSkillActions();
    // Customization 1 doubles the attacks, so a baseline of 2 becomes 4, while the cool time stays
    // the same.
    EXPECT_EQ(a[1].atkNum, 2 * a[0].atkNum);
    // The cost at least doubles; the check leaves room for a result above exactly twice the
    // baseline.
    EXPECT_GE(a[1].useMp, 2 * a[0].useMp);
    EXPECT_FLOAT_EQ(a[1].coolTime, a[0].coolTime);
    EXPECT_EQ(a[2].atkNum, a[0].atkNum);
    EXPECT_EQ(a[2].useMp, a[0].useMp);
    // Customization 4 cuts only the cool time, by a tenth: 10 seconds would become 9. The
    // tolerance absorbs rounding in the computed value.
    EXPECT_NEAR(a[2].coolTime, 0.9f * a[0].coolTime, 0.01f);
    // The button must count down the customized time, not the chip's plain one.
    EXPECT_FLOAT_EQ(ctr.GetSkillButtons()[2]->GetCoolTime(), a[2].coolTime);
}

TEST_F(BattleSkills, SlotsCannotChangeWhileTheirButtonCoolsAndAnEmptiedSlotSwitchesOff) {
    Equip(SkillChip(1, ATTACK_CHIP, 1));
    Equip(SkillChip(2, HEAL_CHIP, 2));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    ctr.BattleStop();
    ctr.GetSkillButtons()[1]->OnClick();
    // The first argument tells the kind of slot and the second is an index from 0. Skill index 1
    // is the cooling heal, so it is locked, while its neighbour and the same index of the other
    // kind stay free.
    EXPECT_FALSE(ctr.IsChangeableSlot(0, 1));
    EXPECT_TRUE(ctr.IsChangeableSlot(0, 0));
    EXPECT_TRUE(ctr.IsChangeableSlot(1, 1));
    // The extra 0.1 seconds carries the clock safely past the end of the cool-down despite the
    // rounding to whole frames.
    RunSeconds(ctr.GetSkillActions()[1].coolTime + 0.1f);
    EXPECT_TRUE(ctr.IsChangeableSlot(0, 1));

    // An empty optional means that the slot was cleared. Only the button changes: the stored row
    // keeps its slot, which is why the attack can still be read by slot 1 further down.
    ctr.OnSkillChanged(0, std::nullopt);
    EXPECT_FALSE(ctr.GetSkillButtons()[0]->IsIconShown());
    // A chip put in between fights takes the fight's state at once: an attack passes taps through.
    SkillChipTransactionData row =
        *MyDatabase::Instance().GetSkillChipTransactionTable()->SelectFromSlotId(2);
    // Changes a local copy only. Slot id 3 goes with index 2 in the call below.
    row.slotId = 3;
    ctr.OnSkillChanged(2, row);
    EXPECT_TRUE(ctr.GetSkillButtons()[2]->IsIconShown());
    // A heal is usable between fights, so its new button takes taps even though the fight is
    // stopped.
    EXPECT_FALSE(ctr.GetSkillButtons()[2]->IsThrough());
    SkillChipTransactionData attack =
        *MyDatabase::Instance().GetSkillChipTransactionTable()->SelectFromSlotId(1);
    ctr.OnSkillChanged(0, attack);
    EXPECT_TRUE(ctr.GetSkillButtons()[0]->IsThrough());
}

TEST_F(BattleSkills, AChipOfAnUnknownKindNeverTakesATapNorSpends) {
    // Starting from a working heal chip leaves the kind as the only meaningful difference, so the
    // refused tap can be put down to it.
    SkillChipMasterData odd = *MyDatabase::Require<SkillChipMasterTable>().SelectFromPrimaryKey(HEAL_CHIP);
    odd.id = 900;
    odd.kind = 7;
    // The master row must be in place before the battle starts and looks up the chip's data.
    Insert(odd);
    Equip(SkillChip(1, 900, 1));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    const int mp = Party().GetNowMp();
    ctr.GetSkillButtons()[0]->OnClick();
    EXPECT_EQ(Party().GetNowMp(), mp);
    EXPECT_FALSE(ctr.GetSkillButtons()[0]->IsCooltime());
    EXPECT_EQ(ExceptionCount(), 0);
    // Exactly one line: building the button and tapping it together must not report the same chip
    // twice.
    EXPECT_EQ(LoggedCount("unknown kind 7"), 1);
}

TEST_F(BattleSkills, AChipInASlotWithoutAButtonIsSkippedWithALogLine) {
    // Slot 7 lies beyond the skill buttons of the scene, so this chip has nowhere to go.
    Equip(SkillChip(1, ATTACK_CHIP, 7));
    Equip(SkillChip(2, HEAL_CHIP, 2));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    // The chip in slot 2 still gets its button, which shows that the skipped one does not stop the
    // rest from being filled.
    EXPECT_TRUE(ctr.GetSkillButtons()[1]->IsIconShown());
    EXPECT_EQ(LoggedCount("skill chip in slot 7 has no button"), 1);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(BattleSkills, AnItemSpendsItsMaterialsAndSwitchesOffWhenShort) {
    Insert(ItemChip(HEAL_ITEM, 1));
    // SetUp has already initialised the holder with no materials, so it must be initialised again
    // after this row for the battle to see the 5 fire.
    Insert(ExpandableItemTransactionData(Define::DB_EX_ITEM_ID_FIRE, 5));
    FooterMaterialHolder::Init();
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    ItemButtonController& button = *ctr.GetItemButtons()[0];
    ASSERT_TRUE(button.IsIconShown());
    EXPECT_TRUE(button.GetButton()->IsInteractable());
    button.OnClick();
    // One use costs 3 of the 5 fire, which leaves 2. That is less than the next use needs, so the
    // button must switch itself off without another tap.
    EXPECT_EQ(FooterMaterialHolder::GetFooterMaterials()[0], 2);
    EXPECT_FALSE(button.GetButton()->IsInteractable());
}

TEST_F(BattleSkills, SilenceCoversTheSkillsAndPanicTheItemsUntilTheyEnd) {
    Equip(SkillChip(1, HEAL_CHIP, 1));
    Insert(ItemChip(HEAL_ITEM, 1));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    // Tapped before the silence arrives, so that a cool-down is already running when the buttons
    // are blocked.
    ctr.GetSkillButtons()[0]->OnClick();
    const auto silence = StateOf(StatusManager::STATE_ID_SILENT, 30);
    const auto panic = StateOf(StatusManager::STATE_ID_PANIC, 30);
    Party().AddBuff(silence, AddStateReason::ATTACK);
    Party().AddBuff(panic, AddStateReason::ATTACK);
    EXPECT_TRUE(ctr.GetSkillBlockPanel()->IsActiveSelf());
    EXPECT_TRUE(ctr.GetItemBlockPanel()->IsActiveSelf());
    // The block covers the whole row of buttons, including those without a chip.
    for (SkillButtonController* b : ctr.GetSkillButtons())
        EXPECT_TRUE(b->IsForceDisable());
    for (ItemButtonController* b : ctr.GetItemButtons())
        EXPECT_TRUE(b->IsForceDisable());
    Shoot("battle_silence_panic");
    Party().RemoveBuff(silence, AddStateReason::TIME);
    Party().SetStatus(false);
    EXPECT_FALSE(ctr.GetSkillBlockPanel()->IsActiveSelf());
    // Only the silence has ended. The panic must keep the items blocked, which shows that the two
    // states are tracked separately.
    EXPECT_TRUE(ctr.GetItemBlockPanel()->IsActiveSelf());
    EXPECT_FALSE(ctr.GetSkillButtons()[0]->IsForceDisable());
    // The cool-down started before the silence goes on.
    EXPECT_TRUE(ctr.GetSkillButtons()[0]->IsCooltime());
    Party().RemoveBuff(panic, AddStateReason::TIME);
    EXPECT_FALSE(ctr.GetItemBlockPanel()->IsActiveSelf());
    EXPECT_FALSE(ctr.GetItemButtons()[0]->IsForceDisable());
}

TEST_F(BattleSkills, StatusChangesRebuildTheButtonsTheyAreComputedFrom) {
    // One changed status value, with a flag for each group of buttons that depends on it and must
    // therefore be rebuilt.
    struct Case {
        const char* what;
        void (*change)(Status&);
        bool skills;
        bool items;
    };
    // The cases cover both groups, each group alone and neither. The last one matters as much as
    // the others: health changes all the time in a fight, and must not cause a rebuild.
    const std::vector<Case> cases{
        {"cool time rate", [](Status& s) { s.cooltimeRate += 0.1f; }, true, true},
        {"mp use rate", [](Status& s) { s.useMpRate += 0.1f; }, true, false},
        {"skill and item effect",
         [](Status& s) {
             s.skillEffectRate += 0.1f;
             s.itemEffectRate += 0.1f;
         },
         true, true},
        {"item effect", [](Status& s) { s.itemEffectRate += 0.1f; }, false, true},
        {"hp only", [](Status& s) { s.hp += 5; }, false, false},
    };
    Equip(SkillChip(1, DOUBLE_ATTACK_CHIP, 1));
    Insert(ItemChip(HEAL_ITEM, 1));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    for (const Case& c : cases) {
        // The stored rows change behind the buttons; only a rebuild shows them.
        Db().ExecuteNonQuery("UPDATE SkillChipTransaction SET customizeId = 1 WHERE id = 1;");
        Db().ExecuteNonQuery("UPDATE ItemChipTransaction SET level = 50 WHERE chipId = 1;");
        // The values from before the change. A rebuild would pick up customization 1, which
        // doubles the attacks, and item level 50, which changes the item's value, so a difference
        // gives the rebuild away.
        const int atkNum = ctr.GetSkillActions()[0].atkNum;
        const Decimal itemValue = ctr.GetItemActions()[0].specValue;
        // A copy of the present status, altered to play the part of the previous one. The
        // controller compares the two, so the party's real status never has to change.
        Status before = Party().GetStatus();
        c.change(before);
        ctr.GetPartyActorController().OnChangedStatus(Party(), before);
        // Comparing the difference with the flag checks both directions: a missing rebuild fails,
        // and so does a needless one.
        EXPECT_EQ(ctr.GetSkillActions()[0].atkNum != atkNum, c.skills) << c.what;
        EXPECT_EQ(ctr.GetItemActions()[0].specValue != itemValue, c.items) << c.what;
        Db().ExecuteNonQuery("UPDATE SkillChipTransaction SET customizeId = 0 WHERE id = 1;");
        Db().ExecuteNonQuery("UPDATE ItemChipTransaction SET level = 1 WHERE chipId = 1;");
        // With the rows restored, both groups are rebuilt by hand, so each case starts from the
        // original actions whether or not the last one rebuilt them.
        ctr.SetAllSkillChipButtons();
        ctr.SetAllItemChipButtons();
    }
}

} // namespace
} // namespace battlescenetest
