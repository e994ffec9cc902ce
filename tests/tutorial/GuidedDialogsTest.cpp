/*
 * Drives the guided dialogs as a player would and checks what each lesson shows and stores. A
 * typical test shows a dialog through its builder, taps the opening talk away, follows the hint
 * from control to control and then closes the dialog. The hint is checked in two places, on the
 * dialog itself and inside the selected table. Progress is read back from the database and the
 * preference file, so that values merely held in memory do not pass. The callback handed to Show
 * raises a shared counter, which tells a lesson completed by its close from one that is only ready
 * to complete.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "data/tables/player/FooterMaterialHolder.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "menu/powerup/LevelUpDialogBuilder.h"
#include "menu/powerup/LevelUpDialogController.h"
#include "menu/powerup/LevelUpTalentDialogBuilder.h"
#include "menu/powerup/LevelUpTalentDialogController.h"
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "tests/menu/base/PlayBaseFixture.h"
#include "tests/menu/layouts/ListedRow.h"
#include "tests/tutorial/TutorialHintProbe.h"
#include "tutorial/TutorialLevelUpDialogBuilder.h"
#include "tutorial/TutorialLevelUpDialogController.h"
#include "tutorial/TutorialLevelUpTalentDialogBuilder.h"
#include "tutorial/TutorialLevelUpTalentDialogController.h"
#include "tutorial/TutorialMemberDialogs.h"
#include "tutorial/TutorialShopDialogs.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/sqlite/DbColumn.h"
#include "menu/member/NewMemberDialogController.h"
#include "ui/OnePointPanelController.h"

namespace {

using tutorialtest::PointsAt;

// Positions are compared exactly, without a tolerance, so an expected value has to be the very
// number the hint was placed at.
struct Hint {
    float x = 0.0f;
    float y = 0.0f;
    bool operator==(const Hint&) const = default;
};

// A bare Hint converts to the optional, so this overload can stream either side of a comparison.
std::ostream& operator<<(std::ostream& out, const std::optional<Hint>& hint) {
    if (!hint) return out << "none";
    return out << "(" << hint->x << ", " << hint->y << ")";
}

// An absent hint becomes nullopt and not a zero position, so a hint that really sits at (0, 0)
// still counts as shown.
std::optional<Hint> HintOf(const OnePointPanelController* hint) {
    if (hint == nullptr) return std::nullopt;
    return Hint{hint->GetPosition().x, hint->GetPosition().y};
}

// Walks the whole subtree, parent before children, and takes at most one hint from each object. It
// appends to the vector without clearing it.
void CollectHints(engine::GameObject& object, std::vector<OnePointPanelController*>& out) {
    if (auto* hint = object.GetComponent<OnePointPanelController>()) out.push_back(hint);
    for (engine::GameObject* child : object.GetChildren())
        CollectHints(*child, out);
}

// The new player's shipped records: the starter weapon (equipment master 21, level 0) and every
// talent at level 0, with stock enough for the lessons and the guided dialogs over a menu scene.
class GuidedPowerUpDialogs : public playbasetest::PlayBaseTest {
protected:
    // The tests run on the data the build made for the game, so a change to the shipped starter
    // records or talents can move the rows and levels expected below.
    std::filesystem::path DatabaseTemplate() const override {
        return std::filesystem::path(GAME_BUILD_DIR) / "assets" / "gamedata.db";
    }

    // The order matters: the base fixture comes first, then the records, then the caches built
    // from them, and the menu scene last, so that it starts from the finished state.
    void SetUp() override {
        PlayBaseTest::SetUp();
        SetStock(Define::DB_EX_ITEM_ID_LEVELUP, 20);
        for (int i = 0; i < 6; ++i)
            SetStock(Define::DB_EX_ITEM_ID_FIRE + i, 100000);
        // Refreshed after the stock is set and before the footer's materials are initialised, so
        // that neither works from the earlier amounts.
        MyDatabase::Instance().GetExpandableItemTransactionTable()->InitCache();
        FooterMaterialHolder::Init();
        GameTransactionData& game = MyDatabase::Instance().GetGameTransactionTable()->GetData();
        // GetData returns a reference to the table's own record, so this changes the record in
        // place and Update then stores it.
        game.levelUpPoint = 10;
        MyDatabase::Instance().GetGameTransactionTable()->Update();
        // Cleared and written out here, so a true value read from the file later can only have
        // been saved by the dialog under test.
        UserData::SetTutorialNeedReward(false);
        UserData::Save();
        MakeScene(true);
    }

    engine::GameObject& Parent() { return mCtr->GetViewParent(); }

    // Taps the talk under `root` through to its end.
    void FinishTalk(engine::GameObject& root) {
        // Looked up anew on each use, because the panel goes away when the talk ends and a kept
        // pointer would then dangle.
        auto panel = [&] { return root.Find("TutorialPanel"); };
        for (int guard = 0; guard < 200 && panel() == nullptr; ++guard)
            Step();
        // A fatal assertion returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_NE(panel(), nullptr) << "no talk";
        // Each round lets 40 frames pass, taps once and steps. The limit of 400 rounds turns a
        // talk that never ends into a failure instead of a hang.
        for (int guard = 0; guard < 400 && panel() != nullptr; ++guard) {
            StepFrames(40);
            // The panel may have gone during the frames just stepped, so it is checked again
            // before its child is looked up.
            engine::GameObject* touch = panel() ? panel()->Find("TouchPanel") : nullptr;
            // With nothing left to tap, the assertion below decides: it passes if the panel is
            // gone and fails if the panel is still there without its touch area.
            if (touch == nullptr) break;
            engine::UiHarness::Tap(*touch);
            Step();
        }
        ASSERT_EQ(panel(), nullptr) << "the talk did not end";
    }

    // The hint inside the selected table, apart from the dialog's own.
    static std::optional<Hint> TableHint(AbstractTabTableAndViewDialogController& dialog,
                                         const OnePointPanelController* dialogHint) {
        std::vector<OnePointPanelController*> hints;
        CollectHints(dialog.GetSelectedLayout().GetGameObject(), hints);
        std::optional<Hint> found;
        for (OnePointPanelController* hint : hints) {
            // Matched by pointer, so the dialog's own hint is left out even when it lies within
            // the selected layout.
            if (hint == dialogHint) continue;
            // This check is not fatal: with two hints the test is marked as failed and the later
            // one is returned.
            EXPECT_FALSE(found.has_value()) << "two hints in the table";
            found = HintOf(hint);
        }
        return found;
    }

    // Queries the database and not the cached table, so it proves that a change was stored. A
    // missing row gives -1, which keeps it apart from a stock of 0.
    static int64_t StoredNum(int itemId) {
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT num FROM ExpandableItemTransaction WHERE itemId = ?;", {itemId});
        return table.RowCount() == 0 ? -1 : DbColumn::GetLongValue(table[0], "num");
    }

    // Drops the preferences held in memory and loads them from the file again, so the flag reads
    // true only if it was saved. Calling it also discards any preference that was set but not yet
    // saved.
    static bool SavedNeedReward() {
        const std::filesystem::path file = engine::PreferenceStore::GetFile();
        engine::PreferenceStore::Reset();
        engine::PreferenceStore::Load(file);
        return UserData::TutorialNeedReward();
    }

    // The pictures are for looking at; no test compares them with anything.
    static void Screenshot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        engine::UiRenderer::SaveScreenshot((dir / (name + ".png")).string());
    }

    // Looks at the components of the root itself, not at its children. The cast also matches
    // derived classes, so a guided and an ordinary controller on the same object would count as
    // two.
    static int CountControllers(engine::GameObject& root) {
        int n = 0;
        for (int i = 0; i < root.ComponentCount(); ++i)
            n += dynamic_cast<AbstractTabTableAndViewDialogController*>(&root.GetComponentAt(i)) != nullptr;
        return n;
    }

    // Counts the runs of the callback given to Show. It should stay 0 while a lesson is merely
    // finishable and become 1 on the close.
    int mActions = 0;
};

// All four dialogs are open together under one parent, so a builder that picked up or added the
// wrong controller would show up as a missing class or as a count other than 1.
TEST_F(GuidedPowerUpDialogs, EachBuilderKeepsItsOwnControllerByExactClass) {
    // Static because the adapter is given only its address, and the rule has to outlive the
    // adapter and the dialogs using it.
    static const GetInfoAboutLevelUpEquipItem sRule;
    auto adapter = std::make_shared<EquipItemDataAdapter>();
    adapter->SetIGetInfoAboutPowerUp(&sRule);
    LevelUpDialogBuilder ordinary;
    ordinary.SetDataAdapter(adapter);
    engine::GameObject& a = ordinary.Show(Parent()).GetGameObject();
    TutorialLevelUpDialogBuilder guided;
    guided.SetDataAdapter(adapter);
    engine::GameObject& b = guided.Show(Parent(), [] {}).GetGameObject();
    engine::GameObject& c = LevelUpTalentDialogBuilder().Show(Parent()).GetGameObject();
    engine::GameObject& d = TutorialLevelUpTalentDialogBuilder().Show(Parent(), [] {}).GetGameObject();
    Step();
    EXPECT_NE(a.GetComponent<LevelUpDialogController>(), nullptr);
    EXPECT_NE(b.GetComponent<TutorialLevelUpDialogController>(), nullptr);
    EXPECT_NE(c.GetComponent<LevelUpTalentDialogController>(), nullptr);
    EXPECT_NE(d.GetComponent<TutorialLevelUpTalentDialogController>(), nullptr);
    // The checks above prove that the wanted controller is present; this one proves that no second
    // one sits beside it.
    for (engine::GameObject* root : {&a, &b, &c, &d})
        EXPECT_EQ(CountControllers(*root), 1) << root->GetName();
    EXPECT_EQ(ExceptionCount(), 0);
}

// Follows the lesson from the first row to the one-step button and on to the close button, with a
// detour to another tab on the way. The dialog's own hint and the table's hint take turns: where
// one is expected, the other is gone.
TEST_F(GuidedPowerUpDialogs, LevelUpLeadsToOneStepOnTheStarterWeaponAndCompletesOnClose) {
    static const GetInfoAboutLevelUpEquipItem sRule;
    auto adapter = std::make_shared<EquipItemDataAdapter>();
    adapter->SetIGetInfoAboutPowerUp(&sRule);
    TutorialLevelUpDialogBuilder builder;
    builder.SetTitle("装備のレベルアップ");
    builder.SetKind(MenuDialogKind::EQUIP);
    builder.SetDataAdapter(adapter);
    TutorialLevelUpDialogController& dialog = builder.Show(Parent(), [this] { ++mActions; });
    Step();
    FinishTalk(dialog.GetGameObject());
    EXPECT_TRUE(dialog.IsHitTab());
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), (Hint{480, -42}));

    // Another tab: the hint goes to the first tab's button; back on it, to the first row.
    dialog.GetSelectedLayout().OnClickTabButton(1);
    Step();
    EXPECT_FALSE(dialog.IsHitTab());
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), &dialog.GetSelectedLayout().GetTabButton(0)->GetGameObject()));
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), std::nullopt);
    dialog.GetSelectedLayout().OnClickTabButton(0);
    Step();
    EXPECT_EQ(HintOf(dialog.GetOnePoint()), std::nullopt);
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), (Hint{480, -42}));

    // The starter weapon at level 0: only the one-step button, pointed at.
    dialog.GetSelectedLayout().OnClickTableViewItem(0);
    Step();
    // Fatal, because the button states and the level checked below only make sense for the
    // lesson's weapon.
    ASSERT_EQ(dialog.GetSelectedItemData().GetMasterId(), TutorialLevelUpDialogController::LESSON_MASTER_ID);
    engine::GameObject& panel = *dialog.GetGameObject().Find("Panel");
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), panel.Find("ButtonPanel1/PowerUpButton")));
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), std::nullopt);
    auto button = [&](const char* path) { return panel.Find(path)->GetComponent<engine::Button>(); };
    EXPECT_TRUE(button("ButtonPanel1/PowerUpButton")->IsInteractable());
    EXPECT_FALSE(button("ButtonPanel1/TenButton")->IsInteractable());
    EXPECT_FALSE(button("ButtonPanel1/HundredButton")->IsInteractable());
    // Selecting the weapon is not enough to earn the reward; the flag has to wait for the rise
    // itself.
    EXPECT_FALSE(SavedNeedReward());
    StepFrames(30);
    Screenshot("GuidedLevelUpDialog");

    // Queued just before the tap, so the random draws made by the rise take these zeros and the
    // result is the same on each run.
    for (int i = 0; i < 8; ++i)
        mRandom->Push(0);
    engine::UiHarness::Tap(*panel.Find("ButtonPanel1/PowerUpButton"));
    Step();
    EXPECT_EQ(dialog.GetSelectedItemData().Level(), 1);
    EXPECT_TRUE(dialog.IsFinishAble());
    EXPECT_FALSE(button("ButtonPanel1/PowerUpButton")->IsInteractable()) << "one step only";
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), panel.Find("ButtonPanel1/CloseButton")));
    EXPECT_TRUE(SavedNeedReward()) << "saved at once, before the close";
    // The reward is already saved at this point, yet the callback has not run: saving goes with
    // the rise, completion with the close.
    EXPECT_EQ(mActions, 0);

    dialog.OnClickCloseButton();
    Step();
    EXPECT_EQ(mActions, 1);
    EXPECT_EQ(ExceptionCount(), 0);
}

// Raises the three talents in the lesson's order, after first trying one out of turn. The reward
// flag must stay unsaved until the third rise, and the callback must wait for the close.
TEST_F(GuidedPowerUpDialogs, TalentsGoHpThenStrThenVitAndCompleteOnClose) {
    TutorialLevelUpTalentDialogController& dialog =
        TutorialLevelUpTalentDialogBuilder().Show(Parent(), [this] { ++mActions; });
    Step();
    FinishTalk(dialog.GetGameObject());
    using Talent = TutorialLevelUpTalentDialogController;
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), (Hint{Talent::ROW_X, Talent::HP_ROW_Y}));
    engine::GameObject& buttons = *dialog.GetGameObject().Find("Panel/ButtonPanel");
    // Selects by talent id, so the test does not depend on the order of the rows.
    auto select = [&](int talent) {
        EXPECT_TRUE(menutest::ClickListedItem(dialog.GetSelectedLayout(), talent)) << "no talent " << talent;
        Step();
    };
    // A tap on the button as the player makes it: a disabled button does nothing.
    auto raise = [&] {
        for (int i = 0; i < 4; ++i)
            mRandom->Push(0);
        engine::UiHarness::Tap(*dialog.GetGameObject().Find("Panel/ButtonPanel/PowerUpButton"));
        Step();
    };

    // STR before HP: the button stays off and the hint goes back to HP's row.
    select(TutorialLevelUpTalentDialogController::STR_TALENT);
    raise();
    // The selected talent is still STR, so level 0 shows that the tap on its button had no effect.
    EXPECT_EQ(dialog.GetSelectedItemData().Level(), 0);
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), (Hint{Talent::ROW_X, Talent::HP_ROW_Y}));

    struct Phase {
        int talent;
        Hint nextRow;
    };
    // Only the first two talents fit this loop, since each leads to another row: HP at level 1
    // moves the hint to STR's row, and STR at level 1 moves it to VIT's. VIT is handled after the
    // loop because its rise leads to the close button.
    for (const Phase& phase : {Phase{Talent::HP_TALENT, {Talent::ROW_X, Talent::STR_ROW_Y}},
                               Phase{Talent::STR_TALENT, {Talent::ROW_X, Talent::VIT_ROW_Y}}}) {
        SCOPED_TRACE(phase.talent);
        EXPECT_EQ(dialog.GetPhaseTalent(), phase.talent);
        select(phase.talent);
        EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), buttons.Find("PowerUpButton")));
        raise();
        EXPECT_EQ(dialog.GetSelectedItemData().Level(), 1);
        // Shown again after the rise, the phase moves on without another tap.
        EXPECT_EQ(HintOf(dialog.GetOnePoint()), std::nullopt);
        EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), phase.nextRow);
        // Checked after each of the first two rises, so a reward saved after one or two talents
        // fails here.
        EXPECT_FALSE(SavedNeedReward());
    }
    EXPECT_EQ(dialog.GetPhaseTalent(), TutorialLevelUpTalentDialogController::VIT_TALENT);
    StepFrames(30);
    Screenshot("GuidedTalentDialog");
    select(TutorialLevelUpTalentDialogController::VIT_TALENT);
    raise();
    EXPECT_TRUE(dialog.IsFinishAble());
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), buttons.Find("CloseButton")));
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()), std::nullopt);
    EXPECT_TRUE(SavedNeedReward());
    EXPECT_EQ(mActions, 0);
    dialog.OnClickCloseButton();
    Step();
    EXPECT_EQ(mActions, 1);
    EXPECT_EQ(ExceptionCount(), 0);
}

// STR starts at level 2, so after HP's rise the lesson has to reach VIT without STR being raised
// again.
TEST_F(GuidedPowerUpDialogs, ATalentRaisedEarlierIsPassedOver) {
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "UPDATE PassiveSkillTransaction SET level = 2 WHERE skillId = 3;", {});
    TutorialLevelUpTalentDialogController& dialog =
        TutorialLevelUpTalentDialogBuilder().Show(Parent(), [] {});
    Step();
    FinishTalk(dialog.GetGameObject());
    const auto& items = dialog.GetSelectedLayout().GetItemDataList();
    auto indexOf = [&](int talent) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->GetItemId() == talent) return static_cast<int>(i);
        return -1;
    };
    // OnClickTableViewItem takes a position in the list, hence the search for the talent's index.
    dialog.GetSelectedLayout().OnClickTableViewItem(
        indexOf(TutorialLevelUpTalentDialogController::HP_TALENT));
    Step();
    mRandom->Push(0).Push(0);
    engine::UiHarness::Tap(*dialog.GetGameObject().Find("Panel/ButtonPanel/PowerUpButton"));
    Step();
    // STR is only selected here and its button is not tapped; showing the raised talent is enough
    // to move the phase on to VIT.
    dialog.GetSelectedLayout().OnClickTableViewItem(
        indexOf(TutorialLevelUpTalentDialogController::STR_TALENT));
    Step();
    EXPECT_EQ(dialog.GetPhaseTalent(), TutorialLevelUpTalentDialogController::VIT_TALENT);
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()),
              (Hint{TutorialLevelUpTalentDialogController::ROW_X,
                    TutorialLevelUpTalentDialogController::VIT_ROW_Y}));
}

// Two ways for a dialog to go without completing: closed before the lesson is done, and done but
// destroyed with its scene. Both callbacks raise the same counter, which has to stay 0 throughout.
TEST_F(GuidedPowerUpDialogs, NothingCompletesOnAnEarlyCloseOrWhenTheSceneGoes) {
    // Closed before the lesson's rise.
    TutorialLevelUpTalentDialogController& early =
        TutorialLevelUpTalentDialogBuilder().Show(Parent(), [this] { ++mActions; });
    Step();
    // Called directly and not tapped, because the opening talk has not been played through here.
    early.OnClickCloseButton();
    Step();
    EXPECT_EQ(mActions, 0);

    // Done, then the scene is torn down with the dialog open.
    MyDatabase::Instance().GetDb()->ExecuteNonQuery(
        "UPDATE PassiveSkillTransaction SET level = 1 WHERE skillId IN (1, 3, 4);", {});
    TutorialLevelUpTalentDialogController& done =
        TutorialLevelUpTalentDialogBuilder().Show(Parent(), [this] { ++mActions; });
    Step();
    FinishTalk(done.GetGameObject());
    // These are the ids raised in the update above. Each selection shows a talent already at level
    // 1, so the phases pass one after another with no rise made in the dialog.
    for (int talent : {1, 3, 4}) {
        menutest::ClickListedItem(done.GetSelectedLayout(), talent);
        Step();
    }
    ASSERT_TRUE(done.IsFinishAble());
    // Replaces the scene while the dialog is open, so no close button is involved. The references
    // to the dialog must not be used after this.
    engine::SceneManager::CreateEmptyScene("Elsewhere");
    Step();
    EXPECT_EQ(mActions, 0);
}

// ---- recruitment, formation and the shop (steps 4 and 5) ----

using GuidedOwnershipDialogs = GuidedPowerUpDialogs;

TEST_F(GuidedOwnershipDialogs, RecruitmentAlwaysBringsTheFirstMemberAndCompletesOnClose) {
    // Replaces the 100000 of each material from SetUp with 600, an amount small enough to show the
    // price. The cache and the footer have to be refreshed again below, as both were filled with
    // the old stock.
    for (int i = 0; i < 6; ++i)
        SetStock(Define::DB_EX_ITEM_ID_FIRE + i, 600);
    MyDatabase::Instance().GetExpandableItemTransactionTable()->InitCache();
    FooterMaterialHolder::Init();
    TutorialMemberEmploymentDialogBuilder builder;
    builder.SetTitle("仲間募集");
    builder.SetMenuController(mCtr);
    TutorialMemberEmploymentDialogController& dialog = builder.Show(Parent(), [this] { ++mActions; });
    Step();
    engine::GameObject& root = dialog.GetGameObject();
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), root.Find("Panel/NormalButton")));

    // Weighted draws would pick any member; the lesson's is always the first.
    for (int i = 0; i < 12; ++i)
        mRandom->Push(0);
    engine::UiHarness::Tap(*root.Find("Panel/NormalButton"));
    Step();
    EXPECT_TRUE(dialog.IsFinishAble());
    EXPECT_TRUE(SavedNeedReward()) << "saved at the draw, before the close";
    EXPECT_FALSE(root.Find("Panel/NormalButton")->GetComponent<engine::Button>()->IsInteractable());
    DataTable members =
        MyDatabase::Instance().GetDb()->ExecuteQuery("SELECT memberId FROM MemberTransaction;", {});
    // Exactly one row shows that the draw added a single member and that the table held none
    // before.
    ASSERT_EQ(members.RowCount(), 1u);
    EXPECT_EQ(DbColumn::GetIntValue(members[0], "memberId"),
              TutorialMemberEmploymentDialogController::LESSON_MEMBER_ID);
    // The draw costs 500 of the first material: 600 - 500 leaves 100 in the footer.
    EXPECT_EQ(FooterMaterialHolder::GetFooterMaterials().front(), 100);

    // The newcomer's OK, then this dialog's close.
    StepFrames(90);
    // The newcomer's dialog opens beneath this one, so it is searched for under the same root,
    // after frames enough for it to appear.
    NewMemberDialogController* newcomer = root.GetComponentInChildren<NewMemberDialogController>();
    ASSERT_NE(newcomer, nullptr);
    engine::GameObject* ok = newcomer->GetGameObject().Find("Panel/MainPanel/PositiveButton");
    // The hint still belongs to the recruitment dialog, although it now points at a button of the
    // dialog opened on top.
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), ok));
    Screenshot("GuidedRecruitment");
    engine::UiHarness::Tap(*ok);
    Step();
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), root.Find("Panel/CloseButton")));
    EXPECT_EQ(mActions, 0);
    dialog.OnClickCloseButton();
    Step();
    EXPECT_EQ(mActions, 1);
    EXPECT_EQ(ExceptionCount(), 0);
}

// Whether the lesson is done follows the formation as it stands: putting the member in a slot
// makes the dialog finishable, and taking the member out again undoes that and sends the hint back
// to the first row.
TEST_F(GuidedOwnershipDialogs, FormationIsDoneByASlotAndUndoneByAnUnset) {
    for (int id : {1, 2}) {
        MemberTransactionData member;
        member.id = id;
        member.memberId = id == 1 ? 2 : 1; // the lesson's member is the second row
        member.level = 1;
        // Both members start outside the formation, so the lesson cannot count as done when the
        // dialog opens.
        member.slotId = Define::NO_SLOT;
        member.optionIds = "0.0.0";
        member.optionValues = "0.0.0";
        // The last digit is the row's id, which gives the two members different dates, the
        // lesson's member the later one.
        member.registerDate = "2027-01-10 12:00:0" + std::to_string(id);
        Insert(member);
    }
    TutorialMemberFormationDialogBuilder builder;
    builder.SetTitle("編成");
    TutorialMemberFormationDialogController& dialog = builder.Show(Parent(), [this] { ++mActions; });
    Step();
    FinishTalk(dialog.GetGameObject());
    using Formation = TutorialMemberFormationDialogController;
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()),
              (Hint{Formation::FIRST_ROW_X, Formation::FIRST_ROW_Y}));
    engine::GameObject& panel = *dialog.GetGameObject().Find("Panel");
    // Finds the row by master id, which is not the row's own id here: member 1 is stored under id
    // 2 and member 2 under id 1.
    auto select = [&](int memberId) {
        EXPECT_TRUE(menutest::ClickListedRow(
            dialog.GetSelectedLayout(),
            [memberId](const BaseData& item) { return item.MasterId() == memberId; }))
            << "no member " << memberId;
        Step();
    };
    // Choosing the other member must not advance the lesson, so the hint stays on the first row.
    select(2);
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()),
              (Hint{Formation::FIRST_ROW_X, Formation::FIRST_ROW_Y}));
    select(Formation::LESSON_MEMBER_ID);
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), panel.Find("ButtonPanel/SetUnsetButton")));
    dialog.OnClickSetUnsetButton();
    Step();
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), panel.Find("Layout/Slots/Slot1")));
    Screenshot("GuidedFormation");
    // Slots are counted from 0 here, so index 0 is the object named Slot1.
    dialog.OnClickSlotButton(0);
    Step();
    EXPECT_TRUE(dialog.IsFinishAble());
    EXPECT_TRUE(PointsAt(dialog.GetOnePoint(), panel.Find("ButtonPanel/CloseButton")));

    dialog.Unset(dialog.GetSelectedItemData());
    Step();
    EXPECT_FALSE(dialog.IsFinishAble());
    EXPECT_EQ(TableHint(dialog, dialog.GetOnePoint()),
              (Hint{Formation::FIRST_ROW_X, Formation::FIRST_ROW_Y}));
    // The member is still selected after the unset, so the same two calls put it back without
    // another tap on the row.
    dialog.OnClickSetUnsetButton();
    dialog.OnClickSlotButton(0);
    Step();
    dialog.OnClickCloseButton();
    Step();
    EXPECT_EQ(mActions, 1);
    EXPECT_EQ(ExceptionCount(), 0);
}

// Covers two nested dialogs: the entry opens the coin shop, the purchase happens in the shop, and
// closing the shop makes the entry finishable. Only the entry's own close runs the callback.
TEST_F(GuidedOwnershipDialogs, TheShopStepIsDoneWhenTheCoinShopClosesAfterItsPurchase) {
    struct Case {
        int64_t autoSellOwned;
        float row;
    };
    // The row of the lesson's item depends on the auto-sell stock: with 0 owned it is expected in
    // the second row, with 1 owned in the first.
    for (const Case& c : {Case{0, TutorialShopCoinDialogController::SECOND_ROW_Y},
                          Case{1, TutorialShopCoinDialogController::FIRST_ROW_Y}}) {
        SCOPED_TRACE(c.autoSellOwned);
        // Both cases run inside one test with a single SetUp, so the counter, the saved flag and
        // the stocks left by the first round have to be put back.
        mActions = 0;
        UserData::SetTutorialNeedReward(false);
        UserData::Save();
        SetStock(Define::DB_EX_ITEM_ID_AUTO_SELL, c.autoSellOwned);
        SetStock(Define::DB_EX_ITEM_ID_GOLD_COIN, 3); // short of the lesson's price
        SetStock(TutorialShopCoinDialogController::LESSON_ITEM_ID, 0);
        MyDatabase::Instance().GetExpandableItemTransactionTable()->InitCache();
        TutorialShopSelectDialogBuilder entryBuilder;
        entryBuilder.SetMenuController(mCtr);
        TutorialShopSelectDialogController& entry = entryBuilder.Show(Parent(), [this] { ++mActions; });
        Step();
        engine::GameObject& entryRoot = entry.GetGameObject();
        EXPECT_TRUE(PointsAt(entry.GetOnePoint(), entryRoot.Find("Panel/NormalButton")));
        entry.OnClickNormalButton();
        Step();
        // The shop opens beneath the entry, so it is found through the entry's root.
        TutorialShopCoinDialogController* shop =
            entryRoot.GetComponentInChildren<TutorialShopCoinDialogController>();
        ASSERT_NE(shop, nullptr);
        FinishTalk(shop->GetGameObject());
        EXPECT_EQ(shop->GetYPos(), c.row);
        EXPECT_EQ(TableHint(*shop, shop->GetOnePoint()),
                  (Hint{TutorialShopCoinDialogController::ROW_X, c.row}));
        menutest::ClickListedItem(shop->GetSelectedLayout(),
                                  TutorialShopCoinDialogController::LESSON_ITEM_ID);
        Step();
        engine::GameObject& exchange = *shop->GetGameObject().Find("Panel/ButtonPanel/ExchangeButton");
        EXPECT_TRUE(exchange.GetComponent<engine::Button>()->IsInteractable())
            << "enabled with too few coins";
        EXPECT_TRUE(PointsAt(shop->GetOnePoint(), &exchange));
        if (c.autoSellOwned == 0) Screenshot("GuidedCoinShop");
        engine::UiHarness::Tap(exchange);
        Step();
        // Starting from 3 coins, fewer than the price, the purchase still goes through and the
        // stored amount stops at 0 instead of going negative.
        EXPECT_EQ(StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN), 0) << "the coins end at 0";
        // The lesson's item was set to 0 above, so these 5 all come from the one purchase.
        EXPECT_EQ(StoredNum(TutorialShopCoinDialogController::LESSON_ITEM_ID), 5);
        EXPECT_FALSE(exchange.GetComponent<engine::Button>()->IsInteractable());
        EXPECT_TRUE(
            PointsAt(shop->GetOnePoint(), shop->GetGameObject().Find("Panel/ButtonPanel/CloseButton")));
        EXPECT_FALSE(SavedNeedReward()) << "not done before the coin shop closes";

        shop->OnClickCloseButton();
        Step();
        EXPECT_TRUE(entry.IsFinishAble());
        EXPECT_TRUE(SavedNeedReward());
        // The shop cannot be entered a second time from here; the close button is what remains,
        // and the hint points at it.
        EXPECT_FALSE(entryRoot.Find("Panel/NormalButton")->GetComponent<engine::Button>()->IsInteractable());
        EXPECT_TRUE(PointsAt(entry.GetOnePoint(), entryRoot.Find("Panel/CloseButton")));
        EXPECT_EQ(mActions, 0);
        entry.OnClickCloseButton();
        Step();
        EXPECT_EQ(mActions, 1);
    }
    // Checked once after the loop, so it covers both cases.
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
