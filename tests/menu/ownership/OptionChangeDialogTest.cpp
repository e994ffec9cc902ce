/*
 * Drives the option change dialog through its widgets and checks what it stores, spends and shows.
 * The fixture seeds one sword and the option master, Show opens the dialog and selects the sword,
 * and the helpers find buttons and texts by their path. Random results come from mScript, so a
 * test has to push its draws before it triggers a change. A change either redraws a whole option
 * or only its value, and each one costs a single change item. Outcomes are read from the sword's
 * row, the stock and the labels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/tables/master/OptionMasterData.h"
#include "engine/core/GameError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/ownership/OptionChangeDialogBuilder.h"
#include "menu/ownership/OptionChangeDialogController.h"
#include "model/items/BaseData.h"
#include "tests/menu/MenuFixture.h"
#include "ui/ToggleButtonController.h"

namespace menutest {
namespace {

// The item that pays for a change. Tests that do not call SetStock start with 5 of it, which is
// where the expected counts of 5 and 4 come from.
constexpr int CHANGE_ITEM = Define::DB_EX_ITEM_ID_CHANGE_OPTION;

// One unworn sword (id 1) with the options str 4 and hp 20 and an empty third place. The option
// master in table order: hp (weight 200), str (800), crit rate and hits (never drawn), the attack
// interval (100).
class OptionChangeDialogTest : public MenuFixture {
protected:
    // Ids and values are matched by position: option 3 has the value 4, option 1 the value 20, and
    // the id 0 marks the empty place.
    void SeedOwned(SqliteDatabase& db) override {
        EquipItemTransactionData sword;
        sword.id = 1;
        sword.itemId = SWORD;
        sword.optionIds = "3.1.0";
        sword.optionValues = "4.20.0";
        sword.partsId = 999;
        sword.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<EquipItemTransactionData>{sword});
        Exec(db,
             "INSERT INTO TextMaster (id, define) VALUES (906, '会心率'), (907, '攻撃回数'), (908, '謎');");
        Exec(db,
             "INSERT INTO StatusKindMaster (id, nameId, descriptionId, kind, positiveFlg) VALUES "
             "(20, 906, 5252, 2, 1), (30, 907, 5253, 3, 1), (40, 908, 5255, 1, 1);");
        std::vector<OptionMasterData> options;
        // The columns are id, smallest value, largest value, display divisor and weight. With a
        // divisor of 10 the range 5 to 150 is shown as 0.5 to 15.0. The order of the rows matters,
        // because a draw is matched against the weights in this order.
        for (const auto& [id, min, max, disp, weight] :
             std::vector<std::tuple<int, int, int, int, int>>{{1, 10, 50, 1, 200},
                                                              {3, 1, 10, 1, 800},
                                                              {20, 5, 150, 10, 0},
                                                              {30, 1, 3, 1, 0},
                                                              {40, 1, 2, 1, 0},
                                                              {61, 5, 20, 10, 100}}) {
            OptionMasterData row;
            row.statusKindId = id;
            row.minValue = min;
            row.maxValue = max;
            row.dispCorrect = disp;
            row.realCorrect = 1;
            row.weight = weight;
            options.push_back(row);
        }
        Insert(db, options);
    }

    // The language is set after the base fixture is up, since the tests compare the dialog's
    // Japanese texts.
    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    // Opens the dialog, clicks the first row of the table, which is the sword, and lets one frame
    // pass after each step. The first option is then the chosen one, so tests about choice 0 need
    // no call to Choose.
    OptionChangeDialogController& Show() {
        mDialog = &OptionChangeDialogBuilder::ForEquipment().Show(Canvas());
        StepFrames(1);
        mDialog->GetLayout(0).OnClickTableViewItem(0);
        StepFrames(1);
        return *mDialog;
    }
    // Leaves mDialog pointing at the previous dialog, so Show has to follow before it is used
    // again.
    void Fresh() {
        TearDown();
        SetUp();
    }
    // Paths from the panel; "../" starts at the dialog's root, where its message dialogs go.
    engine::GameObject& Object(const std::string& path) {
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // the prefix "../", whose three characters are then cut off.
        const bool fromRoot = path.rfind("../", 0) == 0;
        engine::GameObject* object = Canvas().Find(fromRoot ? "OptionChangeDialog/" + path.substr(3)
                                                            : "OptionChangeDialog/Panel/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    engine::Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<engine::Button>(); }
    void Tap(const std::string& path) { ButtonAt(path).OnClick().Invoke(); }
    std::string TextOf(const std::string& path) {
        return Object(path).GetComponent<engine::Text>()->GetText();
    }
    // Choices count from 0 but the widgets from 1, so Choose(2) taps "Choice3".
    void Choose(int choice) {
        Tap("OptionChangePanel/Choice" + std::to_string(choice + 1));
        StepFrames(1);
    }
    bool ChangeEnabled() { return ButtonAt("ChangeButton").IsInteractable(); }
    bool ValueEnabled() { return ButtonAt("ValueButton").IsInteractable(); }
    // The argument may be any SQL expression, not just a column name, and the alias v gives the
    // result a fixed name. Callers use this to cast the integer lockFlg to text.
    static std::string Stored(const char* column) {
        DataTable t = MyDatabase::Instance().GetDb()->ExecuteQuery(
            std::string("SELECT ") + column + " AS v FROM EquipItemTransaction WHERE id = 1;", {});
        return DbColumn::GetStringValue(t[0], "v");
    }

    // Not owned here; set by Show and null until then.
    OptionChangeDialogController* mDialog = nullptr;
};

// Goes through stock, lock and choice in all combinations. A whole change needs an item in stock
// and an unlocked place; a change of the value also needs an option in that place, so the empty
// third one allows only the whole change.
TEST_F(OptionChangeDialogTest, ButtonsFollowStockLockAndOption) {
    struct Case {
        int64_t stock;
        bool locked;
        int choice; // 0 holds str, 2 is empty
        bool change;
        bool value;
    };
    for (const Case& c : std::vector<Case>{{0, false, 0, false, false},
                                           {0, true, 0, false, false},
                                           {0, false, 2, false, false},
                                           {0, true, 2, false, false},
                                           {1, false, 0, true, true},
                                           {1, true, 0, false, false},
                                           {1, false, 2, true, false},
                                           {1, true, 2, false, false}}) {
        Fresh();
        SetStock(CHANGE_ITEM, c.stock);
        // The lock bit of choice n is 1 shifted left by n + 1: 2 for the first option, 8 for the
        // third. The flag is written before Show, so the dialog opens with the lock already in
        // place.
        const int bit = c.choice == 0 ? 2 : 8;
        if (c.locked)
            MyDatabase::Instance().GetDb()->ExecuteNonQuery(
                "UPDATE EquipItemTransaction SET lockFlg = " + std::to_string(bit) + ";");
        Show();
        if (c.choice != 0) Choose(c.choice);
        const std::string name =
            std::to_string(c.stock) + (c.locked ? " locked " : " free ") + std::to_string(c.choice);
        EXPECT_EQ(ChangeEnabled(), c.change) << name;
        EXPECT_EQ(ValueEnabled(), c.value) << name;
        // The green part of the text colour tells whether the cost can be paid: 1 with an item in
        // stock, 0 without.
        EXPECT_EQ(Object("NeedMaterials/Num1").GetComponent<engine::Text>()->GetColor().g,
                  c.stock > 0 ? 1.0f : 0.0f)
            << name;
        EXPECT_EQ(TextOf("SpecialItemNum"), std::to_string(c.stock)) << name;
    }
}

// Locks the second option, checks that only this option is affected, and unlocks it with another
// tap. Its bit is 4, so lockFlg goes from 0 to 4 and back to 0.
TEST_F(OptionChangeDialogTest, LockingAnOptionDisablesItsChanges) {
    Show();
    Choose(1);
    EXPECT_TRUE(ChangeEnabled());
    // Drops the sounds made by opening and choosing, so the comparison below also proves that the
    // tap plays the lock sound exactly once.
    ClearSounds();
    Tap("OptionChangePanel/Lock2");
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_LOCK});
    EXPECT_EQ(Stored("CAST(lockFlg AS TEXT)"), "4");
    EXPECT_TRUE(Object("OptionChangePanel/Lock2").GetComponent<ToggleButtonController>()->IsOn());
    EXPECT_FALSE(ChangeEnabled());
    EXPECT_FALSE(ValueEnabled());
    // The other options stay changeable.
    Choose(0);
    EXPECT_TRUE(ChangeEnabled());
    EXPECT_TRUE(ValueEnabled());
    // A tap that gets through anyway changes nothing.
    Choose(1);
    // Calls the handler directly, past the disabled button, so the handler's own check of the lock
    // is what gets tested.
    mDialog->OnClickChangeOptionButton();
    EXPECT_EQ(Stored("optionIds"), "3.1.0");
    Tap("OptionChangePanel/Lock2");
    EXPECT_EQ(Stored("CAST(lockFlg AS TEXT)"), "0");
    EXPECT_TRUE(ChangeEnabled());
    EXPECT_TRUE(ValueEnabled());
}

// The options already on the sword keep a twentieth of their weight: 200 becomes 10 for hp and 800
// becomes 40 for str. In table order the draws 0 to 9 give hp, 10 to 49 str and 50 to 149 the
// attack interval. The cases sit on these borders, and they show that an option may be drawn
// twice, only less often.
TEST_F(OptionChangeDialogTest, AWholeChangeDrawsWithTheOtherTwoDamped) {
    // Filling the empty third place: str and hp weigh 40 and 10, the attack interval 100.
    struct Case {
        int draw;
        const char* ids;
    };
    for (const Case& c :
         std::vector<Case>{{9, "3.1.1"}, {10, "3.1.3"}, {49, "3.1.3"}, {50, "3.1.61"}, {149, "3.1.61"}}) {
        Fresh();
        SetStock(CHANGE_ITEM, 1);
        Show();
        Choose(2);
        mScript->Push(c.draw).Push(0).Push(0); // the option, its value, the certain step
        Tap("ChangeButton");
        // All three draws have to be used up; a leftover would mean that the change took fewer
        // random steps than expected.
        EXPECT_TRUE(mScript->IsExhausted()) << c.draw;
        EXPECT_EQ(Stored("optionIds"), c.ids) << c.draw;
        EXPECT_EQ(StoredNum(CHANGE_ITEM), 0) << c.draw;
        EXPECT_EQ(TextOf("SpecialItemNum"), "0");
        // The last item is spent: both buttons are off now.
        EXPECT_FALSE(ChangeEnabled());
        EXPECT_FALSE(ValueEnabled());
        EXPECT_EQ(ExceptionCount(), 0);
    }
    // 150 is beyond the lowered total.
    Fresh();
    Show();
    Choose(2);
    // The weights add up to 10 + 40 + 100 = 150, so 149 is the last valid draw. The error arises
    // before anything is stored, and the ids stay as they were.
    mScript->Push(150);
    EXPECT_THROW(mDialog->OnClickChangeOptionButton(), engine::RandomScriptError);
    EXPECT_EQ(Stored("optionIds"), "3.1.0");
}

// The change waits for the confirmation: cancelling leaves all 5 items, while accepting spends one
// and replaces only the first value, 4 by 7. The draw 6 is counted from the smallest value 1,
// hence 7.
TEST_F(OptionChangeDialogTest, AValueChangeKeepsTheOptionAfterTheConfirmation) {
    Show();
    ClearSounds();
    Tap("ValueButton");
    EXPECT_EQ(TextOf("../SimpleDialog/Panel/TitleBar/Title"), "確認");
    EXPECT_EQ(TextOf("../SimpleDialog/Panel/Scroll View/Viewport/Content/Message"),
              "オプション1「腕力」の数値だけを振り直します。\n振り直し後の数値は1～10の範囲で決まります。\nよ"
              "ろしいですか？");
    // Cancel changes nothing.
    Tap("../SimpleDialog/Panel/Buttons/NegativeButton");
    // The second confirmation is looked up under the same path as the first, so a frame passes
    // before it is opened.
    StepFrames(1);
    EXPECT_EQ(StoredNum(CHANGE_ITEM), 5);
    Tap("ValueButton");
    mScript->Push(6).Push(0); // the value 7, the certain step
    Tap("../SimpleDialog/Panel/Buttons/PositiveButton");
    StepFrames(1);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(Stored("optionIds"), "3.1.0");
    EXPECT_EQ(Stored("optionValues"), "7.20.0");
    EXPECT_EQ(StoredNum(CHANGE_ITEM), 4);
    EXPECT_EQ(TextOf("SpecialItemNum"), "4");
    EXPECT_EQ(ExceptionCount(), 0);
}

// The message depends only on its two arguments, so no dialog is opened, and the option need not
// be on the sword. Options 20 and 61 divide by 10 and show one decimal, giving 0.5% to 15.0% and
// 0.5 to 2.0 seconds, while option 30 shows plain counts.
TEST_F(OptionChangeDialogTest, ValueConfirmationFormatsByDescription) {
    struct Case {
        int choice;
        int optionId;
        const char* range;
    };
    for (const Case& c : std::vector<Case>{
             {0, 3, "オプション1「腕力」の数値だけを振り直します。\n振り直し後の数値は1～10の範囲"},
             {1, 20, "オプション2「会心率」の数値だけを振り直します。\n振り直し後の数値は0.5%～15.0%の範囲"},
             {2, 30, "オプション3「攻撃回数」の数値だけを振り直します。\n振り直し後の数値は1回～3回の範囲"},
             {0, 61,
              "オプション1「攻撃間隔」の数値だけを振り直します。\n振り直し後の数値は0.5秒～2.0秒の範囲"}}) {
        const std::string message = OptionChangeDialogController::OnlyValueMessage(c.choice, c.optionId);
        // Only the beginning is compared, cut to the length of the expected text in bytes; the
        // closing question is the same and is covered by the test above.
        EXPECT_EQ(message.substr(0, std::string(c.range).size()), c.range) << c.optionId;
    }
    // The option 40 has a name and a range, but its description has no matching format, so an
    // error is raised instead of a message with a wrong unit.
    EXPECT_THROW(OptionChangeDialogController::OnlyValueMessage(0, 40), engine::GameError);
}

// Both updates and inserts on the sword's table are refused, so the test does not depend on which
// of the two the save uses. The item must not be spent when the new option could not be stored.
TEST_F(OptionChangeDialogTest, ARefusedWriteSpendsNothing) {
    Show();
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE UPDATE ON EquipItemTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuseInsert BEFORE INSERT ON EquipItemTransaction BEGIN SELECT RAISE(ABORT, "
        "'refused'); END;");
    Choose(2);
    // These draws are valid and would give the option 61, so the exception comes from the refused
    // write and not from the script.
    mScript->Push(50).Push(0).Push(0);
    EXPECT_ANY_THROW(mDialog->OnClickChangeOptionButton());
    EXPECT_EQ(StoredNum(CHANGE_ITEM), 5);
    // Checks the count the game itself reads as well as the stored one, and then that the dialog
    // still has the third place chosen, ready for another try.
    EXPECT_EQ(BaseData::GetStockNum(CHANGE_ITEM), 5);
    EXPECT_EQ(Stored("optionIds"), "3.1.0");
    EXPECT_EQ(mDialog->GetChoice(), 2);
}

// Takes a picture of the dialog with the second option chosen, after ten further frames, and
// checks that no exception was recorded on the way.
TEST_F(OptionChangeDialogTest, Look) {
    Show();
    Choose(1);
    StepFrames(10);
    Screenshot("OptionChangeDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
