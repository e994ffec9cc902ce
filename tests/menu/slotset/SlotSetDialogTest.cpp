
/*
 * Drives the slot-set dialog against a seeded database and checks the stored slotId, the slot
 * row's icons and captions, the set/unset button and the listener's record. Triggers abort a write
 * that would give one slot two holders, so the order of the dialog's writes is tested along with
 * their result. Show comes first in a test, because the helpers reach the dialog through the
 * pointer it stores. Select then picks a chip, and TapSetUnset either frees its slot or opens the
 * slot buttons for a choice. Object names and storage count slots from 1, listener calls from 0,
 * and a stored 999 means no slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "foundation/TextManager.h"
#include "menu/base/SlotSetDialogEventListener.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/slotset/SlotSetDialogBuilder.h"
#include "menu/slotset/SlotSetDialogController.h"
#include "model/items/BaseData.h"
#include "model/items/ItemChipAlreadyCreatedDataAdapter.h"
#include "model/items/SkillChipDataAdapter.h"
#include "tests/menu/MenuFixture.h"
#include "tests/menu/layouts/ListedRow.h"

namespace menutest {
namespace {

// Stands in for the battle: refuses the slots it is told to, records what it hears.
class VetoingListener : public SlotSetDialogEventListener {
public:
    bool IsChangeableSlot(int kind, int index) override {
        // Recorded before the answer, so a refused question is listed too. "0:1" is the second
        // skill chip slot, "1:1" the second item chip slot.
        mAsked.push_back(std::to_string(kind) + ":" + std::to_string(index));
        return !mRefuse;
    }
    void OnSkillChanged(int index, const std::optional<SkillChipTransactionData>& row) override {
        // An empty row means the slot was freed. "skill 0 2" says that row 2 now sits in the first
        // slot, "skill 1 none" that the second one is empty.
        mHeard.push_back("skill " + std::to_string(index) + " " + (row ? std::to_string(row->id) : "none"));
    }
    void OnItemChanged(int index, const std::optional<ItemChipTransactionData>& row) override {
        // Item chips are told apart by chipId, where skill chips use the row's id.
        mHeard.push_back("item " + std::to_string(index) + " " +
                         (row ? std::to_string(row->chipId) : "none"));
    }

    // Read at each question, so a test can switch it while the dialog is open.
    bool mRefuse = false;
    std::vector<std::string> mAsked;
    std::vector<std::string> mHeard;
};

// Owned skill chips: attack chips 1 (slot 2), 2 (free) and 3 (slot 1), the heal chip 4 (slot 3,
// listed on another tab). Item chips: 3 (attack kind, slot 2) and 6 (free) created, 4 (heal
// kind) created and in slot 5.
class SlotSetDialogTest : public MenuFixture {
protected:
    // The rows go in before the triggers exist. Skill rows 1 to 3 share chipId 1, so the tests
    // name a skill chip by its id and never by its chipId.
    void SeedOwned(SqliteDatabase& db) override {
        Exec(db,
             "INSERT INTO SkillChipTransaction (id, chipId, rank, level, levelLimit, grade, gradeValue, "
             "customizeId, lockFlg, slotId, registerDate) VALUES "
             "(1, 1, 0, 1, 0, 0, 0, 0, 0, 2, '2026-01-01 00:00:01.000'),"
             "(2, 1, 0, 1, 0, 0, 0, 0, 0, 999, '2026-01-01 00:00:02.000'),"
             "(3, 1, 0, 1, 0, 0, 0, 0, 0, 1, '2026-01-01 00:00:03.000'),"
             "(4, 2, 0, 1, 0, 0, 0, 0, 0, 3, '2026-01-01 00:00:04.000');");
        // The item chip rows must already be there: an UPDATE that matches no row succeeds without
        // changing anything.
        Exec(db, "UPDATE ItemChipTransaction SET slotId = 2 WHERE chipId = 3;");
        Exec(db, "UPDATE ItemChipTransaction SET releaseFlg = 1, slotId = 5 WHERE chipId = 4;");
        // Storage must never hold two things in one slot, not even between two writes.
        // A row is written as an insert that replaces it, or as an update.
        for (const char* table : {"SkillChipTransaction", "ItemChipTransaction"}) {
            // The key column lets a trigger tell the row being written from the others, so a chip
            // may be written again into the slot it already holds.
            const std::string key = std::string(table) == "SkillChipTransaction" ? "id" : "chipId";
            for (const char* write : {"INSERT", "UPDATE"}) {
                // 999 is exempt because many chips can be without a slot. As an example, writing
                // skill row 2 with slotId 1 aborts while row 3 still has slotId 1; row 3 has to be
                // moved to 999 first.
                Exec(db, std::string("CREATE TRIGGER one_holder_") + write + table + " BEFORE " + write +
                             " ON " + table + " WHEN NEW.slotId != 999 AND EXISTS (SELECT 1 FROM " + table +
                             " WHERE slotId = NEW.slotId AND " + key + " != NEW." + key +
                             ") BEGIN SELECT RAISE(ABORT, 'two holders'); END;");
            }
        }
    }

    // The tests compare captions with Japanese literals, so the language is fixed before a dialog
    // is built.
    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    // The listener goes in by address, which is why it is a fixture member and not a local. A
    // second call points mDialog at the new dialog, and all helpers follow it.
    SlotSetDialogController& Show() {
        SlotSetDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_SLOT_SET));
        builder.SetDataAdapter(std::make_shared<SkillChipDataAdapter>(),
                               std::make_shared<ItemChipAlreadyCreatedDataAdapter>());
        builder.SetListener(&mListener);
        mDialog = &builder.Show(Canvas());
        StepFrames(2);
        return *mDialog;
    }

    engine::GameObject& Panel() { return *mDialog->GetGameObject().Find("Panel"); }
    // The number counts from 1, up to 3 in SkillChipLayout and up to 6 in ItemChipLayout.
    engine::GameObject& Slot(const std::string& layout, int number) {
        return *Panel().Find(layout + "/Slots/Slot" + std::to_string(number));
    }
    // "icon", "empty" (its caption showing) per slot of a layout.
    std::vector<std::string> SlotRow(const std::string& layout, int count) {
        std::vector<std::string> out;
        for (int n = 1; n <= count; ++n) {
            engine::GameObject& slot = Slot(layout, n);
            const bool icon = slot.Find("Image")->IsActiveSelf();
            const bool caption = slot.Find("Text")->IsActiveSelf();
            // A slot shows either its icon or its caption, never both or neither. The check is
            // non-fatal, so the rest of the row is still read and the whole row appears in a
            // failed comparison.
            EXPECT_NE(icon, caption) << layout << " slot " << n;
            out.push_back(icon ? "icon" : engine::UiHarness::ReadText(*slot.Find("Text")));
        }
        return out;
    }
    // A frame runs after the tap, so the checks that follow see the dialog after it has been
    // updated.
    void Tap(engine::GameObject& object) {
        engine::UiHarness::Tap(object);
        StepFrames(1);
    }
    void TapSetUnset() { Tap(*Panel().Find("ButtonPanel/SetUnsetButton")); }
    // The caption tells the state of the selection: "外す" when the selected chip holds a slot,
    // "セット" when it holds none or nothing is selected.
    std::string SetUnsetCaption() {
        return engine::UiHarness::ReadText(*Panel().Find("ButtonPanel/SetUnsetButton"));
    }
    bool SlotsInteractable(const std::string& layout, int count) {
        // A row is expected to lock and unlock as one. If some buttons are on and others off, all
        // ends false and any ends true, which fails the comparison below. A count of 0 would fail
        // it too.
        bool all = true, any = false;
        for (int n = 1; n <= count; ++n) {
            const bool on = Slot(layout, n).GetComponent<engine::Button>()->IsInteractable();
            all = all && on;
            any = any || on;
        }
        EXPECT_EQ(all, any) << "slot buttons of one row differ";
        return all;
    }
    // Selects the listed thing with this id in the shown layout.
    void Select(int itemId) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the selection it had before.
        ASSERT_TRUE(menutest::ClickListedItem(mDialog->GetSelectedLayout(), itemId))
            << "item " << itemId << " is not listed";
        StepFrames(1);
    }
    // Asks the database itself and not the dialog's copy of the row, so it proves that a change
    // was written. The id must exist, as the first result row is read without a check.
    int StoredSkillSlot(int id) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT slotId FROM SkillChipTransaction WHERE id = ?;", {id});
        return static_cast<int>(DbColumn::GetIntValue(table[0], "slotId"));
    }
    int StoredItemSlot(int chipId) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT slotId FROM ItemChipTransaction WHERE chipId = ?;", {chipId});
        return static_cast<int>(DbColumn::GetIntValue(table[0], "slotId"));
    }
    // Without a toast the text is empty, so a missing toast fails as a plain text mismatch.
    std::string ToastText() {
        engine::GameObject* toast = mDialog->GetGameObject().Find("Toast");
        return toast == nullptr ? std::string() : engine::UiHarness::ReadText(*toast);
    }

    VetoingListener mListener;
    // Null until Show has run.
    SlotSetDialogController* mDialog = nullptr;
};

TEST_F(SlotSetDialogTest, OpensOnTheSkillChipSlotsBuiltFromStorage) {
    Show();
    EXPECT_EQ(mDialog->GetSelectedTab(), 0);
    EXPECT_TRUE(Panel().Find("SkillChipLayout")->IsActiveSelf());
    EXPECT_FALSE(Panel().Find("ItemChipLayout")->IsActiveSelf());
    // Slot 3 holds the heal chip, which the attack tab does not list: its icon shows all the same.
    EXPECT_EQ(SlotRow("SkillChipLayout", 3), (std::vector<std::string>{"icon", "icon", "icon"}));
    // Nothing is selected yet, so neither the slot buttons nor the set button can be used.
    EXPECT_FALSE(SlotsInteractable("SkillChipLayout", 3));
    EXPECT_EQ(SetUnsetCaption(), "セット");
    EXPECT_FALSE(
        Panel().Find("ButtonPanel/SetUnsetButton")->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(engine::UiHarness::ReadText(*Panel().Find("KindTabs/Tab2")), "アイテムチップ");
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(SlotSetDialogTest, UnsettingAChipInSlotTwoFreesItAtOnce) {
    Show();
    Select(1);
    EXPECT_EQ(SetUnsetCaption(), "外す");
    // Drops the sounds made by opening and selecting, so that only the unset's own sound is left
    // to compare.
    ClearSounds();
    TapSetUnset();
    EXPECT_EQ(StoredSkillSlot(1), 999);
    // Slot 2 is index 1. Unsetting asks about the slot the chip already holds, and no slot has to
    // be tapped.
    EXPECT_EQ(mListener.mAsked, (std::vector<std::string>{"0:1"}));
    EXPECT_EQ(mListener.mHeard, (std::vector<std::string>{"skill 1 none"}));
    EXPECT_EQ(SlotRow("SkillChipLayout", 3), (std::vector<std::string>{"icon", "未設定", "icon"}));
    EXPECT_EQ(SetUnsetCaption(), "セット");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_cancel"}));
}

TEST_F(SlotSetDialogTest, SettingIntoAnOccupiedSlotMovesTheOldHolderOutFirst) {
    Show();
    // Chip 2 has no slot, so the button starts a set: it opens the slot buttons and waits for a
    // slot tap.
    Select(2);
    TapSetUnset();
    EXPECT_TRUE(SlotsInteractable("SkillChipLayout", 3));
    Tap(Slot("SkillChipLayout", 1));
    // Chip 3 held slot 1. Had chip 2 been written first, the trigger would have aborted the write,
    // so these values also prove the order.
    EXPECT_EQ(StoredSkillSlot(3), 999);
    EXPECT_EQ(StoredSkillSlot(2), 1);
    EXPECT_EQ(StoredSkillSlot(1), 2);
    // Only the new holder is reported; the chip that was moved out gets no "none" entry of its
    // own.
    EXPECT_EQ(mListener.mHeard, (std::vector<std::string>{"skill 0 2"}));
    EXPECT_FALSE(SlotsInteractable("SkillChipLayout", 3));
    EXPECT_EQ(SetUnsetCaption(), "外す");
    // The old holder's row follows: selecting it offers the set, not the unset.
    Select(3);
    EXPECT_EQ(SetUnsetCaption(), "セット");
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(SlotSetDialogTest, AHolderOutsideTheShownListIsEmptiedInStorage) {
    Show();
    Select(2);
    TapSetUnset();
    Tap(Slot("SkillChipLayout", 3));
    // Chip 4 is not in the list on screen, so its slot can only be freed by going to storage. If
    // it were missed, the trigger would stop chip 2 from entering slot 3.
    EXPECT_EQ(StoredSkillSlot(4), 999);
    EXPECT_EQ(StoredSkillSlot(2), 3);
    EXPECT_EQ(mListener.mHeard, (std::vector<std::string>{"skill 2 2"}));
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(SlotSetDialogTest, ARefusedChangeShowsTheCoolTimeToastAndMovesNothing) {
    struct Case {
        const char* name;
        int chip;
        bool viaSlot;
    };
    // Both ways to change a slot are refused: the unset at the set/unset button, the set only at
    // the slot tap that follows it.
    for (const Case& c : std::vector<Case>{{"unset", 1, false}, {"set into slot 1", 2, true}}) {
        SCOPED_TRACE(c.name);
        Show();
        Select(c.chip);
        mListener.mRefuse = false;
        if (c.viaSlot) TapSetUnset();
        // Switched on after the slot buttons are open, so the refusal meets the tap that would
        // make the change.
        mListener.mRefuse = true;
        // Row and caption are noted just before the refused tap and must be the same after it.
        const std::vector<std::string> slots = SlotRow("SkillChipLayout", 3);
        const std::string caption = SetUnsetCaption();
        ClearSounds();
        if (c.viaSlot)
            Tap(Slot("SkillChipLayout", 1));
        else
            TapSetUnset();
        EXPECT_EQ(ToastText(), "クールタイム中です");
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_failed"}));
        EXPECT_EQ(StoredSkillSlot(1), 2);
        EXPECT_EQ(StoredSkillSlot(2), 999);
        EXPECT_EQ(StoredSkillSlot(3), 1);
        EXPECT_TRUE(mListener.mHeard.empty());
        EXPECT_EQ(SlotRow("SkillChipLayout", 3), slots);
        EXPECT_EQ(SetUnsetCaption(), caption);
        // After a refused set the slot buttons stay open for another choice; in the unset case
        // they were never opened.
        EXPECT_EQ(SlotsInteractable("SkillChipLayout", 3), c.viaSlot);
        // The dialog is closed before the listener is reset, so the next case starts with a new
        // dialog and empty records. The assignment also sets mRefuse back to false.
        mDialog->Dismiss();
        StepFrames(1);
        mListener = VetoingListener{};
    }
}

TEST_F(SlotSetDialogTest, TheItemChipTabBuildsItsRowOnceAndReportsItemSlots) {
    Show();
    // Selected before the switch so that the return to this tab can show that its selection was
    // kept.
    Select(1);
    Tap(*Panel().Find("KindTabs/Tab2"));
    EXPECT_FALSE(Panel().Find("SkillChipLayout")->IsActiveSelf());
    EXPECT_TRUE(Panel().Find("ItemChipLayout")->IsActiveSelf());
    // Chips 3 and 4 hold slots 2 and 5, hence the icons in the second and fifth places.
    EXPECT_EQ(SlotRow("ItemChipLayout", 6),
              (std::vector<std::string>{"未設定", "icon", "未設定", "未設定", "icon", "未設定"}));
    EXPECT_EQ(SetUnsetCaption(), "セット");

    // Inner tab 1 lists the attack-kind chips 3 and 6; chip 6 goes into slot 2, chip 3 leaves it.
    Tap(*Panel().Find("ItemChipLayout/Tabs/TabsItemChip/Tab2"));
    Select(6);
    TapSetUnset();
    EXPECT_TRUE(SlotsInteractable("ItemChipLayout", 6));
    Tap(Slot("ItemChipLayout", 2));
    EXPECT_EQ(StoredItemSlot(3), 999);
    EXPECT_EQ(StoredItemSlot(6), 2);
    EXPECT_EQ(StoredItemSlot(4), 5);
    // One question in all: opening the slot buttons asks nothing, only the slot tap does.
    EXPECT_EQ(mListener.mAsked, (std::vector<std::string>{"1:1"}));
    EXPECT_EQ(mListener.mHeard, (std::vector<std::string>{"item 1 6"}));
    EXPECT_EQ(SetUnsetCaption(), "外す");

    // Back and forth again: nothing is rebuilt, each tab keeps its own selection.
    Tap(*Panel().Find("KindTabs/Tab1"));
    EXPECT_EQ(SlotRow("SkillChipLayout", 3), (std::vector<std::string>{"icon", "icon", "icon"}));
    // Chip 1 is still selected on this tab and still in slot 2, so the next tap unsets it without
    // a new Select.
    EXPECT_EQ(SetUnsetCaption(), "外す");
    TapSetUnset();
    EXPECT_EQ(StoredSkillSlot(1), 999);
    EXPECT_EQ(mListener.mHeard.back(), "skill 1 none");
    Tap(*Panel().Find("KindTabs/Tab2"));
    // The same picture as at first, though slot 2 now shows chip 6 in place of chip 3.
    EXPECT_EQ(SlotRow("ItemChipLayout", 6),
              (std::vector<std::string>{"未設定", "icon", "未設定", "未設定", "icon", "未設定"}));
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(SlotSetDialogTest, TappingTheShownKindTabDoesNothing) {
    Show();
    Select(1);
    ClearSounds();
    Tap(*Panel().Find("KindTabs/Tab1"));
    // Silence and the kept selection together show that the tap was ignored and did not switch to
    // the same tab again.
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(SetUnsetCaption(), "外す");
    EXPECT_TRUE(mDialog->GetSelectedLayout().IsSelected());
}

// Takes pictures of two states: the slot buttons open for the free chip 2, and item chip 3
// selected while it holds slot 2. The pictures are not compared with anything.
TEST_F(SlotSetDialogTest, Look) {
    Show();
    Select(2);
    TapSetUnset();
    StepFrames(5);
    Screenshot("SlotSetDialog");
    Tap(*Panel().Find("KindTabs/Tab2"));
    Tap(*Panel().Find("ItemChipLayout/Tabs/TabsItemChip/Tab2"));
    Select(3);
    StepFrames(5);
    Screenshot("SlotSetDialogItemChips");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
