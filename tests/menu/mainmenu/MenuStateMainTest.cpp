/*
 * Taps the double-get and stamina-refill buttons of the top menu and checks the dialogs, the
 * stored rows and the sounds that follow. The tests store the game first and then open the menu,
 * with an ad script installed before it where an ad may run. RunAds then alternates between
 * waiting for the scripted provider and stepping the game, so a reward, an early close or a failed
 * load arrives as it would in play. Database rows are read back with queries, so a value that only
 * changed in memory would not pass.
 */
#include "menu/mainmenu/MenuStateMain.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/ads/MyVideoAd.h"
#include "data/tables/player/TotalOptionTransactionData.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "tests/app/ads/FakeVideoAdProvider.h"
#include "tests/menu/mainmenu/MainMenuFixture.h"

namespace mainmenutest {
namespace {

using KEY = TextManager::KEY;
using Load = FakeVideoAdProvider::Load;

// Adds ad unit ids and a scripted ad provider to the menu fixture. MyVideoAd owns the provider;
// the fixture keeps only a pointer to it.
class MenuStateMainTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        // The fake records the unit id of each load, so these names let a test tell which of the
        // two ads was requested.
        engine::Settings::SetForTest(nlohmann::json{{"adUnitIds",
                                                     {{MyVideoAd::UNIT_HEAL_STAMINA, "unit-heal"},
                                                      {MyVideoAd::UNIT_DOUBLE_GET_BONUS, "unit-double"}}}});
    }
    void TearDown() override {
        // A test that never called UseAds has no fake. Otherwise the wait must come before the
        // provider is replaced, because the raw pointer may not be used after that.
        if (mFake != nullptr) mFake->WaitIdle();
        MyVideoAd::SetProviderForTest(nullptr);
        engine::Settings::Reset();
        MainMenuTest::TearDown();
    }

    // The script of one request ending in `outcome`; a failed load is tried three times.
    FakeVideoAdProvider& UseAds(int outcome, const std::string& reason) {
        // The first try plus MAX_RETRY more, each failing with the same reason. The reason plays
        // no part in the other two outcomes.
        if (outcome == 2) return UseAds(std::vector<Load>(1 + MyVideoAd::MAX_RETRY, Load{reason}));
        return UseAds({outcome == 1 ? FakeVideoAdProvider::ClosedEarly() : FakeVideoAdProvider::Watched()});
    }
    FakeVideoAdProvider& UseAds(std::vector<Load> script) {
        auto fake = std::make_unique<FakeVideoAdProvider>(std::move(script));
        // The pointer is taken before the move, since `fake` is null afterwards.
        mFake = fake.get();
        MyVideoAd::SetProviderForTest(std::move(fake));
        return *mFake;
    }
    // Lets the network's events reach the game, frame by frame.
    void RunAds() {
        // One round would not do for a failing ad, whose loads follow one another. Ten rounds
        // leave room for all the tries and for the game to act on the last event.
        for (int i = 0; i < 10; ++i) {
            mFake->WaitIdle();
            Step();
        }
    }

    // Today's double-get count and the stored seconds (none: the row is missing).
    static int StoredCount() {
        // The count is one entry of the dotted list in questLimitedFlgs: the third, so
        // "1.1.2.0.0.0.0.0.0.0" reads as 2.
        return StoredGame().GetQuestLimitedFlg(MenuStateMain::INDEX_LIMITED_QUEST_DOUBLE_GET);
    }
    static std::optional<int> StoredSeconds() {
        // Row 1 is the one the tests seed with Insert. A missing row gives no value rather than 0,
        // so a test can tell "never written" from "zero seconds".
        DataTable table = Db().ExecuteQuery("SELECT num FROM TotalOptionTransaction WHERE id = 1;");
        if (table.RowCount() == 0) return std::nullopt;
        TotalOptionTransactionData row;
        row.PutData(table[0]);
        return row.num;
    }
    static bool Waiting() { return MainMenuTest::Shows(TextManager::Get(KEY::DESC_PLEASE_WAIT)); }
    static std::string Caption(const char* button) {
        // Find is used because the button may be absent. A missing text and a hidden one both read
        // as "", which is what a dialog without a negative button is expected to give.
        engine::GameObject* text = engine::UiHarness::Find(
            std::string("Canvas/ViewParent/SimpleDialog/Panel/Buttons/") + button + "/Text");
        return text != nullptr && text->IsActiveInHierarchy() ? engine::UiHarness::ReadText(*text) : "";
    }

