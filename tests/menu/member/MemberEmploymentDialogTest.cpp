/*
 * Recruits members through the employment dialog and directly through Employ, and checks the cost,
 * the drawn member, its options and the dialog that presents the newcomer. Random results are
 * fixed by pushing rolls into mScript before the action that uses them: the member roll first,
 * then a kind and a value for each of three options. Material counts live in the database, in
 * BaseData and in the footer, so tests that change the stock refresh the footer holder and compare
 * these places afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/MyDatabase.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/member/MemberEmploymentDialogBuilder.h"
#include "menu/member/MemberEmploymentDialogController.h"
#include "menu/member/NewMemberDialogBuilder.h"
#include "menu/member/NewMemberDialogController.h"
#include "model/items/BaseData.h"
#include "model/items/MemberData.h"
#include "tests/menu/member/MemberFixture.h"

namespace menutest {
namespace {

// The first of six consecutive element item ids, 101 to 106. The loops below depend on their being
// consecutive.
constexpr int FIRE = 101;

// Hears every footer count.
class RecordingFooter : public FooterMaterialHolderListener {
public:
    void OnChangedFooterMaterial(int itemId, int64_t material) override { mLast[itemId] = material; }
    // Holds the latest count per item. An item that was never announced reads as 0, so a check for
    // 700 also proves that a count was sent.
    std::map<int, int64_t> mLast;
};

// Notes the callbacks in the order they arrive, so a test can check both their number and their
// order.
class RecordingNewMemberListener : public NewMemberDialogControllerEventListener {
public:
    void OnShow() override { mEvents.push_back("show"); }
    void OnDismiss() override { mEvents.push_back("dismiss"); }
    std::vector<std::string> mEvents;
};

class MemberEmploymentDialogTest : public MemberFixture {
protected:
    void SetAllElements(int64_t num) {
        for (int id = FIRE; id < FIRE + 6; ++id)
            SetStock(id, num);
        // The stock was changed behind the footer holder's back, so it is set up again to start
        // from the new counts.
        FooterMaterialHolder::Init();
    }

    MemberEmploymentDialogController& Show() {
        MemberEmploymentDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_MENU_MEMBER_EMPLOYMENT));
        // Kept for the helpers that tap or search the dialog. A later Show replaces it, so the
        // pointer refers to the latest dialog only.
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        return *mDialog;
    }

    // Three options: health 8, strength 2, MP cost 1 (each a kind, then a value).
    void ScriptOptions() {
        // The value roll is added to the option's minimum from the fixture: 5 + 3 gives health 8,
        // then 1 + 1 gives strength 2 and 1 + 0 gives MP cost 1. A kind roll of 0 takes the first
        // kind not yet drawn, hence 1, 3 and 81.
        mScript->Push(0).Push(3);
        mScript->Push(0).Push(1);
        mScript->Push(0).Push(0);
    }
    // For a recruitment through the button, which draws the member before the options. Employ is
    // handed its member and needs ScriptOptions alone.
    void ScriptDraw(int memberRoll) {
        mScript->Push(memberRoll);
        ScriptOptions();
    }
    static MemberMasterData Master(int id) {
        // The id must exist in the master table, as the result is dereferenced unchecked.
        return *MyDatabase::Require<MemberMasterTable>().SelectFromPrimaryKey(id);
    }

    void TapRecruit() {
        engine::UiHarness::Tap(*mDialog->GetGameObject().Find("Panel/NormalButton"));
        StepFrames(1);
    }

    static MemberTransactionData LastMember() {
        std::vector<MemberTransactionData> rows = MyDatabase::Require<MemberTransactionTable>().SelectAll();
        EXPECT_FALSE(rows.empty());
        // Takes the last row as the newest member, which relies on the order SelectAll returns.
        return rows.back();
    }

    // Null until Show; the dialog is not owned here.
    MemberEmploymentDialogController* mDialog = nullptr;
};

TEST_F(MemberEmploymentDialogTest, ExactlyFiveHundredOfEachRecruitsAndLeavesNothing) {
    SetAllElements(500);
    Show();
    ScriptDraw(0);
    ClearSounds();
    const int before = MemberRows();
    TapRecruit();
    // One member roll and six option rolls must all be used, no fewer.
    EXPECT_TRUE(mScript->IsExhausted());
    ASSERT_EQ(MemberRows(), before + 1);
    const MemberTransactionData row = LastMember();
    EXPECT_EQ(row.memberId, 1);
    EXPECT_EQ(row.optionIds, "1.3.81");
    EXPECT_EQ(row.optionValues, "8.2.1");
    EXPECT_EQ(row.slotId, 999);
    EXPECT_EQ(row.level, 0);
    EXPECT_EQ(row.lockFlg, 0);
    EXPECT_FALSE(row.registerDate.empty());
    for (int id = FIRE; id < FIRE + 6; ++id) {
        // The stored row and the count in memory are checked apart, since either could be left
        // behind. 500 - 500 leaves 0 in both.
        EXPECT_EQ(StoredNum(id), 0) << id;
        EXPECT_EQ(BaseData::GetStockNum(id), 0) << id;
    }
    EXPECT_NE(mDialog->GetGameObject().Find("NewMemberDialog"), nullptr);
    // The second sound comes from the newcomer's dialog, which plays it as soon as it appears.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_encounting"}));
    EXPECT_EQ(ExceptionCount(), 0);
}

// Makes each of the six elements short in turn, so a check that skipped one of them would fail.
TEST_F(MemberEmploymentDialogTest, FourHundredNinetyNineOfAnyElementIsRefused) {
    for (int shortId = FIRE; shortId < FIRE + 6; ++shortId) {
        SCOPED_TRACE(shortId);
        SetAllElements(500);
        SetStock(shortId, 499);
        // SetAllElements refreshed the footer before this element was lowered, so the refresh is
        // repeated.
        FooterMaterialHolder::Init();
        Show();
        ClearSounds();
        const int before = MemberRows();
        TapRecruit();
        EXPECT_EQ(ToastText(mDialog->GetGameObject()), "素材が足りません");
        EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button", "sound_failed"}));
        EXPECT_EQ(MemberRows(), before);
        // Looks at an element that was not short: 102 when 101 is the short one, otherwise 101. A
        // refusal must not take a part payment.
        EXPECT_EQ(StoredNum(FIRE + (shortId == FIRE ? 1 : 0)), 500);
        EXPECT_EQ(mDialog->GetGameObject().Find("NewMemberDialog"), nullptr);
        // Closes this round's dialog before the next Show opens another.
        mDialog->Dismiss();
        StepFrames(1);
    }
}

TEST_F(MemberEmploymentDialogTest, TheDrawWalksTheWeightsAndNeverPicksAWeightZeroMember) {
    struct Case {
        int roll;
        int member;
    };
    // Pays for exactly the four draws below, so the stock ends at 0.
    SetAllElements(500 * 4);
    Show();
    // Weights 3 (member 1), 0 (member 2), 2 (member 3).
    for (const Case& c : std::vector<Case>{{0, 1}, {2, 1}, {3, 3}, {MEMBER_WEIGHT_SUM - 1, 3}}) {
        SCOPED_TRACE(c.roll);
        ScriptDraw(c.roll);
        TapRecruit();
        EXPECT_EQ(LastMember().memberId, c.member);
        // The newcomer's dialog covers the recruitment until its OK.
        StepFrames(12, 0.1f);
        engine::UiHarness::Tap(
            *mDialog->GetGameObject().Find("NewMemberDialog/Panel/MainPanel/PositiveButton"));
        StepFrames(1);
    }
    // Each recruitment adds a row, also for a master already owned.
    EXPECT_EQ(MyDatabase::Require<MemberTransactionTable>().SelectFromMasterId(1).size(), 2u);
    EXPECT_EQ(StoredNum(FIRE), 0);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(MemberEmploymentDialogTest, AMasterWithoutADrawableMemberIsADataFault) {
    // Member 4 is of kind 2 and keeps its weight of 100, so the throw also shows that the draw
    // does not fall back to another kind.
    Exec("UPDATE MemberMaster SET weight = 0 WHERE kind = 1;");
    SetAllElements(500);
    Show();
    EXPECT_ANY_THROW(mDialog->GetRandomData());
}

// Lets the database refuse one of the two writes at a time. Whichever write comes first, one of
// the cases fails after the other write has gone through, so both must be undone together.
TEST_F(MemberEmploymentDialogTest, ARefusedWriteLeavesMembersAndMaterialsAsTheyWere) {
    struct Case {
        const char* name;
        const char* trigger;
    };
    for (const Case& c :
         std::vector<Case>{{"member insert",
                            "CREATE TRIGGER refuse BEFORE INSERT ON MemberTransaction BEGIN "
                            "SELECT RAISE(ABORT, 'refused'); END;"},
                           // The stock is written as inserts that replace its rows.
                           {"material write",
                            "CREATE TRIGGER refuse BEFORE INSERT ON ExpandableItemTransaction BEGIN "
                            "SELECT RAISE(ABORT, 'refused'); END;"}}) {
        SCOPED_TRACE(c.name);
        SetAllElements(700);
        RecordingFooter footer;
        // Registered before Employ so that it hears any count sent during the failed attempt.
        FooterMaterialHolder::AddEventListener(footer);
        Exec(c.trigger);
        const int before = MemberRows();
        // The member is given, but Employ still rolls its options.
        ScriptOptions();
        EXPECT_ANY_THROW(MemberEmploymentDialogController::Employ(Master(1)));
        EXPECT_EQ(MemberRows(), before);
        // Stored row, count in memory and footer must all agree on 700; a leftover 200 in any of
        // them would mean the cost was kept.
        for (int id = FIRE; id < FIRE + 6; ++id) {
            EXPECT_EQ(StoredNum(id), 700) << id;
            EXPECT_EQ(BaseData::GetStockNum(id), 700) << id;
            EXPECT_EQ(footer.mLast[id], 700) << id;
        }
        // Both cases create a trigger of the same name, and the first would also block the next
        // round's inserts.
        Exec("DROP TRIGGER refuse;");
        // The listener is a local of this round, so it has to be taken out before it goes out of
        // scope.
        FooterMaterialHolder::RemoveEventListener(footer);
    }
}

TEST_F(MemberEmploymentDialogTest, TheNewcomerAppearsASecondAfterTheEffect) {
    SetAllElements(500);
    ScriptOptions();
    // Only a stored row is needed to present, so the member is employed without the recruitment
    // dialog.
    const MemberTransactionData row = MemberEmploymentDialogController::Employ(Master(3));
    RecordingNewMemberListener listener;
    NewMemberDialogBuilder builder;
    builder.SetData(std::make_unique<MemberData>(nullptr, row));
    builder.SetListener(&listener);
    ClearSounds();
    NewMemberDialogController& dialog = builder.Show(Canvas());
    engine::GameObject& root = dialog.GetGameObject();
    StepFrames(1);
    engine::GameObject& main = *root.Find("Panel/MainPanel");
    // During the effect the root exists but its main panel stays hidden.
    EXPECT_FALSE(main.IsActiveSelf());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_encounting"}));
    StepFrames(25, 0.035f); // 0.875 s
    EXPECT_FALSE(main.IsActiveSelf());
    EXPECT_TRUE(listener.mEvents.empty());
    // Five more frames add 0.175 s, which brings the total past one second: 0.875 + 0.175 = 1.05.
    StepFrames(5, 0.035f);
    EXPECT_TRUE(main.IsActiveSelf());
    // The listener hears "show" when the panel appears, not when the dialog is created.
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{"show"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_encounting", "sound_announce"}));
    EXPECT_EQ(engine::UiHarness::ReadText(*root.Find("Panel/TitleBar/Title")), "新しい仲間");
    EXPECT_EQ(engine::UiHarness::ReadText(*root.Find("Panel/MainPanel/PositiveButton")), "OK");
    EXPECT_EQ(engine::UiHarness::ReadText(*root.Find("Panel/MainPanel/Specs/Label")),
              MemberData(nullptr, row).ItemName());
    Screenshot("NewMemberDialog");

    ClearSounds();
    engine::UiHarness::Tap(*root.Find("Panel/MainPanel/PositiveButton"));
    StepFrames(1);
    EXPECT_EQ(listener.mEvents, (std::vector<std::string>{"show", "dismiss"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"sound_button"}));
    // The dialog is gone from the canvas one frame after the tap, and the listener heard of it
    // exactly once.
    EXPECT_EQ(Canvas().Find("NewMemberDialog"), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(MemberEmploymentDialogTest, Look) {
    SetAllElements(500);
    Show();
    // Lets the dialog settle before the picture is taken.
    StepFrames(20);
    Screenshot("MemberEmploymentDialog");
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
} // namespace menutest
