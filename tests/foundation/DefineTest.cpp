/*
 * Checks constants and addresses that depend on deployment settings, plus a list limit that
 * depends on a stock count. The fixture loads known settings from JSON before each of its tests,
 * and the accessors in Define combine them with fixed paths. Without settings or a stock source,
 * they are expected to throw rather than return a partial value. Settings and the stock pointer
 * are set through static calls, so each test has to establish the state it relies on.
 */
#include "foundation/Define.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/platform/Settings.h"
#include "foundation/Format.h"
#include "foundation/IBigBagStock.h"

namespace {

class DefineSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The base address ends with a slash and the expected addresses contain just one at the
        // joint, so the paths in Define must not begin with one.
        engine::Settings::SetForTest(nlohmann::json::parse(R"({
            "serverBaseUrl": "https://game.test/api/",
            "storePageUrl": "https://store.test/app",
            "contactPageUrl": "https://contact.test/form",
            "saveDataKey": "abcdefghijklmnopqrstuvwxyz012345",
            "saveDataIv": "0123456789abcdef"
        })"));
    }
    void TearDown() override { engine::Settings::Reset(); }
};

TEST_F(DefineSettings, ServerUrlsJoinBaseAndPath) {
    struct Case {
        std::string url;
        std::string expected;
    };
    // Placeholders such as {0} stay in the returned text. Filling them is left to the caller, as
    // the next test does with StringFormat.
    const std::vector<Case> cases = {
        {Define::SERVER_URL_GET_AD_INFO(), "https://game.test/api/selfad/getadinfo_android.json"},
        {Define::SERVER_URL_GET_MAINTENANCE_INFO(),
         "https://game.test/api/resources/maintenanceinfo_android.php"},
        {Define::SERVER_URL_GET_GAME_VERSION(), "https://game.test/api/resources/version_android.json"},
        {Define::SERVER_URL_GET_USER_TERMS(), "https://game.test/api/resources/userterms_android.json"},
        {Define::SERVER_URL_GET_SETTING_MENU(), "https://game.test/api/resources/settingmenu_android.json"},
        {Define::SERVER_URL_POST_NEW_USER(), "https://game.test/api/userdata/postnewuser.php"},
        {Define::SERVER_URL_UPDATE_USERNAME(), "https://game.test/api/userdata/updateusername.php"},
        {Define::SERVER_URL_GET_SPECIAL_FLGS(), "https://game.test/api/userdata/data/{0}/specialFlgs"},
        {Define::SERVER_URL_POST_VELTRACE_USER_ID(), "https://game.test/api/userdata/postveltraceuserid.php"},
        {Define::SERVER_URL_GET_COMPENSATION(), "https://game.test/api/userdata/getcompensation.php?uid={0}"},
        {Define::SERVER_URL_GET_COMPENSATION_FILE(),
         "https://game.test/api/userdata/data/{0}/compensationdata"},
        {Define::SERVER_URL_POST_DATA_TAKEOVER_ID(), "https://game.test/api/userdata/postdatatakeoverid.php"},
        {Define::SERVER_URL_POST_GAMEDATA(), "https://game.test/api/userdata/postgamedata.php"},
        {Define::SERVER_URL_GET_GAMEDATA(),
         "https://game.test/api/userdata/getgamedata.php?uid={0}&dataVersion={1}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.url, c.expected);
}

TEST_F(DefineSettings, GameDataUrlTakesUserIdAndDataVersion) {
    // Arguments fill {0} and {1} by position, so swapping the user id and the version would still
    // build an address, but a wrong one.
    EXPECT_EQ(StringFormat(Define::SERVER_URL_GET_GAMEDATA(), "ab12CD34ef5", Define::DataVersion),
              "https://game.test/api/userdata/getgamedata.php?uid=ab12CD34ef5&dataVersion=2");
    EXPECT_EQ(StringFormat(Define::SERVER_URL_GET_SPECIAL_FLGS(), "u1"),
              "https://game.test/api/userdata/data/u1/specialFlgs");
}

TEST_F(DefineSettings, PagesShareTextAndSerializerSecretsComeFromSettings) {
    EXPECT_EQ(Define::SERVER_BASE(), "https://game.test/api/");
    EXPECT_EQ(Define::APP_STORE_URL(), "https://store.test/app");
    EXPECT_EQ(Define::ERROR_REPORT_URL(), "https://contact.test/form");
    // The text starts with a space, so it can follow other words directly. The address in it is
    // the store page setting.
    EXPECT_EQ(Define::SHARE_TEXT(), " iOS/Android https://store.test/app");
    EXPECT_EQ(Define::ENCRYPTION_KEY_OF_DATA_SERIALIZER(), "abcdefghijklmnopqrstuvwxyz012345");
    EXPECT_EQ(Define::ENCRYPTION_IV_OF_DATA_SERIALIZER(), "0123456789abcdef");
}

TEST(Define, MissingDeploymentSettingRaises) {
    // This test does not use the fixture, and clears the settings itself so its outcome does not
    // depend on which test ran before.
    engine::Settings::Reset();
    EXPECT_THROW(Define::SERVER_URL_GET_GAMEDATA(), engine::SettingsError);
    EXPECT_THROW(Define::SHARE_TEXT(), engine::SettingsError);
}

TEST(Define, CoefficientsKeepTheirScale) {
    // Compared as text because equality would also accept 0.20, and the scale affects the scale of
    // later products.
    EXPECT_EQ(Define::COEF_LIMIT.ToString(), "0.2");
    EXPECT_EQ(Define::COEF_CLASS.ToString(), "0.25");
}

// Answers from a public field, so a test can change the count between calls without registering a
// new object.
class FixedBigBags : public IBigBagStock {
public:
    explicit FixedBigBags(int64_t n) : mNum(n) {}
    int64_t GetBigBagNum() override { return mNum; }
    int64_t mNum;
};

TEST(Define, ListLimitGrowsFivePerBigBagUpToHundred) {
    struct Case {
        int64_t bags;
        int limit;
    };
    // The limit is 50 + 5 per bag, capped at 100: nine bags give 95 and ten reach the cap. With
    // INT64_MAX, multiplying first would overflow, so the count has to be bounded before the
    // multiplication.
    const std::vector<Case> cases = {{0, 50}, {1, 55}, {9, 95}, {10, 100}, {1000, 100}, {INT64_MAX, 100}};
    FixedBigBags stock(0);
    Define::SetBigBagStock(&stock);
    for (const Case& c : cases) {
        stock.mNum = c.bags;
        EXPECT_EQ(Define::MAX_LIST_ITEM_NUM(), c.limit) << c.bags;
    }
    // The registered object lives on this test's stack, so the pointer is withdrawn before the
    // object goes away.
    Define::SetBigBagStock(nullptr);
}

TEST(Define, ListLimitWithoutStockSourceRaises) {
    Define::SetBigBagStock(nullptr);
    EXPECT_THROW(Define::MAX_LIST_ITEM_NUM(), engine::GameError);
}

} // namespace