    FakeVideoAdProvider* mFake = nullptr;
};

// The values are cast to int for UseAds, so the order must stay rewarded 0, closed 1, failed 2.
enum class Outcome { REWARDED, CLOSED, FAILED };

// Runs the 30 combinations of five counts, item owned or not, and three ad outcomes. They share
// one database, so each round first sets back everything an earlier round may have changed, and
// `where` names the round in a failure.
TEST_F(MenuStateMainTest, DoubleGetByTodaysCountTheUnlimitedItemAndTheAdsOutcome) {
    for (int count = 0; count <= 4; ++count) {
        for (bool owned : {false, true}) {
            for (Outcome outcome : {Outcome::REWARDED, Outcome::CLOSED, Outcome::FAILED}) {
                const std::string where = "c " + std::to_string(count) + " item " + (owned ? "1" : "0") +
                                          " ad " + std::to_string(static_cast<int>(outcome));
                SetGame([&](GameTransactionData& game) {
                    // Only the third entry varies. The two ones before it are there to show later
                    // that the neighbouring entries survive the write.
                    game.questLimitedFlgs = "1.1." + std::to_string(count) + ".0.0.0.0.0.0.0";
                });
                Db().ExecuteNonQuery("DELETE FROM TotalOptionTransaction;");
                // Odd counts start from a stored row of 100 seconds and even counts from no row,
                // so both adding to a row and creating one are covered.
                const int before = count % 2 == 1 ? 100 : 0;
                if (count % 2 == 1) Insert(TotalOptionTransactionData{1, before});
                SetStock(Define::DB_EX_ITEM_ID_INFINITY_STAMINA, owned ? 1 : 0);
                FakeVideoAdProvider& ads = UseAds(static_cast<int>(outcome), "no fill");
                OpenMenu();
                ClearSounds();
                Tap(std::string(BG) + "/OtherMenuPanel/DoubleGetButton");
                EXPECT_EQ(DialogTitle(), TextManager::Get(KEY::LABEL_DOUBLE_GET)) << where;
                // The message gives the seconds held and the uses left: count 1 shows 100 and 3,
                // count 4 shows 0 and 0.
                EXPECT_EQ(DialogMessage(),
                          StringFormat(TextManager::Get(KEY::DESC_DOUBLE_GET), before, 4 - count))
                    << where;
                // The first use of the day is a plain execute, the next three are "one more", and
                // at four uses the dialog can only be closed.
                const KEY positive = count == 0  ? KEY::LABEL_EXECUTE
                                     : count < 4 ? KEY::LABEL_ONE_MORE
                                                 : KEY::LABEL_CLOSE;
                EXPECT_EQ(Caption("PositiveButton"), TextManager::Get(positive)) << where;
                EXPECT_EQ(Caption("NegativeButton"), count < 4 ? TextManager::Get(KEY::LABEL_CANCEL) : "")
                    << where;
                PressPositive();

                // Count 0 is free for everybody, and counts 1 to 3 are free only with the item.
                // Count 2 without the item goes through the ad, and count 4 is neither, so nothing
                // may change there.
                const bool free = count == 0 || (count < 4 && owned);
                const bool viaAd = count > 0 && count < 4 && !owned;
                if (viaAd) {
                    EXPECT_EQ(DialogTitle(), TextManager::Get(KEY::LABEL_ONE_MORE_DOUBLE_GET)) << where;
                    PressPositive();
                    // The second press accepts the ad offer. The ad's events have not been run
                    // yet, so the wait message must still be up.
                    EXPECT_TRUE(Waiting()) << where;
                    // Nothing is written before the reward.
                    EXPECT_EQ(StoredCount(), count) << where;
                    EXPECT_EQ(StoredSeconds().value_or(0), before) << where;
                    RunAds();
                    EXPECT_FALSE(Waiting()) << where;
                    // A failed load is repeated until the tries run out, while an ad closed early
                    // is not requested again.
                    EXPECT_EQ(ads.loads.size(), outcome == Outcome::FAILED ? 3u : 1u) << where;
                    EXPECT_EQ(ads.loads.front(), "unit-double") << where;
                } else {
                    EXPECT_TRUE(ads.loads.empty()) << where;
                }
                const bool granted = free || (viaAd && outcome == Outcome::REWARDED);
                EXPECT_EQ(StoredCount(), granted ? count + 1 : count) << where;
                // A grant adds an hour to what was there: count 1 goes from 100 to 3700, count 2
                // from no row to 3600.
                EXPECT_EQ(StoredSeconds().value_or(0), granted ? before + 3600 : before) << where;
                // Without a grant no row may be created, so a row exists only if this round
                // granted one or had seeded it.
                EXPECT_EQ(StoredSeconds().has_value(), granted || count % 2 == 1) << where;
                EXPECT_EQ(StoredGame().questLimitedFlgs.substr(0, 4), "1.1.") << where;
                if (granted) {
                    // The grant has used one more, so the uses left are 4 - (count + 1): after
                    // count 1 the message says 2.
                    EXPECT_EQ(DialogMessage(), StringFormat(TextManager::Get(KEY::DESC_DOUBLE_GET_FINISH),
                                                            before + 3600, 3 - count))
                        << where;
                } else if (viaAd && outcome == Outcome::FAILED) {
                    EXPECT_EQ(DialogTitle(), TextManager::Get(KEY::LABEL_ERROR)) << where;
                    EXPECT_EQ(DialogMessage(), TextManager::Get(KEY::DESC_SHOW_AD_ERROR) + "no fill")
                        << where;
                } else {
                    // Reached when the ad was closed early or the day's uses were already spent.
                    // Both end without a further dialog.
                    EXPECT_EQ(DialogCount(), 0) << where;
                }
                const std::vector<std::string> sounds = Sounds();
                const bool success =
                    std::find(sounds.begin(), sounds.end(), Define::SOUND_SUCCESS) != sounds.end();
                // The success sound belongs to the free grant alone; a grant earned through an ad
                // does not play it.
                EXPECT_EQ(success, free) << where;
                // Whichever way the round ended, the state must have let go of its temporary
                // parent before the menu is opened again.
                EXPECT_EQ(MenuStateMain::Instance().GetTmpParent(), nullptr) << where;
                // `ads` refers to the fake that the next round's UseAds replaces, so its work has
                // to finish first.
                ads.WaitIdle();
            }
        }
    }
}

