/*
 * Checks the shipped Japanese text table against the keys TextManager knows and against the
 * arguments callers pass to the formatter. Three tests read and split the file directly, while the
 * last loads it through TextManager from the same asset folder. FORMATTED_KEYS records what the
 * callers supply, so adding or removing a placeholder in a text needs a matching change there.
 */
#include "foundation/TextManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Paths.h"
#include "foundation/Format.h"

namespace {

// Binary mode keeps line endings as they are; in text mode on Windows a carriage return would
// vanish before ParseLines could report it. A file that cannot be opened gives an empty string,
// and the key counts then fail.
std::string ReadShippedTable() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/Texts/japanese.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Splits each line at its first tab. A repeated key overwrites the earlier text, so counts is what
// reveals duplicates. Bad lines are reported and parsing goes on: with no tab, npos + 1 wraps to 0
// and the whole line becomes both key and text.
std::map<std::string, std::string> ParseLines(const std::string& content,
                                              std::map<std::string, int>& counts) {
    std::map<std::string, std::string> texts;
    std::istringstream in(content);
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.find('\t', tab + 1), std::string::npos) << "second tab in " << line;
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        std::string key = line.substr(0, tab);
        ++counts[key];
        texts[key] = line.substr(tab + 1);
    }
    return texts;
}

// Gives the distinct indexes, with or without a pattern: "{0} {1:0.0} {0}" yields 0 and 1.
std::set<int> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{(\d+)(:[^{}]*)?\})");
    std::set<int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        found.insert(std::stoi((*it)[1].str()));
    }
    return found;
}

// What the callers fill in, by key: how many arguments they pass and which the text shows.
// Every key not listed here is shown as it is and must carry no placeholder.
struct FormattedKey {
    // Shown may be smaller than the range of arguments, but each index in it must stay below
    // argCount.
    int argCount;
    std::set<int> shown;
};
const std::map<std::string, FormattedKey> FORMATTED_KEYS = {
    {"DESC_REINCARNATION", {2, {0, 1}}},
    {"LABEL_SUCCESS_RATE", {1, {0}}},
    {"LABEL_PLAY_HISTORY_FORMAT_NORMAL", {8, {0, 1, 2, 3, 4, 5, 6, 7}}},
    // Restricted mode leaves out the partner-title figures.
    {"LABEL_PLAY_HISTORY_FORMAT_EXCLUSION", {8, {0, 1, 2, 3, 4}}},
    {"LABEL_CONFIRM_CHANGE_OPTION_ONLY_VALUE", {5, {0, 1, 2, 3, 4}}},
    {"DESC_SELL_ITEM_DIALOG", {1, {0}}},
    {"LABEL_CREATE_ITEM_CHIP_CONDITIONS", {3, {0, 1, 2}}},
    {"LAVEL_CREATEABLE_CHARACTER_LEVEL", {1, {0}}},
    {"LABEL_GAMEOVER_STAGE", {2, {0, 1}}},
    {"LABEL_GAMEOVER_QUEST", {2, {0, 1}}},
    {"DESC_CONFIRM_CHARA_NAME", {1, {0}}},
    {"DESC_USER_INFO", {2, {0, 1}}},
    {"DESC_DATA_TAKEOVER_CONFIRM_1", {1, {0}}},
    {"DESC_DATA_TAKEOVER_CONFIRM_2", {2, {0, 1}}},
    {"DESC_ERROR_DATA_TAKEOVER", {1, {0}}},
    {"DESC_DOUBLE_GET", {2, {0, 1}}},
    {"DESC_DOUBLE_GET_FINISH", {2, {0, 1}}},
};

TEST(JapaneseTextTable, HoldsEveryKeyExactlyOnceAndNothingElse) {
    std::map<std::string, int> counts;
    auto texts = ParseLines(ReadShippedTable(), counts);
    for (std::string_view key : TextManager::KeyNames()) {
        // Looking up an absent key inserts it with a count of 0, so a missing text fails here.
        EXPECT_EQ(counts[std::string(key)], 1) << key;
        EXPECT_FALSE(texts[std::string(key)].empty()) << key;
    }
    // Absent keys were inserted above, so a missing key cannot hide an extra one: any surplus in
    // size comes from keys TextManager does not know.
    EXPECT_EQ(counts.size(), TextManager::KeyNames().size());
}

TEST(JapaneseTextTable, PlaceholdersMatchWhatCallersPass) {
    std::map<std::string, int> counts;
    auto texts = ParseLines(ReadShippedTable(), counts);
    for (const auto& [key, text] : texts) {
        std::set<int> found = Placeholders(text);
        auto it = FORMATTED_KEYS.find(key);
        if (it == FORMATTED_KEYS.end()) {
            EXPECT_TRUE(found.empty()) << key << " is shown unformatted but holds a placeholder";
            // A malformed placeholder such as {x} escapes the regex, so a lone opening brace is
            // refused as well.
            EXPECT_EQ(text.find('{'), std::string::npos) << key;
            continue;
        }
        EXPECT_EQ(found, it->second.shown) << key;
        for (int index : found)
            EXPECT_LT(index, it->second.argCount) << key;
    }
}

// Every placeholder, with its pattern, must be one the formatter understands: a text from data
// that it cannot parse would stay on screen as literal braces.
TEST(JapaneseTextTable, FormattedTextsLeaveNoPlaceholderBehind) {
    std::map<std::string, int> counts;
    auto texts = ParseLines(ReadShippedTable(), counts);
    for (const auto& [key, formatted] : FORMATTED_KEYS) {
        // Every argument is the number 12.5, so number patterns have something to format.
        std::vector<FormatArg> args(static_cast<size_t>(formatted.argCount), FormatArg(12.5f));
        std::string shown = StringFormatArgs(texts[key], args);
        EXPECT_EQ(shown.find('{'), std::string::npos) << key << ": " << shown;
        EXPECT_EQ(shown.find('}'), std::string::npos) << key << ": " << shown;
    }
}

TEST(JapaneseTextTable, LoadsThroughTheTextManager) {
    // The root is set and old texts are cleared before Init, so the texts come from this source
    // tree.
    engine::Paths::SetAssetRoots({std::string(GAME_SOURCE_DIR) + "/assets"});
    TextManager::Reset();
    TextManager::Init(TextManager::LANGUAGE::JAPANESE);
    EXPECT_EQ(TextManager::Get(TextManager::KEY::LABEL_OK), "OK");
    EXPECT_NE(TextManager::Get(TextManager::KEY::DESC_USER_INFO).find("{0}\n"), std::string::npos);
    // The table holds one entry per line, so a line break is written as a backslash and n and must
    // be turned into a real one on loading.
    EXPECT_EQ(TextManager::Get(TextManager::KEY::DESC_USER_INFO).find("\\n"), std::string::npos);
    for (std::string_view key : TextManager::KeyNames())
        EXPECT_NE(TextManager::Get(key), key);
    // Texts and asset roots are global and would otherwise carry over into later tests.
    TextManager::Reset();
    engine::Paths::Reset();
}

} // namespace
