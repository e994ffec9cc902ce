/*
 * Checks that the program's settings come only from a loaded file and that bad ones are reported
 * without revealing them. One complete set of values serves as the base; tests load it, or change
 * one entry and install the result with SetForTest. Problems with single values surface when an
 * accessor is called, as a SettingsError, while an unusable file makes Load return false and log
 * one error. Settings are static, so the fixture resets them after each test.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tests/engine/platform/LogCapture.h"
#include "tests/engine/platform/TempDir.h"

using engine::Files;
using engine::Settings;
using engine::SettingsError;
using engine::testing::LogCapture;
using engine::testing::TempDir;
using nlohmann::json;

namespace {

// Every value here is acceptable, so a test that changes one entry knows that entry caused the
// error. Braced pairs starting with a string become JSON objects, also for the nested adUnitIds.
const json FULL = {
    {"serverBaseUrl", "https://game.example/api/"},
    {"storePageUrl", "https://store.example/app"},
    {"contactPageUrl", "https://game.example/contact"},
    {"updatePageUrl", "https://game.example/update"},
    {"saveDataKey", "k3y0k3y1k3y2k3y3k3y4k3y5k3y6k3y7"},
    {"saveDataIv", "iv00iv11iv22iv33"},
    {"registrationPass", "pass-XYZ"},
    {"adAppId", "app-777"},
    {"adUnitIds", {{"reward", "unit-888"}}},
};

// Pairs a setting's name, as error messages spell it, with the call that reads it, so one loop can
// cover them all.
struct Accessor {
    const char* key;
    std::function<std::string()> get;
};

// A new setting needs an entry here and in FULL to be covered by the loops. The ad unit needs a
// lambda because its accessor takes an argument; its dotted key stands for a nested entry.
const std::vector<Accessor> ACCESSORS = {
    {"serverBaseUrl", Settings::ServerBaseUrl},
    {"storePageUrl", Settings::StorePageUrl},
    {"contactPageUrl", Settings::ContactPageUrl},
    {"updatePageUrl", Settings::UpdatePageUrl},
    {"saveDataKey", Settings::SaveDataKey},
    {"saveDataIv", Settings::SaveDataIv},
    {"registrationPass", Settings::RegistrationPass},
    {"adAppId", Settings::AdAppId},
    {"adUnitIds.reward", [] { return Settings::AdUnitId("reward"); }},
};

// Returns the message, or an empty string if the accessor succeeded, so "" means no error to the
// callers. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<std::string()>& get) {
    try {
        get();
    } catch (const SettingsError& e) {
        return e.what();
    }
    return {};
}

class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings::Reset(); }
    TempDir mDir;
};

} // namespace

TEST_F(SettingsTest, LoadedFileProvidesEverySetting) {
    Files::WriteAllTextAtomic(mDir / "settings.json", FULL.dump());
    ASSERT_TRUE(Settings::Load(mDir / "settings.json"));
    EXPECT_EQ(Settings::ServerBaseUrl(), "https://game.example/api/");
    EXPECT_EQ(Settings::StorePageUrl(), "https://store.example/app");
    EXPECT_EQ(Settings::ContactPageUrl(), "https://game.example/contact");
    EXPECT_EQ(Settings::UpdatePageUrl(), "https://game.example/update");
    EXPECT_EQ(Settings::SaveDataKey(), "k3y0k3y1k3y2k3y3k3y4k3y5k3y6k3y7");
    EXPECT_EQ(Settings::SaveDataIv(), "iv00iv11iv22iv33");
    EXPECT_EQ(Settings::RegistrationPass(), "pass-XYZ");
    EXPECT_EQ(Settings::AdAppId(), "app-777");
    EXPECT_EQ(Settings::AdUnitId("reward"), "unit-888");
    EXPECT_EQ(Settings::Get("adAppId"), "app-777");
    // Get reports an unknown name as nothing instead of throwing. An object such as adUnitIds is
    // not text, so it gives nothing as well.
    EXPECT_FALSE(Settings::Get("nothing").has_value());
    EXPECT_FALSE(Settings::Get("adUnitIds").has_value());
}

TEST_F(SettingsTest, MissingFileNamesTheSettingAndTheFileWhenAskedFor) {
    LogCapture log;
    // Load only reports the problem. The reason is remembered, and each accessor repeats it later
    // with the setting's quoted name and the file's name.
    EXPECT_FALSE(Settings::Load(mDir / "absent.json"));
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
    for (const Accessor& a : ACCESSORS) {
        SCOPED_TRACE(a.key);
        std::string error = ErrorOf(a.get);
        EXPECT_NE(error.find(std::string("'") + a.key + "'"), std::string::npos) << error;
        EXPECT_NE(error.find("absent.json"), std::string::npos) << error;
        EXPECT_NE(error.find("not found"), std::string::npos) << error;
    }
}

TEST_F(SettingsTest, EachSettingMissingFromTheFileIsReportedAlone) {
    for (const Accessor& a : ACCESSORS) {
        SCOPED_TRACE(a.key);
        json values = FULL;
        std::string key = a.key;
        // "adUnitIds.reward" is not a top-level key, so erasing it as written would remove
        // nothing; the entry inside the nested object has to go.
        if (key.starts_with("adUnitIds."))
            values["adUnitIds"].erase("reward");
        else
            values.erase(key);
        Settings::SetForTest(values);
        EXPECT_NE(ErrorOf(a.get).find("'" + key + "'"), std::string::npos);
        // One missing setting must not spoil the rest: all other accessors still return their
        // values.
        for (const Accessor& other : ACCESSORS) {
            if (other.key != a.key) {
                EXPECT_EQ(ErrorOf(other.get), "") << other.key;
            }
        }
        // Starts again from the full set, so this round differs only by an empty string in place
        // of the missing entry.
        values = FULL;
        if (key.starts_with("adUnitIds."))
            values["adUnitIds"]["reward"] = "";
        else
            values[key] = "";
        Settings::SetForTest(values);
        EXPECT_NE(ErrorOf(a.get), "") << "empty counts as missing";
    }
}

TEST_F(SettingsTest, UnusableValuesAreRefusedWithoutQuotingThem) {
    struct Case {
        const char* key;
        json value;
        std::function<std::string()> get;
    };
    // The first case lacks only the final slash of the accepted address, and the next ones are no
    // string or use a scheme other than https. The keys have 31 characters, 32 in capitals and 33,
    // where 32 in lower case pass; the last two values have a wrong character and a 17th one.
    const std::vector<Case> cases = {
        {"serverBaseUrl", "https://game.example/api", Settings::ServerBaseUrl},
        {"serverBaseUrl", 5, Settings::ServerBaseUrl},
        {"serverBaseUrl", "http://game.example/api/", Settings::ServerBaseUrl},
        {"serverBaseUrl", "http://10.0.0.7:8080/", Settings::ServerBaseUrl},
        {"serverBaseUrl", "ftp://127.0.0.1/api/", Settings::ServerBaseUrl},
        {"saveDataKey", "k3y0k3y1k3y2k3y3k3y4k3y5k3y6k3y", Settings::SaveDataKey},
        {"saveDataKey", "K3Y0K3Y1K3Y2K3Y3K3Y4K3Y5K3Y6K3Y7", Settings::SaveDataKey},
        {"saveDataKey", "k3y0k3y1k3y2k3y3k3y4k3y5k3y6k3y7x", Settings::SaveDataKey},
        {"saveDataIv", "iv00iv11iv22iv3!", Settings::SaveDataIv},
        {"saveDataIv", "iv00iv11iv22iv33a", Settings::SaveDataIv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        json values = FULL;
        values[c.key] = c.value;
        // Installing a bad value raises nothing; the check happens in the accessor called next.
        Settings::SetForTest(values);
        std::string error = ErrorOf(c.get);
        EXPECT_NE(error.find(c.key), std::string::npos) << error;
        // Only strings are searched for, since get<std::string>() would throw on the number 5.
        if (c.value.is_string()) {
            EXPECT_EQ(error.find(c.value.get<std::string>()), std::string::npos) << error;
        }
    }
}

TEST_F(SettingsTest, BadFilesLeaveNoSettingsAndNeverLogTheirText) {
    // Three ways to fail: a syntax error after both values have been read, valid JSON that is not
    // an object, and text that is not JSON at all.
    const std::vector<std::string> texts = {
        R"({"registrationPass": "pass-XYZ", "saveDataKey": "k3y0k3y1k3y2k3y3k3y4k3y5k3y6k3y7" oops})",
        R"(["pass-XYZ"])",
        "pass-XYZ",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Good settings are installed first, so a failed Load that left them in place would show
        // up below as a missing error.
        Settings::SetForTest(FULL);
        Files::WriteAllTextAtomic(mDir / "settings.json", text);
        LogCapture log;
        EXPECT_FALSE(Settings::Load(mDir / "settings.json"));
        EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
        EXPECT_FALSE(log.AnyContains("pass-XYZ"));
        EXPECT_FALSE(log.AnyContains("k3y0"));
        // The later error names the file but, like the log, does not repeat its content.
        std::string error = ErrorOf(Settings::RegistrationPass);
        EXPECT_NE(error.find("settings.json"), std::string::npos);
        EXPECT_EQ(error.find("pass-XYZ"), std::string::npos);
    }
}

TEST_F(SettingsTest, NothingIsBuiltIn) {
    Settings::Reset();
    // With nothing loaded every accessor must fail, so a default compiled into the program would
    // be caught here.
    for (const Accessor& a : ACCESSORS)
        EXPECT_NE(ErrorOf(a.get), "") << a.key;
}
