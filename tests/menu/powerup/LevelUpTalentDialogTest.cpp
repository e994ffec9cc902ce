/*
 * Checks the dialog that turns level-up points into talent levels, one point a level and with no
 * roll scripted. Show() stores the points before it opens the dialog, Select() picks a row, and
 * the tests then press a button and read the tables back by SQL. A single step is saved within the
 * tap, while a run of several levels saves in a later frame, so it needs StepFrames() before its
 * results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/powerup/LevelUpTalentDialogBuilder.h"
#include "menu/powerup/LevelUpTalentDialogController.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

constexpr int CAPPED_ROW = 0;  // TALENT_CAPPED: level 4 of 5
constexpr int ENDLESS_ROW = 1; // TALENT_ENDLESS: level 0, no maximum

class LevelUpTalentDialogTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    // The points are saved before the dialog is built, so it opens with this count. The builder is
    // a temporary; only the controller it returns is kept, and a later call replaces it.
    LevelUpTalentDialogController& Show(int points) {
        GameTransactionTable& game = MyDatabase::Require<GameTransactionTable>();
        game.GetData().levelUpPoint = points;
        game.Update();
        mDialog = &LevelUpTalentDialogBuilder().Show(Canvas());
        StepFrames(1);
        return *mDialog;
    }

    void Select(int row) {
        mDialog->GetLayout(0).OnClickTableViewItem(row);
        StepFrames(1);
    }

    engine::Button& Button(const std::string& name) {
        return *Canvas()
                    .Find("LevelUpTalentDialog/Panel/ButtonPanel/" + name)
                    ->GetComponent<engine::Button>();
    }
    // Both buttons must agree, as either needs at least one point and a level to gain. A mismatch
    // is reported as a failure, and the single-step button's state is returned.
    bool ButtonsEnabled() {
        const bool one = Button("PowerUpButton").IsInteractable();
        EXPECT_EQ(Button("TenButton").IsInteractable(), one);
        return one;
    }
    std::string ToastText() {
        engine::GameObject* toast = mDialog->GetGameObject().Find("Toast");
        return toast == nullptr ? std::string()
                                : toast->Find("Text")->GetComponent<engine::Text>()->GetText();
    }
    static int StoredPoints() {
        DataTable table =
            MyDatabase::Instance().GetDb()->ExecuteQuery("SELECT levelUpPoint FROM GameTransaction;", {});
        return DbColumn::GetIntValue(table[0], "levelUpPoint");
    }
    static int StoredLevel(int skillId) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT level FROM PassiveSkillTransaction WHERE skillId = ?;", {skillId});
        return DbColumn::GetIntValue(table[0], "level");
    }

    LevelUpTalentDialogController* mDialog = nullptr;
};

TEST_F(LevelUpTalentDialogTest, TenRunsStopAtThePointsOrTheMaximum) {
    struct Case {
        const char* name;
        int points;
        int row;
        int skillId;
        int levelAfter;
        int pointsAfter;
        std::string toast;
        bool readyAfter;
    };
    // Each run ends at the first limit it meets: 3 points give 3 levels; level 4 of 5 takes one
    // point and leaves 5 - 1 = 4; with 12 points and no maximum, the ten steps leave 2. Only the
    // last case can go on, having both points and levels left.
    for (const Case& c : std::vector<Case>{
             {"three points", 3, ENDLESS_ROW, TALENT_ENDLESS, 3, 0, "+3 レベルアップ！", false},
             {"one below the maximum", 5, CAPPED_ROW, TALENT_CAPPED, 5, 4, "+1 レベルアップ！", false},
             {"no maximum", 12, ENDLESS_ROW, TALENT_ENDLESS, 10, 2, "+10 レベルアップ！", true},
         }) {
        SCOPED_TRACE(c.name);
        // Each case needs the seeded talent levels afresh. The framework has already run SetUp()
        // once and will run TearDown() after the body, so this pair keeps the calls balanced.
        TearDown();
        SetUp();
        Show(c.points);
        Select(c.row);
        ASSERT_TRUE(ButtonsEnabled());
        Button("TenButton").OnClick().Invoke();
        StepFrames(1);
        // A run of more than one level writes nothing until it ends.
        if (c.levelAfter - (c.row == CAPPED_ROW ? 4 : 0) > 1) {
            // Levels gained are counted from 4 for the capped talent and from 0 for the other, so
            // the cases that gain 3 and 10 come here and the one that gains 1 does not.
            EXPECT_TRUE(mDialog->IsProcessing());
            EXPECT_EQ(StoredPoints(), c.points);
        }
        StepFrames(11);
        EXPECT_FALSE(mDialog->IsProcessing());
        EXPECT_EQ(StoredLevel(c.skillId), c.levelAfter);
        EXPECT_EQ(StoredPoints(), c.pointsAfter);
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(mDialog->GetSpecialItemNumText()->GetText(), std::to_string(c.pointsAfter));
        EXPECT_EQ(ButtonsEnabled(), c.readyAfter);
        EXPECT_EQ(ExceptionCount(), 0);
    }
}

TEST_F(LevelUpTalentDialogTest, AMaxedTalentIsDisabledWhileAnotherStaysReady) {
    Show(5);
    Select(CAPPED_ROW);
    Button("PowerUpButton").OnClick().Invoke();
    EXPECT_EQ(StoredLevel(TALENT_CAPPED), 5);
    EXPECT_EQ(StoredPoints(), 4);
    EXPECT_EQ(ToastText(), "+1 レベルアップ！");
    EXPECT_FALSE(ButtonsEnabled());
    // A tap with nothing to raise changes nothing and says nothing.
    ClearSounds();
    mDialog->OnClickPowerUpButton();
    EXPECT_EQ(StoredPoints(), 4);
    EXPECT_EQ(ExceptionCount(), 0);
    // Four points are left, so it was the talent's maximum that disabled the buttons, and a row
    // with room enables them again.
    Select(ENDLESS_ROW);
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(LevelUpTalentDialogTest, NoPointsDisableEveryTalent) {
    Show(0);
    EXPECT_FALSE(ButtonsEnabled());
    for (int row : {CAPPED_ROW, ENDLESS_ROW}) {
        Select(row);
        EXPECT_FALSE(ButtonsEnabled()) << row;
    }
}

TEST_F(LevelUpTalentDialogTest, ARefusedTalentWriteKeepsThePoints) {
    Show(3);
    Select(ENDLESS_ROW);
    for (const char* event : {"INSERT", "UPDATE"})
        MyDatabase::Instance().GetDb()->ExecuteNonQuery(
            std::string("CREATE TRIGGER refuse") + event + " BEFORE " + event +
            " ON PassiveSkillTransaction BEGIN SELECT RAISE(ABORT, "
            "'refused'); END;");
    EXPECT_ANY_THROW(mDialog->OnClickPowerUpButton());
    EXPECT_EQ(StoredPoints(), 3);
    EXPECT_EQ(StoredLevel(TALENT_ENDLESS), 0);
    // The copy in memory must still hold the old count too. Left at 3 - 1 = 2, it would be written
    // by the next Update() with no level gained for it.
    EXPECT_EQ(MyDatabase::Require<GameTransactionTable>().GetData().levelUpPoint, 3);
}

TEST_F(LevelUpTalentDialogTest, ATalentRowShowsNoOwnedCount) {
    // A talent is not a thing the player holds several of; its level is already in its name.
    Show(7);
    engine::GameObject* content = Canvas().Find("LevelUpTalentDialog/Panel/Layout/TableView/Content");
    ASSERT_NE(content, nullptr);
    menutest::ExpectRowsWithoutOwnedCount(*content);
}

TEST_F(LevelUpTalentDialogTest, Look) {
    Show(7);
    Select(CAPPED_ROW);
    StepFrames(10);
    Screenshot("LevelUpTalentDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