// The stored list has two entries, so the third is missing and counts as 0, which makes this use
// free. The write fills the list up to ten entries and keeps the leading "2.1".
TEST_F(MenuStateMainTest, AShortDailyListReadsZeroAndIsWrittenBackAsTen) {
    SetGame([](GameTransactionData& game) { game.questLimitedFlgs = "2.1"; });
    OpenMenu();
    Tap(std::string(BG) + "/OtherMenuPanel/DoubleGetButton");
    EXPECT_EQ(DialogMessage(), StringFormat(TextManager::Get(KEY::DESC_DOUBLE_GET), 0, 4));
    PressPositive();
    EXPECT_EQ(StoredGame().questLimitedFlgs, "2.1.1.0.0.0.0.0.0.0");
    EXPECT_EQ(StoredSeconds(), std::optional<int>(3600));
}

// Count 2 without the item leads to the ad offer: the first press opens it and the second
// declines. The script holds a watched ad, so a request made by mistake would show up as a grant.
TEST_F(MenuStateMainTest, CancellingTheAdOfferChangesNothing) {
    SetGame([](GameTransactionData& game) { game.questLimitedFlgs = "0.0.2.0.0.0.0.0.0.0"; });
    FakeVideoAdProvider& ads = UseAds({FakeVideoAdProvider::Watched()});
    OpenMenu();
    Tap(std::string(BG) + "/OtherMenuPanel/DoubleGetButton");
    PressPositive();
    PressNegative();
    RunAds();
    EXPECT_TRUE(ads.loads.empty());
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_FALSE(StoredSeconds().has_value());
    EXPECT_EQ(DialogCount(), 0);
}

