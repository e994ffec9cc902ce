/*
 * Exercises the customize dialog, which rerolls or locks one customization of the selected item:
 * the material or the nickname of a piece of equipment, or the single customization of a skill
 * chip. Show opens either variant and selects the first row, so the taps that follow act on that
 * item. Random draws come from mScript, so a test pushes the numbers before it taps the power-up
 * button. A successful reroll spends one special item and stores the drawn id; the tests read both
 * back with SQL and compare the captions on the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/player/SkillChipTransactionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/ownership/CustomizeDialogBuilder.h"
#include "menu/ownership/CustomizeDialogController.h"
#include "menu/ownership/EquipCustomizeChangeButton.h"
#include "model/items/BaseData.h"
#include "tests/menu/MenuFixture.h"
#include "ui/ToggleButtonController.h"

namespace menutest {
namespace {

// Each kind of reroll spends an item of its own, so the tests follow the three stocks separately.
constexpr int MATERIAL_ITEM = Define::DB_EX_ITEM_ID_CHANGE_MATERIAL;
constexpr int NICKNAME_ITEM = Define::DB_EX_ITEM_ID_CHANGE_NICKNAME;
constexpr int SKILL_ITEM = Define::DB_EX_ITEM_ID_CHANGE_SKILL_CUSTOM;

// A sword of steel without a nickname, a skill chip with the customization "連撃". Three of each
// special item; the nickname master has one first part ("勇敢な", 2) and one second part ("剣豪",
// 200) to draw, the chip customizations weigh 1 each.
class CustomizeDialogTest : public MenuFixture {
protected:
    // The sword's nicknameId is not set here, which is what gives the captions without a name. Its
    // materialId 1 is the steel the first caption shows.
    void SeedOwned(SqliteDatabase& db) override {
        EquipItemTransactionData sword;
        sword.id = 1;
        sword.itemId = SWORD;
        sword.optionIds = "0.0.0";
        sword.optionValues = "0.0.0";
        sword.materialId = 1;
        sword.partsId = 999;
        sword.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<EquipItemTransactionData>{sword});
        SkillChipTransactionData chip;
        chip.id = 1;
        chip.chipId = SLASH;
        chip.customizeId = 1;
        chip.registerDate = "2026-01-01 00:00:00.000";
        Insert(db, std::vector<SkillChipTransactionData>{chip});
        Exec(db, "INSERT INTO TextMaster (id, define) VALUES (603, '剣豪');");
        Exec(db, "UPDATE NicknameMaster SET weight = 1 WHERE id = 2;");
        Exec(db,
             "INSERT INTO NicknameMaster (id, nameId, optionIds, optionValues, weight) VALUES (200, 603, "
             "'3', '1', 1);");
        // With equal weights of 1 a scripted draw of 1 passes over the first customization and
        // lands on id 2, as the skill chip test expects.
        Exec(db, "UPDATE SkillChipCustomizeMaster SET weight = 1;");
        // An item needs its master row as well as its stock, so both are inserted, with a stock of
        // 3.
        for (int id : {MATERIAL_ITEM, NICKNAME_ITEM, SKILL_ITEM}) {
            Exec(db, "INSERT INTO ExpandableItemMaster (id, nameId, descriptionId, kind) VALUES (" +
                         std::to_string(id) + ", 1010, 1010, 1);");
            Exec(db, "INSERT INTO ExpandableItemTransaction (itemId, num) VALUES (" + std::to_string(id) +
                         ", 3);");
        }
    }

    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    // Opens the chip or the equipment variant and selects row 0 of the first layout, because
    // caption, lock and reroll belong to a selected item.
    CustomizeDialogController& Show(bool isSkill = false) {
        mDialog = &(isSkill ? CustomizeDialogBuilder::ForSkillChip() : CustomizeDialogBuilder::ForEquipment())
                       .Show(Canvas());
        StepFrames(1);
        mDialog->GetLayout(0).OnClickTableViewItem(0);
        StepFrames(1);
        return *mDialog;
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = Canvas().Find("CustomizeDialog/Panel/" + path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    engine::Button& ButtonAt(const std::string& path) { return *Object(path).GetComponent<engine::Button>(); }
    void Tap(const std::string& path) { ButtonAt(path).OnClick().Invoke(); }
    std::string TextOf(const std::string& path) {
        return Object(path).GetComponent<engine::Text>()->GetText();
    }
    bool RerollEnabled() { return ButtonAt("PowerUpButton").IsInteractable(); }
    void TapLock() { Tap("CustomizePanel/CustomLockButton"); }
    void TapSwitch() { Tap("CustomizePanel/ChangeButton"); }
    // The query has to name its column v and return at least one row, since the first row is read
    // directly.
    static int StoredInt(const std::string& sql) {
        DataTable t = MyDatabase::Instance().GetDb()->ExecuteQuery(sql, {});
        return DbColumn::GetIntValue(t[0], "v");
    }
    static int Sword(const char* column) {
        return StoredInt(std::string("SELECT ") + column + " AS v FROM EquipItemTransaction WHERE id = 1;");
    }
    // For the equipment variant: a dynamic_cast to a reference throws std::bad_cast when the state
    // is of another type.
    EquipItemCustomize& Equip() { return dynamic_cast<EquipItemCustomize&>(mDialog->GetState()); }

    CustomizeDialogController* mDialog = nullptr;
};

TEST_F(CustomizeDialogTest, CaptionWithAndWithoutAName) {
    Show();
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeLabel"), "現在の素材 <color=#fff>『鋼』</color>");
    EXPECT_EQ(TextOf("CustomizePanel/ChangeButton/LabelPlate/Label"), "切替");
    TapSwitch();
    // No nickname: the plain caption and no effect.
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeLabel"), "現在の二つ名");
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeSpec"), "");
    // Nothing selected: the caption of the mode, no effect, no lock, no needed item.
    mDialog->InitAllLayout(false);
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeLabel"), "現在の二つ名");
    EXPECT_FALSE(Object("CustomizePanel/CustomLockButton").IsActiveSelf());
    EXPECT_FALSE(Object("NeedMaterials/Material1").IsActiveSelf());
    EXPECT_FALSE(RerollEnabled());
}

TEST_F(CustomizeDialogTest, TheSwitchFlipsTheModeOnEveryTap) {
    Show();
    struct Step {
        bool material;
        int item;
    };
    // Material, nickname, and back to the material: the switch is read when tapped.
    for (const Step& s : std::vector<Step>{
             {true, MATERIAL_ITEM}, {false, NICKNAME_ITEM}, {true, MATERIAL_ITEM}, {false, NICKNAME_ITEM}}) {
        EXPECT_EQ(Equip().IsMaterial(), s.material);
        EXPECT_EQ(mDialog->GetChangeButton()->IsSelectOne(), s.material);
        EXPECT_EQ(Object("CustomizePanel/ChangeButton/Material/Mask").IsActiveSelf(), !s.material);
        EXPECT_EQ(Object("CustomizePanel/ChangeButton/Nickname/Mask").IsActiveSelf(), s.material);
        EXPECT_EQ(Object("NeedMaterials/Material1").GetComponent<engine::Image>()->GetSprite(),
                  Object("SpecialItemIcon").GetComponent<engine::Image>()->GetSprite());
        // The two modes get different stocks, so the number shown tells which item is being
        // counted: in nickname mode a "2" can't come from the material item, which still has 3.
        // The stock goes back to 3 before the next step.
        SetStock(s.item, s.material ? 3 : 2);
        mDialog->UpdateNeedItemNum();
        EXPECT_EQ(TextOf("SpecialItemNum"), s.material ? "3" : "2");
        SetStock(s.item, 3);
        ClearSounds();
        TapSwitch();
        EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    }
}

TEST_F(CustomizeDialogTest, MaterialAndNicknameLocksAreIndependent) {
    Show();
    // Lock the nickname: the material stays rerollable.
    TapSwitch();
    TapLock();
    // Each lock is a bit of its own in lockFlg: 32 for the nickname and 16 for the material. Both
    // together store 48 further down, and releasing the nickname leaves 16.
    EXPECT_EQ(Sword("lockFlg"), 32);
    EXPECT_FALSE(RerollEnabled());
    TapSwitch();
    EXPECT_TRUE(RerollEnabled());
    // The toggle shows the lock of the current mode, so it is off for the material although the
    // nickname is locked.
    EXPECT_FALSE(Object("CustomizePanel/CustomLockButton").GetComponent<ToggleButtonController>()->IsOn());
    mScript->Push(0); // the material draw
    Tap("PowerUpButton");
    EXPECT_EQ(StoredNum(MATERIAL_ITEM), 2);
    // And the other way round.
    TapLock();
    EXPECT_EQ(Sword("lockFlg"), 48);
    TapSwitch();
    TapLock();
    EXPECT_EQ(Sword("lockFlg"), 16);
    EXPECT_TRUE(RerollEnabled());
    mScript->Push(0).Push(0); // the two nickname parts
    Tap("PowerUpButton");
    // The two drawn parts are stored as one number, the second part times 1000 plus the first: 200
    // * 1000 + 2 = 200002.
    EXPECT_EQ(Sword("nicknameId"), 200002);
    EXPECT_EQ(StoredNum(NICKNAME_ITEM), 2);
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeLabel"), "現在の二つ名 <color=#fff>『勇敢な剣豪』</color>");
    // A locked customization is never rerolled, even by a tap that gets through.
    TapSwitch();
    // Calls the handler past the disabled button. The stock stays at 2, and the three draws pushed
    // above were used up by the two permitted rerolls.
    mDialog->OnClickPowerUpButton();
    EXPECT_EQ(StoredNum(MATERIAL_ITEM), 2);
    EXPECT_TRUE(mScript->IsExhausted());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(CustomizeDialogTest, TheLastItemRerollsOnceAndTheStockIsCheckedAtTheTap) {
    SetStock(MATERIAL_ITEM, 1);
    Show();
    ASSERT_TRUE(RerollEnabled());
    // This draw lands on material 1, which the sword already has, so the spent item and not
    // materialId shows that the reroll took place.
    mScript->Push(0);
    Tap("PowerUpButton");
    EXPECT_EQ(StoredNum(MATERIAL_ITEM), 0);
    EXPECT_EQ(TextOf("SpecialItemNum"), "0");
    EXPECT_FALSE(RerollEnabled());
    // Without enough stock the needed number is drawn in a colour that has no green.
    EXPECT_EQ(Object("NeedMaterials/Num1").GetComponent<engine::Text>()->GetColor().g, 0.0f);
    // The stock runs out behind an enabled button: the tap writes nothing.
    SetStock(MATERIAL_ITEM, 1);
    // Refreshes the button while the stock is 1. The stock then drops to 0 without another
    // refresh, so the button stays enabled and the handler has to check the stock itself.
    mDialog->UpdateLayout();
    ASSERT_TRUE(RerollEnabled());
    SetStock(MATERIAL_ITEM, 0);
    mScript->Push(0);
    Tap("PowerUpButton");
    EXPECT_EQ(StoredNum(MATERIAL_ITEM), 0);
    EXPECT_EQ(Sword("materialId"), 1);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(CustomizeDialogTest, SkillChipsHaveOneCustomization) {
    Show(true);
    EXPECT_FALSE(Object("CustomizePanel/ChangeButton").IsActiveSelf());
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeLabel"), "現在のカスタム <color=#fff>『連撃』</color>");
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeSpec"), "二回攻撃する");
    EXPECT_EQ(TextOf("SpecialItemNum"), "3");
    // A draw of 1 picks customization 2, whose name the caption shows below.
    mScript->Push(1);
    Tap("PowerUpButton");
    EXPECT_EQ(StoredInt("SELECT customizeId AS v FROM SkillChipTransaction WHERE id = 1;"), 2);
    EXPECT_EQ(StoredNum(SKILL_ITEM), 2);
    EXPECT_EQ(TextOf("CustomizePanel/CustomizeLabel"), "現在のカスタム <color=#fff>『三連撃』</color>");
    TapLock();
    // A chip's single customization is locked with the same bit, 16, as the material of equipment.
    EXPECT_EQ(StoredInt("SELECT lockFlg AS v FROM SkillChipTransaction WHERE id = 1;"), 16);
    EXPECT_FALSE(RerollEnabled());
    Tap("HelpButton");
    EXPECT_NE(Canvas().Find("CustomizeDialog/SimpleDialog"), nullptr);
}

TEST_F(CustomizeDialogTest, ARefusedWriteSpendsNothing) {
    Show();
    // One trigger refuses updates and the other inserts, so the sword's new row is turned down
    // whichever statement writes it.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuse BEFORE UPDATE ON EquipItemTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "CREATE TRIGGER refuseInsert BEFORE INSERT ON EquipItemTransaction BEGIN SELECT RAISE(ABORT, "
        "'refused'); END;");
    mScript->Push(0);
    EXPECT_ANY_THROW(mDialog->OnClickPowerUpButton());
    // The item must not be spent without a result, so its stock is compared both in storage and
    // through BaseData.
    EXPECT_EQ(StoredNum(MATERIAL_ITEM), 3);
    EXPECT_EQ(BaseData::GetStockNum(MATERIAL_ITEM), 3);
    EXPECT_EQ(Sword("materialId"), 1);
}

TEST_F(CustomizeDialogTest, Look) {
    Show();
    StepFrames(10);
    Screenshot("CustomizeDialog");
    TapSwitch();
    StepFrames(2);
    Screenshot("CustomizeDialogNickname");
    // Both variants open under the name CustomizeDialog, so the first one is dismissed and a frame
    // stepped before the second is shown; lookups by path then find the new one.
    mDialog->Dismiss();
    StepFrames(1);
    Show(true);
    StepFrames(10);
    Screenshot("CustomizeDialogSkill");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
