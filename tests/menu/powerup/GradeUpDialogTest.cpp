/*
 * Tests the dialog that raises the grade of a base item by consuming a second item of the same
 * kind. A test calls Show, picks the base with ChooseBase, picks a partner with the auto button or
 * the second picker, may choose a special item, queues a roll and presses the power-up button. The
 * roll sets how much grade value is gained. Deleting the partner closes the gap in the ids, so the
 * base may be stored under another id afterwards, and the tests follow it there. The rest covers
 * refusals, locked items and a failed deletion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/powerup/GradeUpDialogBuilder.h"
#include "menu/powerup/GradeUpDialogController.h"
#include "menu/powerup/OneKindItemSelectDialogController.h"
#include "menu/powerup/SelectItemDialogController.h"
#include "model/combat/CharaStatus.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/items/FixedEquipItemDataAdapter.h"
#include "model/items/ItemChipDataAdapter.h"
#include "model/items/MemberDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

constexpr int SUPER = 4;
constexpr int HYPER = 5;

// Four swords and an armour: 1 armour, 2 sword worn, 3 sword in no slot, 4 sword locked, 5 sword
// (the base, the highest id, so closing up the ids after a deletion moves it). The real character
// status hears the adapters.
class GradeUpDialogTest : public MenuFixture {
protected:
    // The dialog works on these rows. Their ids, the slot of sword 2 and the lock on sword 4
    // decide which partner the auto button takes, so a change here shifts the ids expected in the
    // tests.
    void SeedOwned(SqliteDatabase& db) override {
        InsertEquip(db, 1, ARMOUR, 999, "2026-01-01 00:00:01.000");
        InsertEquip(db, 2, SWORD, 1, "2026-01-01 00:00:02.000");
        InsertEquip(db, 3, SWORD, 999, "2026-01-01 00:00:03.000");
        InsertEquip(db, 4, SWORD, 999, "2026-01-01 00:00:04.000");
        InsertEquip(db, 5, SWORD, 999, "2026-01-01 00:00:05.000");
        Exec(db, "UPDATE EquipItemTransaction SET lockFlg = 1 WHERE id = 4;");
        std::vector<ExpandableItemMasterData> masters;
        for (int id : {SUPER, HYPER}) {
            ExpandableItemMasterData master;
            master.id = id;
            master.nameId = 1010;
            master.descriptionId = 1010;
            master.kind = 1;
            masters.push_back(master);
        }
        Insert(db, masters);
        // None of the super item and two of the hyper item, so one test can cover both the refusal
        // and the spending.
        Insert(db, std::vector<ExpandableItemTransactionData>{{SUPER, 0}, {HYPER, 2}});
    }

    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        // The sink is cleared and then the real character status is set up. IsSwordWorn reads that
        // status, so it must be in place before a test puts on or takes off equipment.
        ItemStatusNotice::SetSink(nullptr);
        CharaStatusHolder::Init();
    }

    // Opens with neither base nor partner chosen; ChooseBase has to follow before a partner can be
    // picked.
    GradeUpDialogController& Show() {
        GradeUpDialogBuilder builder;
        builder.SetTitle("グレードアップ（装備）");
        builder.SetDataAdapter(std::make_shared<EquipItemDataAdapter>());
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        return *mDialog;
    }

    template <class Picker>
    Picker& OpenedPicker(const char* name) {
        // The picker is looked up below the dialog's own object, one frame after the click that
        // opens it. A function that returns a value cannot use ASSERT, so EXPECT_NE puts the
        // missing name in the report.
        StepFrames(1);
        engine::GameObject* object = mDialog->GetGameObject().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<Picker>();
    }
    // Shows the row of item `id` in the picker; false when it is not listed.
    template <class Picker>
    static bool ShowRow(Picker& picker, int id) {
        // The position in the item list is also the table row to click, so both have to keep the
        // same order.
        const auto& items = picker.GetItemDataList();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i]->ItemId() == id) {
                picker.GetLayout(0).OnClickTableViewItem(static_cast<int>(i));
                return true;
            }
        }
        return false;
    }
    // Both pickers keep the button at the same path, so taking any Component is enough to serve
    // the two.
    static engine::Button& SelectButton(engine::Component& picker) {
        return *picker.GetGameObject().Find("Panel/ButtonPanel/SelectButton")->GetComponent<engine::Button>();
    }

    // Picks the base item through the item picker.
    void ChooseBase(int id) {
        // Goes through the picker like a player, with a frame at the end so the dialog can take
        // over the choice. A failed ASSERT here leaves this helper but not the calling test.
        mDialog->OnClickChangeButton1();
        auto& picker = OpenedPicker<SelectItemDialogController>("SelectItemDialog");
        ASSERT_TRUE(ShowRow(picker, id)) << id;
        SelectButton(picker).OnClick().Invoke();
        StepFrames(1);
    }

    engine::Button& Button(const std::string& path) {
        return *Canvas().Find("GradeUpDialog/Panel/" + path)->GetComponent<engine::Button>();
    }
    std::string TextOf(const std::string& path) {
        return Canvas().Find("GradeUpDialog/Panel/" + path)->GetComponent<engine::Text>()->GetText();
    }
    std::string ToastText() {
        engine::GameObject* toast = mDialog->GetGameObject().Find("Toast");
        return toast == nullptr ? std::string()
                                : toast->Find("Text")->GetComponent<engine::Text>()->GetText();
    }
    // Sorted by id and limited to swords, so a test can compare the whole list and need not
    // mention the armour.
    static std::vector<int> StoredSwordIds() {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT id FROM EquipItemTransaction WHERE itemId = ? ORDER BY id;", {SWORD});
        std::vector<int> ids;
        for (const DataRow& row : table.Rows())
            ids.push_back(DbColumn::GetIntValue(row, "id"));
        return ids;
    }
    static std::pair<int, int> StoredGrade(int id) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT grade, gradeValue FROM EquipItemTransaction WHERE id = ?;", {id});
        // A missing row gives -1, -1, which cannot be mistaken for the 0, 0 of an item not yet
        // raised.
        if (table.RowCount() == 0) return {-1, -1};
        return {DbColumn::GetIntValue(table[0], "grade"), DbColumn::GetIntValue(table[0], "gradeValue")};
    }
    // Asks the character status, not the database, whether slot 1 is filled; sword 2 is the one
    // seeded there.
    static bool IsSwordWorn() { return CharaStatusHolder::GetActor().GetStructEquipItem(1).has_value(); }

    GradeUpDialogController* mDialog = nullptr;
};

TEST_F(GradeUpDialogTest, GainForEachRollOfEachRow) {
    // The rolls sit on both sides of each limit in the middle row: 4 and 5, 14 and 15, 29 and 30,
    // 49 and 50. The rows stand for no special item, super and hyper; a roll of 49 gives 3, 4 and
    // 5 in turn.
    const std::vector<int> rolls = {0, 4, 5, 14, 15, 29, 30, 49, 50, 99};
    const std::vector<std::vector<int>> gains = {
        {1, 1, 1, 1, 1, 2, 2, 3, 3, 5}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}};
    for (int row = 0; row < 3; ++row)
        for (std::size_t i = 0; i < rolls.size(); ++i)
            EXPECT_EQ(GradeUpDialogController::GradeValueGain(row, rolls[i]), gains[row][i])
                << "row " << row << " r " << rolls[i];
}

TEST_F(GradeUpDialogTest, KindFollowsTheAdaptersClass) {
    struct Case {
        std::shared_ptr<BaseDataAdapter> adapter;
        MenuDialogKind kind;
    };
    // The kind comes from the adapter alone. The adapter fixed to one item counts as equipment
    // like the general one, and item chips, which have no grade up, give NOTHING.
    for (const Case& c :
         std::vector<Case>{{std::make_shared<EquipItemDataAdapter>(), MenuDialogKind::EQUIP},
                           {std::make_shared<FixedEquipItemDataAdapter>(SWORD), MenuDialogKind::EQUIP},
                           {std::make_shared<SkillChipDataAdapter>(), MenuDialogKind::SKILL_CHIP},
                           {std::make_shared<MemberDataAdapter>(), MenuDialogKind::MEMBER},
                           {std::make_shared<ItemChipDataAdapter>(), MenuDialogKind::NOTHING}}) {
        GradeUpDialogBuilder builder;
        builder.SetDataAdapter(c.adapter);
        GradeUpDialogController& dialog = builder.Show(Canvas());
        EXPECT_EQ(dialog.GetKind(), c.kind);
        dialog.Dismiss();
        StepFrames(1);
    }
    // With no partner listing for item chips, asking for one must throw and not hand back an
    // adapter.
    EXPECT_ANY_THROW(GradeUpDialogController::GetFixedDataAdapter(MenuDialogKind::ITEM_CHIP, 1));
}

TEST_F(GradeUpDialogTest, GradeUpConsumesThePartnerAndTheBaseKeepsItsNewId) {
    Show();
    // With no base there is nothing to match a partner against, so the auto button is off as well.
    EXPECT_FALSE(Button("ButtonPanel/PowerUpButton").IsInteractable());
    EXPECT_FALSE(Button("ItemPanel2/AutoButton").IsInteractable());
    ChooseBase(5);
    ASSERT_NE(mDialog->GetSelectedItem1(), nullptr);
    EXPECT_TRUE(Button("ItemPanel2/AutoButton").IsInteractable());
    // The worn sword comes first in the listing, the locked one is skipped: the one in no slot.
    mDialog->OnClickAutoButton();
    ASSERT_NE(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_EQ(mDialog->GetSelectedItem2()->ItemId(), 3);
    EXPECT_TRUE(Button("ButtonPanel/PowerUpButton").IsInteractable());

    mScript->Push(49); // +3 on the plain row
    ClearSounds();
    // Clicked after the roll is queued, because the click reads it.
    Button("ButtonPanel/PowerUpButton").OnClick().Invoke();
    // 3 is gone and 5 moved into its place.
    EXPECT_EQ(StoredSwordIds(), (std::vector<int>{2, 3, 4}));
    // The grade rises by one and the grade value by the rolled 3, read under id 3, where the base
    // now is.
    EXPECT_EQ(StoredGrade(3), std::make_pair(1, 3));
    // The dialog has to follow the move too. If it kept id 5, the next grade up would work on a
    // row that is gone.
    EXPECT_EQ(mDialog->GetSelectedItem1()->ItemId(), 3);
    EXPECT_EQ(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_FALSE(Button("ButtonPanel/PowerUpButton").IsInteractable());
    EXPECT_EQ(ToastText(), "+3 増加しました");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_success"}));
    // Consuming sword 3 must not disturb sword 2, which is still worn.
    EXPECT_TRUE(IsSwordWorn());

    // Only the worn sword is left unlocked: it is taken off, then consumed.
    mDialog->OnClickAutoButton();
    ASSERT_NE(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_EQ(mDialog->GetSelectedItem2()->ItemId(), 2);
    // A roll of 0 gives 1 on the plain row, so the value goes from 3 to 4 below.
    mScript->Push(0);
    Button("ButtonPanel/PowerUpButton").OnClick().Invoke();
    EXPECT_FALSE(IsSwordWorn());
    // The locked sword (4) moved into 2; the base stays at 3.
    EXPECT_EQ(StoredSwordIds(), (std::vector<int>{2, 3}));
    EXPECT_EQ(mDialog->GetSelectedItem1()->ItemId(), 3);
    EXPECT_EQ(StoredGrade(3), std::make_pair(2, 4));

    // Nothing unlocked is left.
    StepFrames(70); // the earlier toasts have gone
    ClearSounds();
    mDialog->OnClickAutoButton();
    EXPECT_EQ(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_EQ(ToastText(), "アイテムがありません");
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(GradeUpDialogTest, SpecialItemsAreSpentBeforeTheRollOrRefused) {
    Show();
    ChooseBase(5);
    // No super grade item: nothing changes, nothing is drawn.
    mDialog->GetGameObject()
        .Find("Panel/PercentPanel/Choice2")
        ->GetComponent<engine::Button>()
        ->OnClick()
        .Invoke();
    // The choice counts from zero, so Choice2 is 1, the same index as the middle row of the gain
    // table. There rolls 50 and 99 both give 5, in line with the 50% shown.
    EXPECT_EQ(mDialog->GetUseSpecialItem(), 1);
    EXPECT_EQ(TextOf("PercentPanel/Percent5"), "50%");
    mDialog->OnClickAutoButton();
    Button("ButtonPanel/PowerUpButton").OnClick().Invoke();
    EXPECT_EQ(ToastText(), "スーパーグレードが\nありません");
    EXPECT_EQ(StoredGrade(5), std::make_pair(0, 0));
    EXPECT_EQ(StoredSwordIds().size(), 4u);
    // A refusal keeps the partner, so the same pair can be used for the next attempt.
    EXPECT_NE(mDialog->GetSelectedItem2(), nullptr);

    // The hyper grade item always gives 5 and is spent.
    StepFrames(70);
    mDialog->GetGameObject()
        .Find("Panel/PercentPanel/Choice3")
        ->GetComponent<engine::Button>()
        ->OnClick()
        .Invoke();
    EXPECT_EQ(TextOf("PercentPanel/Percent1"), "0%");
    EXPECT_EQ(TextOf("PercentPanel/ItemNum2"), "2");
    // A roll of 0 would give 1 on the other two rows, so a gain of 5 can come from the hyper row
    // alone.
    mScript->Push(0);
    Button("ButtonPanel/PowerUpButton").OnClick().Invoke();
    // Partner 3 was consumed and base 5 took its id, hence the lookup under 3.
    EXPECT_EQ(StoredGrade(3), std::make_pair(1, 5));
    EXPECT_EQ(StoredNum(HYPER), 1);
    EXPECT_EQ(BaseData::GetStockNum(HYPER), 1);
    EXPECT_EQ(TextOf("PercentPanel/ItemNum2"), "1");
    EXPECT_EQ(ToastText(), "+5 増加しました");
}

TEST_F(GradeUpDialogTest, GradeTenIsRefused) {
    // The grade is set before Show so that the dialog lists the sword at its limit.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "UPDATE EquipItemTransaction SET grade = 10 WHERE id = 5;");
    Show();
    ChooseBase(5);
    mDialog->OnClickAutoButton();
    // No roll is queued, since the refusal has to come before one is drawn and before the partner
    // is consumed.
    Button("ButtonPanel/PowerUpButton").OnClick().Invoke();
    EXPECT_EQ(ToastText(), "これ以上強化できません");
    EXPECT_EQ(StoredSwordIds().size(), 4u);
    EXPECT_EQ(StoredGrade(5), std::make_pair(10, 0));
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(GradeUpDialogTest, ALockedPartnerCannotBePickedAndLockingItThereDropsIt) {
    Show();
    ChooseBase(5);
    mDialog->OnClickChangeButton2();
    auto& picker = OpenedPicker<OneKindItemSelectDialogController>("OneKindItemSelectDialog");
    EXPECT_FALSE(ShowRow(picker, 5)); // the base itself is not offered
    // A locked sword is listed, so that it can be unlocked right there, but it cannot be selected.
    ASSERT_TRUE(ShowRow(picker, 4));
    EXPECT_FALSE(SelectButton(picker).IsInteractable());
    picker.OnClickLockButton(); // unlocked there: selectable at once
    EXPECT_TRUE(SelectButton(picker).IsInteractable());
    SelectButton(picker).OnClick().Invoke();
    StepFrames(1);
    ASSERT_NE(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_EQ(mDialog->GetSelectedItem2()->ItemId(), 4);

    // Locked again in the picker, then the picker is closed: the dialog lets it go.
    mDialog->OnClickChangeButton2();
    auto& again = OpenedPicker<OneKindItemSelectDialogController>("OneKindItemSelectDialog");
    ASSERT_TRUE(ShowRow(again, 4));
    again.OnClickLockButton();
    EXPECT_FALSE(SelectButton(again).IsInteractable());
    // Closing without selecting would normally keep the earlier partner; here it has to go,
    // because it is locked now and must not be consumed.
    again.OnClickCloseButton();
    StepFrames(1);
    EXPECT_EQ(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_FALSE(Button("ButtonPanel/PowerUpButton").IsInteractable());
    // The base is still chosen, so another partner can be picked.
    EXPECT_TRUE(Button("ItemPanel2/ChangeButton").IsInteractable());
}

TEST_F(GradeUpDialogTest, ANewBaseClearsThePartner) {
    Show();
    ChooseBase(5);
    mDialog->OnClickAutoButton();
    ASSERT_NE(mDialog->GetSelectedItem2(), nullptr);
    // Sword 3 was the partner the auto button took. Without the clearing it would be base and
    // partner at once and consume itself.
    ChooseBase(3);
    EXPECT_EQ(mDialog->GetSelectedItem1()->ItemId(), 3);
    EXPECT_EQ(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_FALSE(Button("ButtonPanel/PowerUpButton").IsInteractable());
}

TEST_F(GradeUpDialogTest, ARefusedDeletionLeavesEverythingAsItWas) {
    Show();
    ChooseBase(5);
    mDialog->GetGameObject()
        .Find("Panel/PercentPanel/Choice3")
        ->GetComponent<engine::Button>()
        ->OnClick()
        .Invoke();
    // The worn sword is the partner: it would be taken off first.
    mDialog->OnClickChangeButton2();
    auto& picker = OpenedPicker<OneKindItemSelectDialogController>("OneKindItemSelectDialog");
    ASSERT_TRUE(ShowRow(picker, 2));
    SelectButton(picker).OnClick().Invoke();
    StepFrames(1);
    // The deletion is made to fail, though by then the sword may have been taken off and the hyper
    // item spent. Each of those changes has to be undone.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE DELETE ON EquipItemTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    mScript->Push(0);
    EXPECT_ANY_THROW(mDialog->OnClickPowerUpButton());
    EXPECT_EQ(StoredSwordIds(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(StoredGrade(5), std::make_pair(0, 0));
    EXPECT_EQ(StoredNum(HYPER), 2);
    // The database, the count BaseData reports and the number on screen each have to show 2 again.
    EXPECT_EQ(BaseData::GetStockNum(HYPER), 2);
    EXPECT_EQ(TextOf("PercentPanel/ItemNum2"), "2");
    // The character status has to be back as well, not just the stored rows.
    EXPECT_TRUE(IsSwordWorn());
    ASSERT_NE(mDialog->GetSelectedItem1(), nullptr);
    // The items held by the dialog must match what is stored: the base at grade 0 and the partner
    // in slot 1, ready for another try.
    EXPECT_EQ(mDialog->GetSelectedItem1()->Grade(), 0);
    ASSERT_NE(mDialog->GetSelectedItem2(), nullptr);
    EXPECT_EQ(mDialog->GetSelectedItem2()->SlotId(), 1);
}

TEST_F(GradeUpDialogTest, Look) {
    Show();
    ChooseBase(5);
    mDialog->OnClickAutoButton();
    StepFrames(10);
    Screenshot("GradeUpDialog");
    mDialog->OnClickChangeButton2();
    // Called for its frame and for the check that the picker opened; the returned picker is not
    // needed.
    OpenedPicker<OneKindItemSelectDialogController>("OneKindItemSelectDialog");
    StepFrames(10);
    Screenshot("OneKindItemSelectDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
