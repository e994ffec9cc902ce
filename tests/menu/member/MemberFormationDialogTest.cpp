/*
 * Drives the member formation dialog over seeded owned members and checks that the slots on screen
 * and the slotId column in storage agree after members are set, replaced and taken out. Show opens
 * the dialog and keeps its controller in mDialog, which the panel, slot and selection helpers
 * read, so a test calls it first. Setting a member takes a selection, a tap on the set button and
 * a tap on a slot; the outcome is then read back with SQL. A slotId of 999 means the member is in
 * no slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiHarness.h"
#include "foundation/TextManager.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/member/MemberFormationDialogBuilder.h"
#include "menu/member/MemberFormationDialogController.h"
#include "model/items/BaseData.h"
#include "tests/menu/layouts/ListedRow.h"
#include "tests/menu/member/MemberFixture.h"

namespace menutest {
namespace {

// Owned members of class 1: 1 (master 1, slot 1), 2 (master 3, free), 3 (master 1, free);
// member 4 (master 2, class 2) sits in slot 3 and is listed on the second tab.
class MemberFormationDialogTest : public MemberFixture {
protected:
    // The first column is the owned id that Select and StoredSlot take, the second the master id:
    // row 2 is a member of master 3, and rows 1 and 3 share master 1.
    void SeedOwned(SqliteDatabase& db) override {
        MemberFixture::SeedOwned(db);
        ItemTest::Exec(
            db,
            "INSERT INTO MemberTransaction (id, memberId, rank, level, levelLimit, grade, gradeValue, "
            "optionIds, optionValues, lockFlg, slotId, registerDate) VALUES "
            "(1, 1, 0, 1, 0, 0, 0, '1.3.81', '8.2.1', 0, 1, '2026-01-01 00:00:01.000'),"
            "(2, 3, 0, 1, 0, 0, 0, '1.3.81', '8.2.1', 0, 999, '2026-01-01 00:00:02.000'),"
            "(3, 1, 0, 1, 0, 0, 0, '1.3.81', '8.2.1', 0, 999, '2026-01-01 00:00:03.000'),"
            "(4, 2, 0, 1, 0, 0, 0, '1.3.81', '8.2.1', 0, 3, '2026-01-01 00:00:04.000');");
    }

    MemberFormationDialogController& Show() {
        MemberFormationDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_MENU_MEMBER_CHANGE));
        mDialog = &builder.Show(Canvas());
        StepFrames(2);
        return *mDialog;
    }
    engine::GameObject& Panel() { return *mDialog->GetGameObject().Find("Panel"); }
    engine::GameObject& Slot(int number) {
        return *Panel().Find("Layout/Slots/Slot" + std::to_string(number));
    }
    // A slot with an active image reads as "icon", otherwise as its caption. Two different members
    // give the same string, so who sits in a slot has to be asked of storage.
    std::vector<std::string> SlotRow() {
        std::vector<std::string> out;
        for (int n = 1; n <= 3; ++n)
            out.push_back(Slot(n).Find("Image")->IsActiveSelf()
                              ? "icon"
                              : engine::UiHarness::ReadText(*Slot(n).Find("Text")));
        return out;
    }
    void Tap(engine::GameObject& object) {
        engine::UiHarness::Tap(object);
        StepFrames(1);
    }
    void Select(int id) {
        ASSERT_TRUE(menutest::ClickListedItem(mDialog->GetSelectedLayout(), id))
            << "member " << id << " is not listed";
        StepFrames(1);
    }
    static int StoredSlot(int id) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT slotId FROM MemberTransaction WHERE id = ?;", {id});
        return DbColumn::GetIntValue(table[0], "slotId");
    }
    engine::Button& SkillButton() { return *Panel().Find("SkillButton")->GetComponent<engine::Button>(); }

    MemberFormationDialogController* mDialog = nullptr;
};

TEST_F(MemberFormationDialogTest, SlotsShowTheirMembersAndASetMovesTheOldOneOut) {
    Show();
    EXPECT_EQ(mDialog->GetSlotCnt(), 3);
    EXPECT_EQ(SlotRow(), (std::vector<std::string>{"icon", "未設定", "icon"}));
    EXPECT_FALSE(SkillButton().IsInteractable());
    EXPECT_EQ(engine::UiHarness::ReadText(*Panel().Find("SkillButton")), "スキル");
    Select(3);
    EXPECT_TRUE(SkillButton().IsInteractable());
    Tap(*Panel().Find("ButtonPanel/SetUnsetButton"));
    Tap(Slot(1));
    // The swap is visible in these ids alone: member 1 goes from slot 1 to 999 and member 3 from
    // 999 to 1, while the row of icons reads the same as before.
    EXPECT_EQ(StoredSlot(1), 999);
    EXPECT_EQ(StoredSlot(3), 1);
    EXPECT_EQ(StoredSlot(4), 3);
    EXPECT_EQ(SlotRow(), (std::vector<std::string>{"icon", "未設定", "icon"}));
    // The class-2 member of slot 3 is not listed here: storage lets it go.
    Select(2);
    Tap(*Panel().Find("ButtonPanel/SetUnsetButton"));
    Tap(Slot(3));
    EXPECT_EQ(StoredSlot(4), 999);
    EXPECT_EQ(StoredSlot(2), 3);
    // The character's status hears the old member leave before the new one joins.
    ASSERT_GE(mSink.mNotices.size(), 2u);
    // The size check above keeps end() - 2 inside the vector; earlier notices are left out of the
    // comparison.
    EXPECT_EQ(std::vector<std::string>(mSink.mNotices.end() - 2, mSink.mNotices.end()),
              (std::vector<std::string>{"takeoff member slot 3", "member 2"}));
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(MemberFormationDialogTest, EmptyingASlotThatHoldsNobodyChangesNothing) {
    Show();
    // From here on an UPDATE or INSERT on the member table aborts, so emptying slot 2, which
    // starts without a member, has to get by without either.
    Exec(
        "CREATE TRIGGER refuse BEFORE UPDATE ON MemberTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    Exec(
        "CREATE TRIGGER refuse2 BEFORE INSERT ON MemberTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END;");
    const std::size_t notices = mSink.mNotices.size();
    mDialog->UnsetSlotData(2);
    EXPECT_EQ(mSink.mNotices.size(), notices);
    EXPECT_EQ(StoredSlot(1), 1);
    EXPECT_EQ(StoredSlot(4), 3);
}

TEST_F(MemberFormationDialogTest, UnsettingFreesTheSlotAndTheSkillButtonShowsTheMembersSkill) {
    Show();
    Select(1);
    // Member 1 already sits in slot 1, so this one tap frees it; no tap on a slot follows as it
    // does when a member is set.
    Tap(*Panel().Find("ButtonPanel/SetUnsetButton"));
    EXPECT_EQ(StoredSlot(1), 999);
    EXPECT_EQ(SlotRow(), (std::vector<std::string>{"未設定", "未設定", "icon"}));
    ClearSounds();
    Tap(*Panel().Find("SkillButton"));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button"}));
    EXPECT_NE(mDialog->GetGameObject().Find("MemberSkillDialog"), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(MemberFormationDialogTest, Look) {
    // The longest shipped skill name, on the members' info line.
    Exec("INSERT INTO TextMaster (id, define) VALUES (9902, 'アックスクラッシュ');");
    // Without a WHERE clause each chip takes the long name, so the picture shows it whatever skill
    // the selected member has.
    Exec("UPDATE SkillChipMaster SET nameId = 9902;");
    Show();
    Select(3);
    StepFrames(5);
    Screenshot("MemberFormationDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
