/*
 * Opens the status dialog on a test canvas over a seeded player database and checks what it shows:
 * 22 label and value rows, name and level, the timed entrance, the play history and the equipment
 * list. Tests act on the dialog through its controller or by object path, then advance time with
 * StepFrames before looking at the result. The two text builders of the controller, StatusValues
 * and PlayHistoryMessage, are static and are also checked on plain data without a dialog.
 */
#include "menu/status/StatusDialogController.h"

#include <gtest/gtest.h>

#include "data/Status.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/status/EquipListDialogBuilder.h"
#include "menu/status/EquipListDialogController.h"
#include "menu/status/EquipListItemLayout.h"
#include "menu/status/StatusDialogBuilder.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/NowEquipItemDataAdapter.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

class StatusDialogTest : public MenuFixture {
protected:
    // Seeds the rows that the tests below count on: label texts, three pieces of equipment, and
    // the name and level of the player. Changing a place or the level here means changing the
    // expectations too.
    void SeedOwned(SqliteDatabase& db) override {
        std::vector<TextMasterData> labels;
        for (const int id : StatusDialogController::LABEL_TEXT_IDS) {
            // Id 5083 gets the key M_STATUS_NAME_83. The row test rebuilds the key with the same
            // subtraction, so both have to change together.
            TextMasterData text;
            text.id = id;
            // The shipped keys, so that the look below reads the shipped label texts.
            text.define = "M_STATUS_NAME_" + std::to_string(id - 5000);
            labels.push_back(text);
        }
        Insert(db, labels);
        // A sword worn in place 1 and a ring in place 6; an armour owned but not worn.
        InsertEquip(db, 1, SWORD, 1, "2026-01-01 00:00:01.000");
        InsertEquip(db, 2, RING, 6, "2026-01-01 00:00:02.000");
        // 999 stands for no place here, so the list must not show this armour in its six rows.
        InsertEquip(db, 3, ARMOUR, 999, "2026-01-01 00:00:03.000");
        // The name carries a colour tag on purpose, to see whether it would be taken as markup
        // when shown.
        Exec(db, "UPDATE GameTransaction SET name = '<color=#f00>勇者</color>', level = 42 WHERE id = 1;");
    }

    // Steps exactly one frame with the default time step. The entrance test relies on this, since
    // it expects the picture still fully transparent and both slides at their start afterwards.
    StatusDialogController& Show() {
        StatusDialogController& dialog = StatusDialogBuilder().Show(Canvas());
        StepFrames(1);
        return dialog;
    }
    // The path must exist, because the result is dereferenced at once. To check that an object is
    // gone, call Canvas().Find and compare the pointer, as the equipment test does.
    engine::GameObject& Find(const std::string& path) { return *Canvas().Find(path); }
};

TEST_F(StatusDialogTest, TwentyTwoRowsInTheirIdOrderWithTheHoldersValues) {
    StatusDialogController& dialog = Show();
    const std::vector<engine::Text*> labels = dialog.LabelTexts();
    const std::vector<engine::Text*> values = dialog.ValueTexts();
    // Both sizes are asserted rather than expected, since the loop below indexes 22 entries of
    // either list.
    ASSERT_EQ(labels.size(), 22u);
    ASSERT_EQ(values.size(), 22u);
    const Strings expected = StatusDialogController::StatusValues(CharaStatusHolder::GetStatus());
    for (std::size_t k = 0; k < 22; ++k) {
        EXPECT_EQ(labels[k]->GetText(),
                  "M_STATUS_NAME_" + std::to_string(StatusDialogController::LABEL_TEXT_IDS[k] - 5000))
            << k;
        EXPECT_EQ(values[k]->GetText(), expected[k]) << k;
    }
    // The last four ids do not run in sequence: 5085 comes before 5084. Rows 18 to 21 alternate
    // between amount and interval, HP first and then MP, and the labels have to follow that order.
    EXPECT_EQ(StatusDialogController::LABEL_TEXT_IDS[18], 5083);
    EXPECT_EQ(StatusDialogController::LABEL_TEXT_IDS[19], 5085);
    EXPECT_EQ(StatusDialogController::LABEL_TEXT_IDS[20], 5084);
    EXPECT_EQ(StatusDialogController::LABEL_TEXT_IDS[21], 5086);
    EXPECT_EQ(ExceptionCount(), 0);
}

