/*
 * Checks that only http and https addresses reach the system launcher, and that they arrive as an
 * element of an argument list. A recording callback replaces the launcher, so no browser starts
 * and each case can inspect what would have been run.
 */
#include "foundation/NativeLauncher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"

namespace {

class RecordedLauncher : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        // The callback captures the fixture, so TearDown has to reset the application before the
        // fixture is destroyed.
        engine::Application::SetLauncher([this](const std::vector<std::string>& argv) {
            mLaunches.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::Debug::SetConsoleEcho(true);
    }
    std::vector<std::vector<std::string>> mLaunches;
};

TEST_F(RecordedLauncher, OpensOnlyWebAddressesWithoutAShell) {
    struct Case {
        std::string url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://contact.test/form?a=1&b=2", true},
        {"http://127.0.0.1:8080/notice", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below belongs to this address alone.
        mLaunches.clear();
        EXPECT_EQ(NativeLauncher::Instance().OpenWebPage(c.url), c.opened) << c.url;
        // An assertion rather than an expectation, because the element access below needs the
        // entry to exist.
        ASSERT_EQ(mLaunches.size(), c.opened ? 1u : 0u) << c.url;
        // The address travels as one argument, so shell characters in it stay inert.
        if (c.opened) {
            EXPECT_EQ(mLaunches[0].back(), c.url);
        }
    }
    EXPECT_EQ(&NativeLauncher::Instance(), &NativeLauncher::Instance());
}

} // namespace
