/*
 * Checks the process-wide application settings and the opening of web addresses and data folders.
 * Application keeps static state, so the fixture resets it around each test and installs a
 * launcher that records argument lists instead of starting programs. Two tests put the real
 * launcher back and set PATH to decide which program it can find. Environment changes go through a
 * guard that undoes them, and log captures count the errors that refusals must leave.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

using engine::Application;
using engine::Files;
using engine::testing::LogCapture;
using engine::testing::TempDir;

namespace {

// Sets or clears environment variables for one test and puts the old values back.
class EnvGuard {
public:
    // A null value removes the variable, which is not the same as setting it to an empty string.
    void Set(const char* name, const char* value) {
        Remember(name);
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvGuard() {
        for (auto& [name, value] : mSaved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    void Remember(const char* name) {
        for (auto& [n, v] : mSaved) {
            // Only the value from before the first change counts; saving again would keep one that
            // the test itself had set.
            if (n == name) return;
        }
        const char* old = std::getenv(name);
        // The text is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional records that the variable was not set.
        mSaved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> mSaved;
};

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::Reset();
        // Reports success without starting anything, so a test can compare the exact arguments.
        // The lambda holds a pointer to the fixture, which is why TearDown must reset Application
        // before the fixture is gone.
        Application::SetLauncher([this](const std::vector<std::string>& argv) {
            mLaunched.push_back(argv);
            return true;
        });
    }
    void TearDown() override { Application::Reset(); }

    std::vector<std::vector<std::string>> mLaunched;
};

} // namespace

// Only the language code before the territory, encoding or modifier decides, in any letter case.
// It is compared as a whole, so jav_ID is not taken for ja.
TEST_F(ApplicationTest, LocaleNamesMapToTheGamesLanguageNames) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ja_JP.UTF-8", "Japanese"},
        {"ja", "Japanese"},
        {"JA_jp", "Japanese"},
        {"ja_JP@cjk", "Japanese"},
        {"en_US.UTF-8", "English"},
        {"en_GB", "English"},
        {"ko_KR.UTF-8", "Korean"},
        {"zh_CN.GB2312", "Chinese"},
        {"zh_TW", "Chinese"},
        {"fr_FR", "Unknown"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"jav_ID", "Unknown"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Application::LanguageFromLocale(locale), language) << locale;
    }
}

// The order is LC_ALL, LC_MESSAGES, LANG. An empty variable counts as unset and the next one is
// asked, but C is a real setting that ends the search: with LC_ALL at C, a Japanese LANG still
// gives Unknown.
TEST_F(ApplicationTest, SystemLanguageFollowsLocaleVariablePrecedence) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
    };
    const std::vector<Case> cases = {
        {"ja_JP.UTF-8", "en_US", "en_US", "Japanese"},
        {nullptr, "ja_JP", "en_US", "Japanese"},
        {"", "ko_KR", "en_US", "Korean"},
        {nullptr, nullptr, "zh_CN", "Chinese"},
        {nullptr, "", "ja_JP.UTF-8", "Japanese"},
        {nullptr, nullptr, nullptr, "Unknown"},
        {"C", nullptr, "ja_JP", "Unknown"},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so the old environment is back before the next one begins.
        EnvGuard env;
        env.Set("LC_ALL", c.lcAll);
        env.Set("LC_MESSAGES", c.lcMessages);
        env.Set("LANG", c.lang);
        EXPECT_EQ(Application::SystemLanguage(), c.language)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST_F(ApplicationTest, OverrideWinsOverTheEnvironmentUntilCleared) {
    EnvGuard env;
    env.Set("LC_ALL", "en_US.UTF-8");
    Application::SetSystemLanguageOverride(Application::LANGUAGE_JAPANESE);
    EXPECT_EQ(Application::SystemLanguage(), "Japanese");
    // An empty optional clears the override, and the environment, still set to English, is used
    // again.
    Application::SetSystemLanguageOverride(std::nullopt);
    EXPECT_EQ(Application::SystemLanguage(), "English");
}

TEST_F(ApplicationTest, SleepTimeoutIsRecorded) {
    EXPECT_EQ(Application::GetSleepTimeout(), Application::SLEEP_TIMEOUT_SYSTEM);
    Application::SetSleepTimeout(Application::SLEEP_TIMEOUT_NEVER);
    EXPECT_EQ(Application::GetSleepTimeout(), Application::SLEEP_TIMEOUT_NEVER);
    Application::SetSleepTimeout(30);
    EXPECT_EQ(Application::GetSleepTimeout(), 30);
    // A refused value must leave the earlier setting of 30 untouched.
    EXPECT_THROW(Application::SetSleepTimeout(-3), engine::ArgumentError);
    EXPECT_EQ(Application::GetSleepTimeout(), 30);
}

TEST_F(ApplicationTest, QuitIsARequestTheFrontEndReads) {
    EXPECT_FALSE(Application::IsQuitRequested());
    // Only raises a flag; the process goes on, and ending it is left to whoever reads the flag.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::IsQuitRequested());
}

// An address needs the http or https scheme in any letter case, two slashes and a host. Blanks and
// line breaks are refused anywhere, as is anything before the scheme, such as a dash that a
// launcher could read as an option.
TEST_F(ApplicationTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    const std::vector<Case> cases = {
        {"https://store.example/app?id=1", true},
        {"http://127.0.0.1:8080/x", true},
        {"HTTPS://Example.com/", true},
        {"https://", false},
        {"https:///path", false},
        {"http:example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"market://details?id=x", false},
        {"-https://x", false},
        {" https://x", false},
        {"https://x y", false},
        {"https://x\n--help", false},
        {"", false},
    };
    for (const Case& c : cases) {
        mLaunched.clear();
        // Starts a new capture for each address, so the counts below belong to this case alone.
        LogCapture log;
        EXPECT_EQ(Application::OpenUrl(c.url), c.opened) << c.url;
        if (c.opened) {
            ASSERT_EQ(mLaunched.size(), 1u) << c.url;
            // The address arrives as a single argument and unchanged, with its capital letters
            // kept.
            EXPECT_EQ(mLaunched[0], (std::vector<std::string>{"xdg-open", c.url}));
            EXPECT_EQ(log.Entries().size(), 0u);
        } else {
            EXPECT_TRUE(mLaunched.empty()) << c.url;
            EXPECT_EQ(log.Count(engine::LogKind::Error), 1) << c.url;
            // A refused address must not be repeated in the log. The empty one is left out because
            // an empty text is contained in any message.
            if (*c.url != '\0') {
                EXPECT_FALSE(log.AnyContains(c.url)) << c.url;
            }
        }
    }
}

TEST_F(ApplicationTest, OnlyFoldersInsideTheDataDirectoryAreOpened) {
    TempDir tmp;
    const std::filesystem::path data = tmp / "data";
    // The space and the hash sign have to be escaped in the address, as %20 and %23; a bare hash
    // would start a fragment and cut the path.
    std::filesystem::create_directories(data / "tmp" / "tweet #1");
    std::filesystem::create_directories(tmp / "elsewhere");
    Files::WriteAllTextAtomic(data / "tmp" / "file.txt", "x");
    // The link lies inside the data directory but leads out of it, so the decision must rest on
    // the resolved target, not on the path as given.
    std::filesystem::create_directory_symlink(tmp / "elsewhere", data / "link");
    engine::Paths::SetPersistentDataPath(data);
    // The temporary directory may itself be reached through a link, and the expected addresses
    // need the resolved form.
    const std::string resolvedData = std::filesystem::canonical(data).string();

    struct Case {
        std::filesystem::path folder;
        std::string url; // empty: refused
    };
    const std::vector<Case> cases = {
        {data / "tmp" / "tweet #1", "file://" + resolvedData + "/tmp/tweet%20%231"},
        {data / "tmp" / ".." / "tmp", "file://" + resolvedData + "/tmp"},
        {data, "file://" + resolvedData},
        {data / "tmp" / "file.txt", ""},
        {data / "missing", ""},
        {data / ".." / "elsewhere", ""},
        {data / "link", ""},
        {"/", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        mLaunched.clear();
        LogCapture log;
        EXPECT_EQ(Application::OpenDataFolder(c.folder), !c.url.empty()) << c.folder;
        if (!c.url.empty()) {
            EXPECT_EQ(mLaunched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}})) << c.folder;
        } else {
            EXPECT_TRUE(mLaunched.empty()) << c.folder;
            EXPECT_EQ(log.Count(engine::LogKind::Error), 1) << c.folder;
            // The log must not reveal where the user's folders are.
            EXPECT_FALSE(log.AnyContains(tmp.Path().string())) << c.folder;
        }
    }
    // The path setting is process-wide and would otherwise still point into the deleted temporary
    // directory in later tests.
    engine::Paths::Reset();
}

TEST_F(ApplicationTest, RealLauncherPassesTheAddressAsOneArgumentWithoutAShell) {
    TempDir dir;
    std::filesystem::path out = dir / "args";
    std::filesystem::path marker = dir / "pwned";
    // A stand-in for the browser launcher, found first on PATH.
    std::string script = "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out.string() + ".tmp'\n/bin/mv '" +
                         out.string() + ".tmp' '" + out.string() + "'\n";
    // The script writes the argument count and then each argument, all followed by a bar. It fills
    // a temporary file and renames it, so the wait below never sees half a result. It calls mv by
    // its full path because PATH will hold only this directory.
    Files::WriteAllTextAtomic(dir / "xdg-open", script);
    ::chmod((dir / "xdg-open").c_str(), 0755);
    EnvGuard env;
    env.Set("PATH", dir.Path().c_str());
    // Null brings back the real launcher in place of the recording one from SetUp.
    Application::SetLauncher(nullptr);

    // If a shell ever read this address, it would expand IFS to a blank and run touch, creating
    // the marker file. The address itself holds no blanks, since those would be refused earlier.
    std::string url =
        "https://x.example/a;touch${IFS}" + marker.string() + "&b=$(touch${IFS}" + marker.string() + ")";
    ASSERT_TRUE(Application::OpenUrl(url));
    // The launched program runs on its own, so its output is awaited for up to 500 times 10
    // milliseconds, about 5 seconds.
    for (int i = 0; i < 500 && !Files::Exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // One argument in total, holding the complete address.
    EXPECT_EQ(Files::ReadAllText(out), "1|" + url + "|");
    EXPECT_FALSE(Files::Exists(marker));
}

TEST_F(ApplicationTest, RealLauncherReportsAMissingProgram) {
    TempDir dir;
    EnvGuard env;
    // The directory is empty, so no xdg-open can be found.
    env.Set("PATH", dir.Path().c_str());
    Application::SetLauncher(nullptr);
    LogCapture log;
    // The failed start has to be known before OpenUrl returns, since its result reports it.
    EXPECT_FALSE(Application::OpenUrl("https://x.example/"));
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
}