// Gives neighbouring fields different values, so that two swapped rows show up. Resistances and
// the critical rate are stored in hundredths of a percent, so 100 reads 1% and 800 reads 8%, while
// criticalDamageRate is a plain factor and 1.5 reads 150%.
TEST_F(StatusDialogTest, ValuesFollowTheirFieldsRowByRow) {
    Status s;
    s.hp = 1;
    s.mp = 2;
    s.str = 3;
    s.vit = 4;
    s.hit = 5;
    s.avoid = 6;
    s.poisonRes = 100;
    s.paralysisRes = 200;
    s.blindRes = 300;
    s.silentRes = 400;
    s.panicRes = 500;
    s.slowRes = 600;
    s.undeadRes = 700;
    s.atkSpeed = 1.5f;
    s.atkNum = 2;
    s.criticalRate = 800;
    s.criticalDamageRate = 1.5f;
    s.fixDamage = 9;
    s.autoHealHpValue = 10;
    s.autoHealHpInterval = 3.0f;
    s.autoHealMpValue = 11;
    s.autoHealMpInterval = 4.0f;
    EXPECT_EQ(StatusDialogController::StatusValues(s),
              (Strings{"1",  "2",  "3",     "4",   "5",  "6",    "1%", "2%", "3%",    "4%", "5%",
                       "6%", "7%", "1.5秒", "2回", "8%", "150%", "9",  "10", "3.0秒", "11", "4.0秒"}));
}

TEST_F(StatusDialogTest, NameIsShownAsTypedAndTheLevelFollowsTheLabel) {
    Show();
    const std::string name =
        Find("StatusDialog/Panel/InfoPanel/Name").GetComponent<engine::Text>()->GetText();
    // The tag in the stored name has to appear as characters. Comparing with RichText::Literal
    // keeps the test independent of how the escaping is done.
    EXPECT_EQ(name, engine::RichText::Literal("<color=#f00>勇者</color>"));
    EXPECT_EQ(Find("StatusDialog/Panel/InfoPanel/Level").GetComponent<engine::Text>()->GetText(),
              TextManager::Get(TextManager::KEY::LABEL_NOW_LEVEL) + "42");
}

TEST_F(StatusDialogTest, EntranceFadesThePictureThenSlidesPictureAndPanelTogetherToTheirEnds) {
    Show();
    engine::GameObject& picture = Find("StatusDialog/Panel/Character");
    engine::GameObject& panel = Find("StatusDialog/Panel/StatusValues");
    // Reads the colour anew at every call, so the same lambda serves before, during and after the
    // animation.
    const auto alpha = [&] { return picture.GetComponent<engine::Image>()->GetColor().a; };
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(picture.Rect().GetAnchoredPosition().x, 0.0f);
    EXPECT_EQ(panel.Rect().GetAnchoredPosition().x, -480.0f);
    bool sawMidway = false;
    // Negative means the fade has not ended yet. The loop stores the time of the first fully
    // opaque frame here and leaves it alone afterwards.
    float fadeDone = -1.0f;
    float elapsed = 0.0f;
    // 40 frames of 0.02 s make 0.8 s, which must cover the 0.3 s fade and the whole slide, as the
    // end positions are checked right after the loop.
    for (int frame = 0; frame < 40; ++frame) {
        StepFrames(1, 0.02f);
        elapsed += 0.02f;
        const float x = picture.Rect().GetAnchoredPosition().x;
        const float px = panel.Rect().GetAnchoredPosition().x;
        if (alpha() < 1.0f) {
            // One frame moves alpha by 0.02 / 0.3, about 0.067, so the tolerance of 0.08 allows a
            // lag of one frame but not of two.
            EXPECT_NEAR(alpha(), elapsed / 0.3f, 0.08f);
            // Neither slide may start while the picture is still fading in.
            EXPECT_EQ(x, 0.0f);
            EXPECT_EQ(px, -480.0f);
            continue;
        }
        if (fadeDone < 0.0f) fadeDone = elapsed;
        // The two slides move as one: the panel has covered the same share of its way.
        EXPECT_NEAR((px + 480.0f) / 480.0f, x / 200.0f, 1e-4f);
        // Without a frame strictly between the ends, a jump straight to the final positions would
        // pass as well.
        if (x > 0.0f && x < 200.0f) sawMidway = true;
    }
    EXPECT_NEAR(fadeDone, 0.3f, 0.03f);
    EXPECT_TRUE(sawMidway);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_EQ(picture.Rect().GetAnchoredPosition().x, 200.0f);
    EXPECT_EQ(panel.Rect().GetAnchoredPosition().x, 0.0f);
}

