/*
 * Checks the sell-all dialog: what a choice shows as its price must be what the sale credits, and
 * the rows that disappear must be the free ones of the chosen kind. A tap on a choice refills the
 * six material labels, which Shown reads; the positive button then sells, and StoredMaterials and
 * Count read the result from storage. Show must run before the other dialog helpers are used.
 * Cancelling, an empty choice and a refused delete are each expected to leave stocks and rows as
 * they were.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/player/SkillChipTransactionData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "menu/ownership/AllSellDialogBuilder.h"
#include "menu/ownership/AllSellDialogController.h"
#include "model/items/BaseData.h"
#include "tests/menu/MenuFixture.h"

namespace menutest {
namespace {

using Materials = std::array<int64_t, 6>;

// Counts the dialog's callbacks: one is expected after a completed sale and none after a refused
// one.
class RecordingListener : public OnAllSellDoingListener {
public:
    void OnAllSellDoing() override { ++mCalls; }
    int mCalls = 0;
};

// Base prices: two free swords (1 fire each), a worn one, a free armour (10 wind), a free and a
// slotted skill chip (3 wind, 4 plant), a free member (1 earth) and one in the party.
class AllSellDialogTest : public MenuFixture {
protected:
    void SeedOwned(SqliteDatabase& db) override {
        // The six places are the six materials in the order of the Materials array, so the 10
        // stands at index 2, the stock of id 103.
        Exec(db, "UPDATE EquipItemMaster SET basePrices = '0.0.10.0.0.0' WHERE id = 2;");
        InsertEquip(db, 1, SWORD, 999, "e1");
        InsertEquip(db, 2, SWORD, 1, "e2");
        InsertEquip(db, 3, SWORD, 999, "e3");
        InsertEquip(db, 4, ARMOUR, 999, "e4");
        for (const auto& [id, slot] : std::vector<std::pair<int, int>>{{1, 999}, {2, 3}}) {
            SkillChipTransactionData chip;
            chip.id = id;
            chip.chipId = SLASH;
            chip.slotId = slot;
            Insert(db, std::vector<SkillChipTransactionData>{chip});
        }
        for (const auto& [id, slot] : std::vector<std::pair<int, int>>{{1, 999}, {2, 1}}) {
            MemberTransactionData member;
            member.id = id;
            member.memberId = FIGHTER;
            member.optionIds = "0.0.0";
            member.optionValues = "0.0.0";
            member.slotId = slot;
            Insert(db, std::vector<MemberTransactionData>{member});
        }
    }

    void SetUp() override {
        MenuFixture::SetUp();
        // The tests compare captions with Japanese strings, so the language is fixed here.
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    }

    AllSellDialogController& Show(std::shared_ptr<RecordingListener> listener = nullptr) {
        AllSellDialogBuilder builder;
        builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_ALL_SELL_ITEM2));
        if (listener != nullptr) builder.SetListener(listener);
        mDialog = &builder.Show(Canvas());
        StepFrames(1);
        return *mDialog;
    }
    engine::GameObject* Object(const std::string& path) {
        return Canvas().Find("AllSellDialog/Panel/" + path);
    }
    // Fires the click event directly, without pointer input and without stepping a frame.
    void Tap(const std::string& path) { Object(path)->GetComponent<engine::Button>()->OnClick().Invoke(); }
    std::string TextOf(const std::string& path) {
        return Object(path)->GetComponent<engine::Text>()->GetText();
    }
    // std::stoll throws on text that is not a number, so a material without a price has to be
    // shown as "0" and not as an empty label.
    Materials Shown() {
        Materials m{};
        for (int i = 0; i < 6; ++i)
            m[static_cast<std::size_t>(i)] = std::stoll(TextOf("Materials/Num" + std::to_string(i + 1)));
        return m;
    }
    Materials StoredMaterials() {
        Materials m{};
        for (int i = 0; i < 6; ++i)
            m[static_cast<std::size_t>(i)] = StoredNum(101 + i);
        return m;
    }
    // The table name is joined into the text because SQLite binds values, not table names.
    static int Count(const std::string& table) {
        DataTable t =
            MyDatabase::Instance().GetDb()->ExecuteQuery("SELECT COUNT(*) AS n FROM " + table + ";", {});
        return DbColumn::GetIntValue(t[0], "n");
    }

    AllSellDialogController* mDialog = nullptr;
};

TEST_F(AllSellDialogTest, EachChoiceCreditsWhatItShows) {
    // The prices are rounded for each item before they are added: two swords of 1 fire give 1 + 1
    // = 2. In the last case the wind is 5 from the armour plus 2 from the chip, which makes 7. The
    // worn sword, the slotted chip and the party member stay, so each kind keeps at least one row.
    struct Case {
        int choice;
        Materials shown;
        std::array<int, 3> left; // equipment, chips, members
    };
    // At rank 0 and level 0 a base count of 10 sells for 5, 3 and 4 for 2, 1 for 1.
    for (const Case& c : std::vector<Case>{{0, {2, 0, 5, 0, 0, 0}, {1, 2, 2}},
                                           {1, {0, 0, 2, 0, 0, 2}, {4, 1, 2}},
                                           {2, {0, 0, 0, 1, 0, 0}, {4, 2, 1}},
                                           {3, {2, 0, 7, 1, 0, 2}, {1, 1, 1}}}) {
        // A sale uses up the seeded rows, so each round starts from a rebuilt fixture. The order
        // keeps the calls paired: the test framework has already run SetUp once and runs TearDown
        // after the last round.
        TearDown();
        SetUp();
        auto listener = std::make_shared<RecordingListener>();
        Show(listener);
        ClearSounds();
        // Choice 0 is the one the dialog starts on. It is not tapped, which is why its round
        // expects one button sound less.
        if (c.choice != 0) Tap("Choices/Choice" + std::to_string(c.choice + 1));
        EXPECT_EQ(mDialog->GetChoice(), c.choice);
        EXPECT_EQ(Shown(), c.shown) << c.choice;
        const Materials before = StoredMaterials();
        Tap("PositiveButton");
        Materials expected = before;
        for (std::size_t i = 0; i < expected.size(); ++i)
            expected[i] += c.shown[i];
        EXPECT_EQ(StoredMaterials(), expected) << c.choice;
        EXPECT_EQ(Count("EquipItemTransaction"), c.left[0]) << c.choice;
        EXPECT_EQ(Count("SkillChipTransaction"), c.left[1]) << c.choice;
        EXPECT_EQ(Count("MemberTransaction"), c.left[2]) << c.choice;
        EXPECT_EQ(listener->mCalls, 1) << c.choice;
        std::vector<std::string> sounds;
        if (c.choice != 0) sounds.push_back(Define::SOUND_BUTTON);
        sounds.insert(sounds.end(), {Define::SOUND_BUTTON, Define::SOUND_CASH_REGISTER});
        EXPECT_EQ(Sounds(), sounds) << c.choice;
        EXPECT_TRUE(mDialog->IsFinish());
        // IsFinish turns true within the tap, but the object leaves the canvas with the next
        // frame.
        StepFrames(1);
        EXPECT_EQ(Canvas().Find("AllSellDialog"), nullptr);
    }
}

TEST_F(AllSellDialogTest, AnEmptyChoiceShowsZerosAndChangesNothing) {
    Exec(*MyDatabase::Instance().GetDb(), "UPDATE MemberTransaction SET lockFlg = 1;");
    Show();
    Tap("Choices/Choice3");
    EXPECT_EQ(Shown(), (Materials{0, 0, 0, 0, 0, 0}));
    const Materials before = StoredMaterials();
    Tap("PositiveButton");
    EXPECT_EQ(StoredMaterials(), before);
    EXPECT_EQ(Count("MemberTransaction"), 2);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(AllSellDialogTest, StartsOnTheFirstChoiceWithItsTexts) {
    Show();
    EXPECT_EQ(TextOf("TitleBar/Title"), "まとめて売却");
    EXPECT_EQ(TextOf("Choices/Choice1/Label"), "装備のみ");
    EXPECT_EQ(TextOf("Choices/Choice4/Label"), "すべて");
    EXPECT_EQ(TextOf("PositiveButton/Text"), "売却する");
    EXPECT_EQ(TextOf("NegativeButton/Text"), "閉じる");
    EXPECT_TRUE(Object("Choices/Choice1/On")->IsActiveSelf());
    EXPECT_FALSE(Object("Choices/Choice2/On")->IsActiveSelf());
    // Closing sells nothing.
    const Materials before = StoredMaterials();
    ClearSounds();
    Tap("NegativeButton");
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_CANCEL});
    EXPECT_EQ(StoredMaterials(), before);
    EXPECT_EQ(Count("EquipItemTransaction"), 4);
}

TEST_F(AllSellDialogTest, ARefusedDeleteLeavesItemsAndMaterials) {
    auto listener = std::make_shared<RecordingListener>();
    Show(listener);
    Tap("Choices/Choice4");
    // The trigger refuses the members alone, while the fourth choice also covers equipment and
    // chips. Their unchanged counts show that the sale succeeds or fails as a whole.
    Exec(*MyDatabase::Instance().GetDb(),
         "CREATE TRIGGER refuse BEFORE DELETE ON MemberTransaction BEGIN SELECT RAISE(ABORT, 'refused'); "
         "END;");
    const Materials before = StoredMaterials();
    // Called directly instead of through the button, so that the exception reaches this check.
    EXPECT_ANY_THROW(mDialog->OnClickSellButton());
    EXPECT_EQ(StoredMaterials(), before);
    EXPECT_EQ(BaseData::GetStockNum(103), before[2]);
    EXPECT_EQ(Count("EquipItemTransaction"), 4);
    EXPECT_EQ(Count("SkillChipTransaction"), 2);
    EXPECT_EQ(listener->mCalls, 0);
    EXPECT_FALSE(mDialog->IsFinish());
}

} // namespace
} // namespace menutest