TEST_F(MenuStateMainTest, StaminaRefillWritesFullStaminaOnlyOnTheReward) {
    for (Outcome outcome : {Outcome::REWARDED, Outcome::CLOSED, Outcome::FAILED}) {
        const std::string where = "ad " + std::to_string(static_cast<int>(outcome));
        // Set again in each round, because the rewarded round leaves the stamina at 1000.
        SetGame([](GameTransactionData& game) { game.stamina = 420; });
        FakeVideoAdProvider& ads = UseAds(static_cast<int>(outcome), "timeout");
        OpenMenu();
        Tap(std::string(BG) + "/OtherMenuPanel/StaminaButton");
        EXPECT_EQ(DialogTitle(), TextManager::Get(KEY::LABEL_HEAL_STAMINA)) << where;
        EXPECT_EQ(DialogMessage(), TextManager::Get(KEY::DESC_HEAL_STAMINA)) << where;
        PressPositive();
        EXPECT_TRUE(Waiting()) << where;
        // Accepting the offer alone writes nothing; the stamina stays at 420 while the ad is
        // pending.
        EXPECT_EQ(StoredGame().stamina, 420) << where;
        RunAds();
        EXPECT_EQ(ads.loads.front(), "unit-heal") << where;
        EXPECT_FALSE(Waiting()) << where;
        const bool rewarded = outcome == Outcome::REWARDED;
        EXPECT_EQ(StoredGame().stamina, rewarded ? 1000 : 420) << where;
        // The refill button disappears once the stamina is full and stays for another try after a
        // closed or failed ad.
        EXPECT_EQ(engine::UiHarness::Get(std::string(BG) + "/OtherMenuPanel/StaminaButton").IsActiveSelf(),
                  !rewarded)
            << where;
        // Closing the ad early ends silently, so the message is empty. A failed load shows the
        // provider's reason after the error text.
        EXPECT_EQ(DialogMessage(), rewarded ? TextManager::Get(KEY::DESC_HEAL_STAMINA_FINISH)
                                   : outcome == Outcome::FAILED
                                       ? TextManager::Get(KEY::DESC_SHOW_AD_ERROR) + "timeout"
                                       : "")
            << where;
        ads.WaitIdle();
    }
}

// Calls the ad callbacks directly on the state with no request open. A late event must neither
// grant a reward nor bring up an error dialog.
TEST_F(MenuStateMainTest, AdEventsWithNothingPendingAreIgnored) {
    SetGame([](GameTransactionData& game) { game.stamina = 420; });
    OpenMenu();
    MenuStateMain& state = MenuStateMain::Instance();
    state.OnAdRewarded(static_cast<int>(MyVideoAd::Kind::DOUBLE_GET_BONUS), 1.0);
    state.OnAdRewarded(static_cast<int>(MyVideoAd::Kind::HEAL_STAMINA), 1.0);
    state.OnFailedToLoad("late");
    state.OnAdClosed();
    Step();
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_FALSE(StoredSeconds().has_value());
    EXPECT_EQ(StoredGame().stamina, 420);
    EXPECT_EQ(DialogCount(), 0);
}

} // namespace
} // namespace mainmenutest
