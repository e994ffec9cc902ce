/*
 * Checks how a language table is read from a text file and how lookups behave when the table, a
 * line or a key is missing. TextManager keeps its table and language in static state, so the
 * fixture resets it before and after each test, and a test writes its file before calling Init. A
 * missing text is not an error for the caller, who gets the key's name back plus a log entry. A
 * broken table makes Init throw and leaves the language at NONE, so that the next Init reads
 * again.
 */
#include "foundation/TextManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Paths.h"

namespace {

namespace fs = std::filesystem;

// Each test writes its own Japanese table into a temporary asset root.
class TextTable : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = fs::temp_directory_path() / ("texts-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(mRoot / "Texts");
        engine::Paths::SetAssetRoots({mRoot});
        TextManager::Reset();
        engine::Debug::SetConsoleEcho(false);
        // Log texts are collected for the tests. The callback captures the fixture, so TearDown
        // must unsubscribe before the fixture goes away.
        mToken = engine::Debug::Subscribe([this](const engine::LogEntry& e) { mLog.push_back(e.text); });
    }
    void TearDown() override {
        engine::Debug::Unsubscribe(mToken);
        engine::Debug::SetConsoleEcho(true);
        TextManager::Reset();
        engine::Paths::Reset();
        fs::remove_all(mRoot);
    }
    void WriteTable(const std::string& content) {
        // Binary mode keeps the line endings exactly as the test spells them. Each call replaces
        // the previous content, and the file is closed by the end of the statement.
        std::ofstream(mRoot / "Texts" / "japanese.txt", std::ios::binary) << content;
    }

    fs::path mRoot;
    int mToken = 0;
    std::vector<std::string> mLog;
};

TEST_F(TextTable, ReadsTabSeparatedLinesWithLineBreakEscapes) {
    // A carriage return before the line feed is dropped, and fields after the second are ignored.
    // Backslash plus n becomes a line break. In the last line the file holds two backslashes and
    // an n: the second backslash forms the break and the first stays, while backslash plus t is
    // left as it is.
    WriteTable(
        "LABEL_OK\tはい\r\n"
        "LABEL_CLOSE\t閉じる\textra\tmore\n"
        "DESC_PLEASE_WAIT\t少々\\nお待ちください\n"
        "LABEL_YES\t\\\\n と \\t\n");
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    EXPECT_EQ(TextManager::Get(TextManager::KEY::LABEL_OK), "はい");
    EXPECT_EQ(TextManager::Get(TextManager::KEY::LABEL_CLOSE), "閉じる");
    EXPECT_EQ(TextManager::Get(TextManager::KEY::DESC_PLEASE_WAIT), "少々\nお待ちください");
    EXPECT_EQ(TextManager::Get("LABEL_YES"), "\\\n と \\t");
    EXPECT_EQ(TextManager::GetLanguage(), TextManager::LANGUAGE::JAPANESE);
}

TEST_F(TextTable, MissingKeyYieldsItsNameAndLogsOnce) {
    WriteTable("LABEL_OK\tOK");
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    // Drops whatever loading logged, so that only the two lookups are compared: one entry for each
    // miss.
    mLog.clear();
    EXPECT_EQ(TextManager::Get(TextManager::KEY::LABEL_NO), "LABEL_NO");
    EXPECT_EQ(TextManager::Get("NOT_A_KEY"), "NOT_A_KEY");
    EXPECT_EQ(mLog, (std::vector<std::string>{"The given key was not present in the dictionary.",
                                              "The given key was not present in the dictionary."}));
}

TEST_F(TextTable, LookupBeforeInitYieldsKeyNames) {
    EXPECT_EQ(TextManager::Get(TextManager::KEY::APP_NAME), "APP_NAME");
}

TEST_F(TextTable, SecondInitOfTheSameLanguageKeepsTheTable) {
    WriteTable("LABEL_OK\tはい\n");
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    // The file now differs from the loaded table, so the old text below proves that the second
    // Init did not read it.
    WriteTable("LABEL_OK\t了解\n");
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    EXPECT_EQ(TextManager::Get(TextManager::KEY::LABEL_OK), "はい");
}

