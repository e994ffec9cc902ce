/*
 * Drives the level-up dialog as a player would, on a seeded database, and checks stored levels,
 * stock, button states, texts and sounds. Show() builds the dialog for a kind with a matching
 * adapter and rule, SelectFirstRow() picks an item, and the other helpers read widgets by path or
 * rows by SQL. Success depends on rolls pushed to mScript before the tap. A single step has
 * finished when the tap returns, while ten and hundred runs need StepFrames() to reach their end
 * and write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/powerup/LevelUpDialogBuilder.h"
#include "menu/powerup/LevelUpDialogController.h"
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"
#include "model/growth/GetInfoAboutLevelUpMember.h"
#include "model/growth/GetInfoAboutLevelUpSkillChip.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/SkillChipDataAdapter.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

constexpr int FIRE = 101;
constexpr int WATER = 102;
constexpr int STONE = 2;       // the level-up item
constexpr int LIMIT_STONE = 3; // the limit-break item

// One unworn sword (id 1) at level 0, listed by the shipped level-up dialog with the equipment
// level-up rule; a skill chip the player is too low for; a fighter whose skill is the slash.
class LevelUpDialogTest : public MenuFixture {
protected:
    void SeedOwned(SqliteDatabase& db) override {
        EquipItemTransactionData sword;
        sword.id = 1;
        sword.itemId = SWORD;
        sword.optionIds = "0.0.0";
        sword.optionValues = "0.0.0";
        sword.partsId = 999;
        sword.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<EquipItemTransactionData>{sword});
        SkillChipTransactionData chip;
        chip.id = 1;
        chip.chipId = SLASH;
        chip.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<SkillChipTransactionData>{chip});
        MemberTransactionData fighter;
        fighter.id = 1;
        fighter.memberId = FIGHTER;
        fighter.optionIds = "0.0.0";
        fighter.optionValues = "0.0.0";
        fighter.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<MemberTransactionData>{fighter});
    }

    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    // Writes straight to the table, behind the dialog's back. Call it before Show(), as each
    // caller here does, so that the item is read with the new level.
    static void SetSwordLevel(int level) {
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(
            "UPDATE EquipItemTransaction SET level = ? WHERE id = 1;", {level});
    }

    // Opens the dialog for one kind and keeps a pointer to its controller in mDialog. A kind other
    // than SKILL_CHIP or MEMBER falls to the equipment branch. Nothing is selected yet; tests that
    // need an item call SelectFirstRow() next.
    LevelUpDialogController& Show(MenuDialogKind kind = MenuDialogKind::EQUIP) {
        // The adapter is given only the address of its rule and is still in use after this method
        // returns, so the rules are static and outlive it.
        static const GetInfoAboutLevelUpEquipItem sEquipRule;
        static const GetInfoAboutLevelUpSkillChip sChipRule;
        static const GetInfoAboutLevelUpMember sMemberRule;
        std::shared_ptr<BaseDataAdapter> adapter;
        if (kind == MenuDialogKind::SKILL_CHIP) {
            adapter = std::make_shared<SkillChipDataAdapter>();
            adapter->SetIGetInfoAboutPowerUp(&sChipRule);
        } else if (kind == MenuDialogKind::MEMBER) {
            adapter = std::make_shared<MemberDataAdapter>();
            adapter->SetIGetInfoAboutPowerUp(&sMemberRule);
        } else {
            adapter = std::make_shared<EquipItemDataAdapter>();
            adapter->SetIGetInfoAboutPowerUp(&sEquipRule);
        }
        LevelUpDialogBuilder builder;
        builder.SetTitle("レベルアップ装備");
        builder.SetKind(kind);
        builder.SetDataAdapter(adapter);
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        return *mDialog;
    }

    void SelectFirstRow() {
        mDialog->GetLayout(0).OnClickTableViewItem(0);
        StepFrames(1);
    }

    engine::Button& Find(const std::string& path) {
        return *Canvas().Find("LevelUpDialog/Panel/" + path)->GetComponent<engine::Button>();
    }
    engine::Button& PowerUpButton() { return Find("ButtonPanel1/PowerUpButton"); }
    engine::Button& LimitOverButton() { return Find("ButtonPanel2/LimitOverButton"); }
    bool IsPanel1Shown() { return Canvas().Find("LevelUpDialog/Panel/ButtonPanel1")->IsActiveSelf(); }
    bool IsNoTouchShown() { return Canvas().Find("LevelUpDialog/Panel/NoTouchPanel")->IsActiveSelf(); }
    std::string MiniText() {
        return Canvas()
            .Find("LevelUpDialog/Panel/ButtonPanel1/PowerUpButton/MiniText")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    std::string ToastText() {
        engine::GameObject* toast = mDialog->GetGameObject().Find("Toast");
        return toast == nullptr ? std::string()
                                : toast->Find("Text")->GetComponent<engine::Text>()->GetText();
    }
    std::string CounterText() { return mDialog->GetSpecialItemNumText()->GetText(); }

    // The sword's stored level and limit.
    std::pair<int, int> StoredLevel() {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT level, levelLimit FROM EquipItemTransaction WHERE id = 1;", {});
        return {DbColumn::GetIntValue(table[0], "level"), DbColumn::GetIntValue(table[0], "levelLimit")};
    }

    // What the sword's steps from the given levels (limit 0) cost, summed per material.
    std::map<int, int64_t> CostOf(const std::vector<int>& levels) {
        // Works on an adapter and item of its own, apart from the open dialog's. A level may be
        // listed more than once, because a failed step costs its materials and leaves the level as
        // it was: a success, a failure and two successes from level 0 are {0, 1, 1, 2}.
        EquipItemDataAdapter adapter;
        static const GetInfoAboutLevelUpEquipItem sRule;
        adapter.SetIGetInfoAboutPowerUp(&sRule);
        std::vector<std::unique_ptr<BaseData>> items = adapter.GetItemDataList(0);
        std::map<int, int64_t> sum;
        for (int level : levels) {
            // The item has to be moved to the level first, as NextInfo() describes the step from
            // the item's current level. The stored level stays as it is.
            adapter.UpdateItemLevel(*items[0], level, 0);
            for (const IdAndNumPair& pair : *items[0]->NextInfo()->GetNeedMaterialList())
                sum[pair.mId] += pair.mNum;
        }
        return sum;
    }

    LevelUpDialogController* mDialog = nullptr;
};

TEST_F(LevelUpDialogTest, NothingSelectedDisablesEveryPowerUp) {
    Show();
    EXPECT_FALSE(PowerUpButton().IsInteractable());
    EXPECT_FALSE(Find("ButtonPanel1/TenButton").IsInteractable());
    EXPECT_FALSE(Find("ButtonPanel1/HundredButton").IsInteractable());
    EXPECT_FALSE(LimitOverButton().IsInteractable());
    EXPECT_TRUE(IsPanel1Shown());
    EXPECT_EQ(MiniText(), "成功率 ---%");
    EXPECT_FALSE(Canvas().Find("LevelUpDialog/Panel/OptionButton")->IsActiveSelf());
    EXPECT_EQ(CounterText(), "100");
}

TEST_F(LevelUpDialogTest, MiniTextShowsTheChanceOfTheNextLevel) {
    struct Case {
        int level;
        std::string text;
    };
    // The three texts fit 100 - 0.3 * level: level 1 gives 99.7 and level 99 gives 100 - 29.7 =
    // 70.3. Level 99 is also the last one that still shows panel 1.
    for (const Case& c : std::vector<Case>{{0, "成功率 100%"}, {1, "成功率 99.7%"}, {99, "成功率 70.3%"}}) {
        SetSwordLevel(c.level);
        Show();
        SelectFirstRow();
        EXPECT_EQ(MiniText(), c.text) << c.level;
        EXPECT_TRUE(IsPanel1Shown()) << c.level;
        mDialog->Dismiss();
        StepFrames(1);
    }
}

TEST_F(LevelUpDialogTest, OneStepRaisesTheLevelAndSpendsItsMaterialsOnce) {
    Show();
    SelectFirstRow();
    const std::map<int, int64_t> cost = CostOf({0});
    mScript->Push(0);
    ClearSounds();
    PowerUpButton().OnClick().Invoke();
    // No frame is stepped between the tap and these checks: a single step rolls, writes and
    // refreshes the dialog within the click itself.
    EXPECT_EQ(StoredLevel(), std::make_pair(1, 0));
    EXPECT_EQ(StoredNum(FIRE), 100 - cost.at(FIRE));
    EXPECT_EQ(StoredNum(WATER), 100 - cost.at(WATER));
    EXPECT_EQ(StoredNum(STONE), 100 - cost.at(STONE));
    EXPECT_EQ(ToastText(), "+1 レベルアップ！");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_success"}));
    EXPECT_EQ(CounterText(), std::to_string(100 - cost.at(STONE)));
    EXPECT_EQ(MiniText(), "成功率 99.7%");
    EXPECT_EQ(mDialog->GetSelectedItemData().Level(), 1);
}

TEST_F(LevelUpDialogTest, AFailedRollSpendsTheMaterialsAndKeepsTheLevel) {
    // Tests the edge of the roll: a step succeeds only when the roll is below the chance, so 9970
    // against 9970 already fails where 9969 would pass. The level stays at 1, yet the stones are
    // gone.
    SetSwordLevel(1);
    Show();
    SelectFirstRow();
    const std::map<int, int64_t> cost = CostOf({1});
    mScript->Push(9970); // the chance at level 1 is 9970 of 10000
    PowerUpButton().OnClick().Invoke();
    EXPECT_EQ(StoredLevel(), std::make_pair(1, 0));
    EXPECT_EQ(StoredNum(STONE), 100 - cost.at(STONE));
    EXPECT_EQ(ToastText(), "失敗しちゃった……");
}

TEST_F(LevelUpDialogTest, TenRunStopsAtAShortageAndWritesOnceAtTheEnd) {
    SetStock(STONE, 8); // four steps' worth: two stones a step below level 11
    Show();
    SelectFirstRow();
    const std::map<int, int64_t> cost = CostOf({0, 1, 1, 2});
    // One success, one failure and two successes take the sword from 0 to 1, 1, 2 and 3. That is
    // four steps at two stones each, so the 8 stones are used up and the run ends after four of
    // its ten steps.
    mScript->Push(0).Push(9999).Push(0).Push(0);
    Find("ButtonPanel1/TenButton").OnClick().Invoke();
    EXPECT_TRUE(mDialog->IsProcessing());
    EXPECT_TRUE(IsNoTouchShown());
    StepFrames(2);
    // Mid-run nothing is written yet, and another tap is ignored.
    EXPECT_EQ(StoredNum(STONE), 8);
    EXPECT_EQ(StoredLevel(), std::make_pair(0, 0));
    // The handlers are called directly, which goes past the no-touch panel and tries their own
    // guard. A tap let through would start more steps than the four rolls and 8 stones allow for.
    mDialog->OnClickPowerUpButton();
    mDialog->OnClickHundredButton();
    StepFrames(5);
    EXPECT_FALSE(mDialog->IsProcessing());
    EXPECT_FALSE(IsNoTouchShown());
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(StoredLevel(), std::make_pair(3, 0));
    EXPECT_EQ(StoredNum(STONE), 0);
    EXPECT_EQ(StoredNum(FIRE), 100 - cost.at(FIRE));
    EXPECT_EQ(StoredNum(WATER), 100 - cost.at(WATER));
    EXPECT_EQ(ToastText(), "+3 レベルアップ！");
    EXPECT_FALSE(PowerUpButton().IsInteractable());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(LevelUpDialogTest, TenRunOfFailuresSpendsEveryStep) {
    SetSwordLevel(5);
    SetStock(FIRE, 1000);
    SetStock(WATER, 1000);
    Show();
    SelectFirstRow();
    // Round brackets matter here: this is ten entries of level 5, one for each failed step,
    // whereas braces would make a list of 10 and 5.
    const std::map<int, int64_t> cost = CostOf(std::vector<int>(10, 5));
    for (int i = 0; i < 10; ++i)
        mScript->Push(9999);
    Find("ButtonPanel1/TenButton").OnClick().Invoke();
    StepFrames(12);
    EXPECT_FALSE(mDialog->IsProcessing());
    EXPECT_EQ(StoredLevel(), std::make_pair(5, 0));
    EXPECT_EQ(StoredNum(STONE), 100 - cost.at(STONE));
    EXPECT_EQ(StoredNum(FIRE), 1000 - cost.at(FIRE));
    EXPECT_EQ(StoredNum(WATER), 1000 - cost.at(WATER));
    EXPECT_EQ(ToastText(), "失敗しちゃった……");
}

TEST_F(LevelUpDialogTest, HundredRunStopsAtTheMaximumThenLimitOverStartsAgain) {
    SetSwordLevel(99);
    Show();
    SetStock(FIRE, 1000000000);
    SetStock(WATER, 1000000000);
    SetStock(LIMIT_STONE, 9);
    SelectFirstRow();
    // One roll is enough for the hundred run: it lifts 99 to 100, the maximum at limit 0, and the
    // run ends there with 99 steps unused.
    mScript->Push(0);
    Find("ButtonPanel1/HundredButton").OnClick().Invoke();
    StepFrames(3);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(StoredLevel(), std::make_pair(100, 0));
    EXPECT_EQ(ToastText(), "+1 レベルアップ！");
    EXPECT_FALSE(IsPanel1Shown());
    EXPECT_TRUE(LimitOverButton().IsInteractable());
    EXPECT_EQ(CounterText(), "9");

    StepFrames(70); // the first toast has gone
    mScript->Push(0);
    LimitOverButton().OnClick().Invoke();
    // A successful limit break puts the level back to 0 and raises the limit by one, so {100, 0}
    // becomes {0, 1} and panel 1 returns.
    EXPECT_EQ(StoredLevel(), std::make_pair(0, 1));
    EXPECT_LT(StoredNum(LIMIT_STONE), 9);
    EXPECT_EQ(ToastText(), "成功したよ！");
    EXPECT_TRUE(IsPanel1Shown());
}

TEST_F(LevelUpDialogTest, AFailedItemWriteLeavesTheStockUnspent) {
    Show();
    SelectFirstRow();
    // The item's row refuses every write; the stock's rows take theirs.
    for (const char* event : {"INSERT", "UPDATE", "DELETE"})
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(std::string("CREATE TRIGGER refuse") + event +
                                                        " BEFORE " + event +
                                                        " ON EquipItemTransaction BEGIN SELECT RAISE(ABORT, "
                                                        "'refused'); END;");
    mScript->Push(0);
    // A single step saves inside the call, so its exception reaches the test directly. Item and
    // stock have to be saved as one: stock kept without the item would mean materials gone with no
    // level to show for them.
    EXPECT_ANY_THROW(mDialog->OnClickPowerUpButton());
    EXPECT_EQ(StoredLevel(), std::make_pair(0, 0));
    EXPECT_EQ(StoredNum(STONE), 100);
    EXPECT_EQ(StoredNum(FIRE), 100);
    EXPECT_EQ(BaseData::GetStockNum(STONE), 100);

    // The same failure at the end of a run also frees the dialog.
    mDialog->GetLayout(0).OnClickTableViewItem(0);
    // Four stones pay for two steps, so the ten run stops after these two rolls and then tries to
    // save.
    mScript->Push(0).Push(0);
    SetStock(STONE, 4);
    mDialog->OnClickTenButton();
    StepFrames(4);
    EXPECT_FALSE(mDialog->IsProcessing());
    EXPECT_FALSE(IsNoTouchShown());
    // The run saves in a later frame and not inside the handler's call, so its exception is seen
    // through the fixture's count.
    EXPECT_GT(ExceptionCount(), 0);
    EXPECT_EQ(StoredNum(STONE), 4);
    EXPECT_EQ(StoredLevel(), std::make_pair(0, 0));
}

TEST_F(LevelUpDialogTest, ARefusedStockWriteSpendsNothingLater) {
    Show();
    SelectFirstRow();
    // The stock's own write fails: the drawn counts stay marked in the cache, and a later save of
    // the cache must not write them without the level.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE INSERT ON ExpandableItemTransaction BEGIN SELECT RAISE(ABORT, "
        "'refused'); "
        "END;");
    mScript->Push(0);
    EXPECT_ANY_THROW(mDialog->OnClickPowerUpButton());
    MyDatabase::Instance().GetDb()->ExecuteNonQuery("DROP TRIGGER refuse;");
    EXPECT_EQ(BaseData::GetStockNum(STONE), 100);
    // The trigger is dropped first, so this save is free to write whatever is still pending. A
    // leftover from the refused step would show up here as 98 stones, 100 less the two of one
    // step, beside a level of 0.
    Stock().SaveCache();
    EXPECT_EQ(StoredNum(STONE), 100);
    EXPECT_EQ(StoredNum(FIRE), 100);
    EXPECT_EQ(StoredLevel(), std::make_pair(0, 0));
}

TEST_F(LevelUpDialogTest, OptionButtonFollowsTheKind) {
    Show(MenuDialogKind::EQUIP);
    SelectFirstRow();
    engine::GameObject* option = Canvas().Find("LevelUpDialog/Panel/OptionButton");
    EXPECT_TRUE(option->IsActiveSelf());
    EXPECT_EQ(option->Find("Text")->GetComponent<engine::Text>()->GetText(), "補正値");
    option->GetComponent<engine::Button>()->OnClick().Invoke();
    StepFrames(1);
    EXPECT_NE(mDialog->GetGameObject().Find("EquipDetailDialog"), nullptr);
}

TEST_F(LevelUpDialogTest, MemberOptionButtonShowsTheMembersSkill) {
    Show(MenuDialogKind::MEMBER);
    EXPECT_FALSE(Canvas().Find("LevelUpDialog/Panel/OptionButton")->IsActiveSelf());
    SelectFirstRow();
    engine::GameObject* option = Canvas().Find("LevelUpDialog/Panel/OptionButton");
    ASSERT_TRUE(option->IsActiveSelf());
    EXPECT_EQ(option->Find("Text")->GetComponent<engine::Text>()->GetText(), "スキル");
    ClearSounds();
    option->GetComponent<engine::Button>()->OnClick().Invoke();
    StepFrames(1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"sound_button"});
    engine::GameObject* skill = mDialog->GetGameObject().Find("MemberSkillDialog");
    ASSERT_NE(skill, nullptr);
    // The slash of the fixture: its name and its cool time at the member's level.
    EXPECT_EQ(skill->Find("Panel/Specs/Label")->GetComponent<engine::Text>()->GetText(), "斬撃");
    EXPECT_EQ(skill->Find("Panel/Specs/Spec2")->GetComponent<engine::Text>()->GetText(), "クールタイム 3秒");
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(LevelUpDialogTest, SkillChipAboveThePlayersLevelStaysDisabled) {
    SetStock(FIRE, 1000000);
    SetStock(WATER, 1000000);
    SetStock(103, 1000000);
    SetStock(104, 1000000);
    SetStock(105, 1000000);
    SetStock(106, 1000000);
    Show(MenuDialogKind::SKILL_CHIP);
    SelectFirstRow();
    std::vector<bool> flags;
    // The overall answer is no although each flag is true: the flags cover the materials, so the
    // player's level shows up only in the return value.
    EXPECT_FALSE(mDialog->GetSelectedItemData().IsPowerUpEnough(&flags));
    EXPECT_EQ(flags, std::vector<bool>(flags.size(), true));
    EXPECT_FALSE(PowerUpButton().IsInteractable());
    EXPECT_FALSE(Canvas().Find("LevelUpDialog/Panel/OptionButton")->IsActiveSelf());
}

// Renders the dialog for a person to look at, once with a sword and once with a skill chip. Beyond
// the screenshots, the test checks that no exception was counted on the way.
TEST_F(LevelUpDialogTest, Look) {
    SetSwordLevel(12);
    Show();
    SelectFirstRow();
    StepFrames(10);
    Screenshot("LevelUpDialog");
    mDialog->Dismiss();
    StepFrames(1);
    // A skill chip's after-step line joins its effect and its cost.
    Show(MenuDialogKind::SKILL_CHIP);
    SelectFirstRow();
    StepFrames(10);
    Screenshot("LevelUpDialogSkillChip");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