// Play time is the stored text in seconds plus the latest seconds, cut down to whole minutes:
// 14000 + 399 = 14399 s gives 3 hours 59 minutes, and the other 59 s are dropped. An empty stored
// text counts as zero.
TEST_F(StatusDialogTest, PlayHistoryCountsHoursMinutesAndPartnerFlags) {
    // The expected units are Japanese, so the language has to be set before a message is built.
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    struct Case {
        const char* stored;
        int64_t latest;
        const char* flags;
        const char* time;
        const char* partner;
    };
    // Flags are separated by dots and the ones are counted: 1.0.0 gives 1/3 and 33.3%. An empty
    // list must give 0/0 with 0% instead of dividing by zero.
    for (const Case& c : std::vector<Case>{{"14399", 0, "1.0.1.0", "3時間59分", "2/4（50%）"},
                                           {"14000", 399, "1.1.1.1", "3時間59分", "4/4（100%）"},
                                           {"0", 60, "1.0.0", "0時間1分", "1/3（33.3%）"},
                                           {"", 3600, "", "1時間0分", "0/0（0%）"}}) {
        GameTransactionData game;
        game.totalPlayTime = c.stored;
        game.veltraceFlgs = c.flags;
        game.totalLoginDate = 12;
        game.reincarnationNum = 2;
        game.maxLevel = 300;
        const std::string message = StatusDialogController::PlayHistoryMessage(game, c.latest, false);
        EXPECT_NE(message.find(c.time), std::string::npos) << message;
        EXPECT_NE(message.find(c.partner), std::string::npos) << message;
        EXPECT_NE(message.find("12日"), std::string::npos) << message;
        EXPECT_NE(message.find("2回"), std::string::npos) << message;
        EXPECT_NE(message.find("300"), std::string::npos) << message;
        // With the last argument true the partner share is left out, while the play time stays.
        const std::string restricted = StatusDialogController::PlayHistoryMessage(game, c.latest, true);
        EXPECT_EQ(restricted.find(c.partner), std::string::npos) << restricted;
        EXPECT_NE(restricted.find(c.time), std::string::npos) << restricted;
    }
}

TEST_F(StatusDialogTest, EquipmentListShowsTheSixPlacesWithEmptyOnes) {
    Show();
    Find("StatusDialog/Panel/EquipListButton").GetComponent<engine::Button>()->OnClick().Invoke();
    StepFrames(1);
    // The list is searched for below StatusDialog, because it must be a child of that dialog to
    // vanish along with it.
    engine::GameObject* list = Find("StatusDialog").Find("EquipListDialog");
    ASSERT_NE(list, nullptr);
    auto& controller = *list->GetComponent<EquipListDialogController>();
    ASSERT_EQ(controller.GetItemPanelObjList().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        const EquipListItemLayout& row =
            *controller.GetItemPanelObjList()[i]->GetComponent<EquipListItemLayout>();
        // Indexes count from 0 and places from 1, so the sword of place 1 is in row 0 and the ring
        // of place 6 in row 5.
        const bool worn = i == 0 || i == 5;
        EXPECT_EQ(row.GetItemIcon()->GetGameObject().IsActiveSelf(), worn) << i;
        if (worn) {
            EXPECT_NE(row.GetName()->GetText(), "---") << i;
            continue;
        }
        EXPECT_FALSE(row.GetRareIcon()->GetGameObject().IsActiveSelf()) << i;
        EXPECT_EQ(row.GetName()->GetText(), "---") << i;
        for (const engine::Text* t : row.GetInfoTextList())
            EXPECT_EQ(t->GetText(), "---") << i;
        // The loop over the spec texts would pass on an empty list, so their number is fixed
        // first.
        ASSERT_EQ(row.GetSpecTextList().size(), 6u);
        for (const engine::Text* t : row.GetSpecTextList())
            EXPECT_EQ(t->GetText(), "---") << i;
    }
    // Closing the status dialog takes the list with it.
    Find("StatusDialog/Panel/CloseButton").GetComponent<engine::Button>()->OnClick().Invoke();
    StepFrames(1);
    EXPECT_EQ(Canvas().Find("StatusDialog"), nullptr);
    // One sound for opening the list and one for closing the dialog, in that order. Closing must
    // not add a second sound for the list.
    EXPECT_EQ(Sounds(), Strings({"sound_button", "sound_cancel"}));
}

TEST_F(StatusDialogTest, PlayHistoryOpensAsAOneButtonMessageOverTheDialog) {
    Show();
    Find("StatusDialog/Panel/TrophyButton").GetComponent<engine::Button>()->OnClick().Invoke();
    StepFrames(1);
    // The message has to hang below the status dialog, not beside it on the canvas.
    EXPECT_NE(Find("StatusDialog").Find("SimpleDialog"), nullptr);
    EXPECT_EQ(ExceptionCount(), 0);
}

// Takes pictures for a person to look at and compares nothing itself. The frames stepped before a
// picture give the animations time to run.
TEST_F(StatusDialogTest, Look) {
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    Show();
    StepFrames(60);
    Screenshot("StatusDialog");
    Find("StatusDialog/Panel/EquipListButton").GetComponent<engine::Button>()->OnClick().Invoke();
    StepFrames(40);
    Screenshot("EquipListDialog");
}

} // namespace
} // namespace menutest