TEST_F(TextTable, BrokenLineStopsTheLoadAndALaterInitRetries) {
    struct Case {
        std::string content;
        std::string loadedBefore;
    };
    // Three kinds of broken line: no tab, a key given twice, and an empty line. Entries before the
    // broken line stay readable, and a repeated key keeps its first text.
    const std::vector<Case> cases = {
        {"LABEL_OK\tはい\nLABEL_NO いいえ\nLABEL_YES\tはい\n", "LABEL_OK"},
        {"LABEL_OK\tはい\nLABEL_OK\t二度目\n", "LABEL_OK"},
        {"LABEL_OK\tはい\n\nLABEL_YES\tはい\n", "LABEL_OK"},
    };
    for (const Case& c : cases) {
        // The previous case ended with Japanese loaded. Without a reset, Init would take this one
        // for a repeat and return without reading the broken file.
        TextManager::Reset();
        WriteTable(c.content);
        EXPECT_THROW(TextManager::Init(TextManager::LANGUAGE::JAPANESE), TextTableError) << c.content;
        EXPECT_EQ(TextManager::Get(c.loadedBefore), "はい");
        EXPECT_EQ(TextManager::Get("LABEL_YES"), "LABEL_YES");
        EXPECT_EQ(TextManager::GetLanguage(), TextManager::LANGUAGE::NONE);

        WriteTable("LABEL_YES\tはい\n");
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        EXPECT_EQ(TextManager::Get("LABEL_YES"), "はい");
        // The retry starts from an empty table: LABEL_OK, left over from the failed load, is gone.
        EXPECT_EQ(TextManager::Get("LABEL_OK"), "LABEL_OK");
    }
}

TEST_F(TextTable, FailedSwitchToAnotherLanguageLetsTheFirstLoadAgain) {
    WriteTable("LABEL_OK\tはい\n");
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    // No Korean table exists in this root. The failed switch also drops the current language, so
    // the Init after it is not skipped as a repeat.
    EXPECT_THROW(TextManager::Init(TextManager::LANGUAGE::KOREAN), TextTableError);
    EXPECT_EQ(TextManager::GetLanguage(), TextManager::LANGUAGE::NONE);
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    EXPECT_EQ(TextManager::Get(TextManager::KEY::LABEL_OK), "はい");
}

TEST_F(TextTable, UnknownLanguageAndMissingTableFail) {
    try {
        // The cast yields a value that is refused as a language. That error carries a fixed
        // message, which is compared in full.
        TextManager::Init(static_cast<TextManager::LANGUAGE>(4));
        FAIL() << "no error";
    } catch (const TextTableError& e) {
        EXPECT_STREQ(e.what(), "TextManager Init failed.");
    }
    EXPECT_THROW(TextManager::Init(TextManager::LANGUAGE::ENGLISH), TextTableError);
    EXPECT_EQ(TextManager::GetLanguage(), TextManager::LANGUAGE::NONE);
}

TEST(TextManagerKeys, NamesFollowTheEnumeration) {
    // The last key has index 272, so 273 names means one for each value. A key's name is also its
    // label in the table files, so its spelling has to match there exactly, however odd it looks.
    EXPECT_EQ(TextManager::KeyNames().size(), 273u);
    EXPECT_EQ(TextManager::KeyName(TextManager::KEY::APP_NAME), "APP_NAME");
    EXPECT_EQ(TextManager::KeyName(TextManager::KEY::LABEL_WAUT_A_MINITES), "LABEL_WAUT_A_MINITES");
    EXPECT_EQ(TextManager::KeyName(TextManager::KEY::LAVEL_CREATEABLE_CHARACTER_LEVEL),
              "LAVEL_CREATEABLE_CHARACTER_LEVEL");
    EXPECT_EQ(TextManager::KeyName(TextManager::KEY::LANGUAGE_CHINESE), "LANGUAGE_CHINESE");
    EXPECT_EQ(static_cast<int>(TextManager::KEY::LANGUAGE_CHINESE), 272);
}

} // namespace
