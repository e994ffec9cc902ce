/*
 * Checks the rank-up dialog with a seeded sword one rank below the top, and with a skill chip and
 * a fighter for the option button. Show() builds the dialog and also selects the first row, so a
 * test starts with an item ready. The tests that rank up push one roll to mScript, tap, and
 * compare the stored rank and stock without stepping a frame, because the step finishes within the
 * tap. What a step costs has to be read through NextNeed() before the tap, as the item's rank
 * changes with it.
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
#include "menu/powerup/RankUpDialogBuilder.h"
#include "menu/powerup/RankUpDialogController.h"
#include "model/growth/GetInfoAboutRankUpEquipItem.h"
#include "model/growth/GetInfoAboutRankUpMember.h"
#include "model/growth/GetInfoAboutRankUpSkillChip.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/SkillChipDataAdapter.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

constexpr int RANK_STONE = 1; // the rank-up item
constexpr int64_t STONES = 1000;

// One unworn sword (id 1) at rank 2, a skill chip and a fighter, listed by the shipped rank-up
// dialog.
class RankUpDialogTest : public MenuFixture {
protected:
    void SeedOwned(SqliteDatabase& db) override {
        EquipItemTransactionData sword;
        sword.id = 1;
        sword.itemId = SWORD;
        // Rank 2 is one below the top rank of 3, so one success reaches the end, while a failure
        // has a visible drop to 0.
        sword.rank = 2;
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
        // Rank-ups from rank 2 are dear.
        SetStock(RANK_STONE, STONES);
        for (int element : {101, 102, 104, 105, 106})
            SetStock(element, 10000000);
    }

    RankUpDialogController& Show(MenuDialogKind kind = MenuDialogKind::EQUIP) {
        // Static because the adapter receives a bare pointer and the dialog still uses the rule
        // after this method has returned.
        static const GetInfoAboutRankUpEquipItem sEquipRule;
        static const GetInfoAboutRankUpSkillChip sChipRule;
        static const GetInfoAboutRankUpMember sMemberRule;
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
        RankUpDialogBuilder builder;
        builder.SetTitle("ランクアップ装備");
        builder.SetKind(kind);
        builder.SetDataAdapter(adapter);
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        mDialog->GetLayout(0).OnClickTableViewItem(0);
        StepFrames(1);
        return *mDialog;
    }

    engine::GameObject& Object(const std::string& path) {
        return *Canvas().Find("RankUpDialog/Panel/" + path);
    }
    engine::Button& PowerUpButton() {
        return *Object("ButtonPanel/PowerUpButton").GetComponent<engine::Button>();
    }
    std::string TextOf(const std::string& path) {
        return Object(path).GetComponent<engine::Text>()->GetText();
    }
    std::string ToastText() {
        engine::GameObject* toast = mDialog->GetGameObject().Find("Toast");
        return toast == nullptr ? std::string()
                                : toast->Find("Text")->GetComponent<engine::Text>()->GetText();
    }
    static int StoredRank() {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT rank FROM EquipItemTransaction WHERE id = 1;", {});
        return DbColumn::GetIntValue(table[0], "rank");
    }
    // The stock the selected item's next step needs, before the tap.
    std::vector<IdAndNumPair> NextNeed() {
        // Returns a copy, so the amounts stay those of the step about to be made even when the tap
        // changes the item.
        return *mDialog->GetSelectedItemData().NextInfo()->GetNeedMaterialList();
    }

    RankUpDialogController* mDialog = nullptr;
};

// A failed rank-up does more than waste the materials: the rank falls from 2 all the way to 0, and
// not to 1.
TEST_F(RankUpDialogTest, AFailureDropsTheRankToZeroAndSpendsTheMaterials) {
    Show();
    const std::vector<IdAndNumPair> need = NextNeed();
    std::vector<int64_t> before;
    for (const IdAndNumPair& pair : need)
        before.push_back(StoredNum(pair.mId));
    mScript->Push(9999);
    PowerUpButton().OnClick().Invoke();
    EXPECT_EQ(StoredRank(), 0);
    for (std::size_t i = 0; i < need.size(); ++i)
        EXPECT_EQ(StoredNum(need[i].mId), before[i] - need[i].mNum) << need[i].mId;
    EXPECT_EQ(ToastText(), "失敗しちゃった……");
    EXPECT_EQ(mDialog->GetSelectedItemData().RareRank(), 0);
    EXPECT_EQ(TextOf("SpecialItemNum"), std::to_string(StoredNum(RANK_STONE)));
    // Makes sure the rank-up item was part of the cost. The check above only compares the counter
    // with the stored number, and would hold even with nothing spent.
    EXPECT_LT(StoredNum(RANK_STONE), STONES);
}

TEST_F(RankUpDialogTest, ASuccessToTheTopRankLeavesNoStep) {
    Show();
    // Checked before the step as well, so that the dashes afterwards prove a change: at rank 3
    // there is no next step and thus no chance to show.
    EXPECT_NE(TextOf("ButtonPanel/PowerUpButton/MiniText"), "成功率 ---%");
    mScript->Push(0);
    PowerUpButton().OnClick().Invoke();
    EXPECT_EQ(StoredRank(), 3);
    EXPECT_EQ(ToastText(), "成功したよ！");
    EXPECT_EQ(TextOf("ButtonPanel/PowerUpButton/MiniText"), "成功率 ---%");
    EXPECT_FALSE(PowerUpButton().IsInteractable());
    // A tap at the top rank draws nothing.
    mDialog->OnClickPowerUpButton();
    // The one roll was taken by the first tap, so the second tap must return before it comes to a
    // draw.
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(RankUpDialogTest, ARefusedRankWriteLeavesTheStockUnspent) {
    Show();
    for (const char* event : {"INSERT", "UPDATE"})
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(std::string("CREATE TRIGGER refuse") + event +
                                                        " BEFORE " + event +
                                                        " ON EquipItemTransaction BEGIN SELECT RAISE(ABORT, "
                                                        "'refused'); END;");
    // A failing roll still has something to save, the drop to rank 0, so the triggers refuse this
    // step too. With that write refused, rank 2 and all 1000 stones must remain, in the table and
    // in the count GetStockNum() gives.
    mScript->Push(9999);
    EXPECT_ANY_THROW(mDialog->OnClickPowerUpButton());
    EXPECT_EQ(StoredRank(), 2);
    EXPECT_EQ(StoredNum(RANK_STONE), STONES);
    EXPECT_EQ(BaseData::GetStockNum(RANK_STONE), STONES);
}

TEST_F(RankUpDialogTest, OptionButtonFollowsTheKind) {
    struct Case {
        MenuDialogKind kind;
        const char* caption; // nullptr: no option button
        const char* opens;
    };
    // The skill chip has no option button, so its texts are null and must not be used: the caption
    // doubles as the test for whether to press anything. EQUIP and MEMBER open a different dialog
    // each.
    for (const Case& c : std::vector<Case>{{MenuDialogKind::EQUIP, "補正値", "EquipDetailDialog"},
                                           {MenuDialogKind::MEMBER, "スキル", "MemberSkillDialog"},
                                           {MenuDialogKind::SKILL_CHIP, nullptr, nullptr}}) {
        Show(c.kind);
        EXPECT_EQ(Object("OptionButton").IsActiveSelf(), c.caption != nullptr);
        if (c.caption != nullptr) {
            EXPECT_EQ(TextOf("OptionButton/Text"), c.caption);
            Object("OptionButton").GetComponent<engine::Button>()->OnClick().Invoke();
            StepFrames(1);
            EXPECT_NE(mDialog->GetGameObject().Find(c.opens), nullptr) << c.opens;
        }
        // Closed before the next kind opens, as Object() finds things by path and the dialogs
        // share the name RankUpDialog.
        mDialog->Dismiss();
        StepFrames(1);
    }
}

// Takes a screenshot for a person to look at; the check made here is that no exception was
// counted.
TEST_F(RankUpDialogTest, Look) {
    Show();
    StepFrames(10);
    Screenshot("RankUpDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
