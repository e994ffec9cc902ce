/*
 * Checks that on the desktop each notification call writes one info line describing the request
 * and creates nothing in the data and files folders.
 */
#include "app/notification/LocalNotification.h"

#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class LocalNotificationTest : public testsupport::EngineFixture {};

TEST_F(LocalNotificationTest, EachCallLogsWhatItWouldDoAndTouchesNothingElse) {
    struct Case {
        std::function<void()> call;
        std::string line;
    };
    const std::vector<Case> cases = {
        {[] { LocalNotification::Reserve("スタミナ全快", "冒険に出かけよう！", 3600, 7); },
         "LocalNotification reserve key=7 in 3600 s title=\"スタミナ全快\" message=\"冒険に出かけよう！\" "
         "(not booked: no notifications on this desktop)"},
        {[] { LocalNotification::Cancel(7); },
         "LocalNotification cancel key=7 (nothing booked on this desktop)"},
        {[] { LocalNotification::Clear(-1); },
         "LocalNotification clear key=-1 (nothing shown on this desktop)"},
    };
    for (const Case& c : cases) {
        // Emptied before the call, so the count below covers this call's lines alone.
        Env().ClearLogs();
        EXPECT_NO_THROW(c.call());
        const std::vector<engine::LogEntry> logs = Env().Logs();
        // Asserted and not just expected, because the next lines read logs[0].
        ASSERT_EQ(logs.size(), 1u) << c.line;
        EXPECT_EQ(logs[0].kind, engine::LogKind::Info);
        EXPECT_EQ(logs[0].text, c.line);
    }
    // Looked at once after the loop, which catches a file left by any of the three calls.
    EXPECT_TRUE(std::filesystem::is_empty(Env().DataDir()));
    EXPECT_TRUE(std::filesystem::is_empty(Env().FilesDir()));
}

} // namespace
