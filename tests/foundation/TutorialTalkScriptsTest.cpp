#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Utf8.h"

// The shipped talk scripts, read as files: every script the game plays must ship, each line must be
// one the talk panel can show, and the scenes that act on interrupt markers must find theirs.
namespace {

const std::filesystem::path SCRIPT_DIR = std::filesystem::path(GAME_SOURCE_DIR) / "assets/Texts/Tutorial";

constexpr int SIDE_LEFT = 0;
constexpr int SIDE_RIGHT = 1;
constexpr int SIDE_MARKER = 2;
constexpr int FACE_MIN = 1; // the face pictures are numbered 1 to 10
constexpr int FACE_MAX = 10;
// What a speaker window holds without clipping: two rows of the panel's width, at most 40 characters.
constexpr size_t MAX_ROWS = 2;
constexpr size_t MAX_ROW_CHARS = 18;
constexpr size_t MAX_LINE_CHARS = 40;

struct MarkerRule {
    int min;
    int max;
};

// The interrupt markers each scene relies on; a script not listed here has none.
const std::map<std::string, MarkerRule> MARKERS = {
    {"1-4", {1, 99}}, {"1-5", {1, 99}}, {"1-6", {1, 99}}, {"1-8", {2, 2}}, {"1-11", {2, 2}}, {"5-2", {2, 2}},
};

std::vector<std::string> ExpectedScripts() {
    std::vector<std::string> names = {"0-1", "6-1", "reincarnation", "reviewpush", "reviewthanks"};
    const std::map<int, int> lastOfGroup = {{1, 11}, {2, 5}, {3, 3}, {4, 6}, {5, 3}};
    for (auto [group, last] : lastOfGroup) {
        for (int i = 1; i <= last; ++i)
            names.push_back(std::to_string(group) + "-" + std::to_string(i));
    }
    return names;
}

struct Line {
    int side = 0;
    int face = 0;
    std::string text;
};

bool ParseInt(const std::string& field, int& out) {
    if (field.empty() || field.size() > 4) return false;
    for (char c : field) {
        if (c < '0' || c > '9') return false;
    }
    out = std::stoi(field);
    return true;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + separator.size();
    }
}

// Reads one script strictly: the same three fields as the loader, but no slack for shipped content
// (no empty line, no fourth field, every line ending with a line feed).
std::vector<Line> ReadScript(const std::string& name) {
    std::ifstream in(SCRIPT_DIR / (name + ".txt"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string content = ss.str();
    EXPECT_TRUE(engine::Utf8::IsValid(content)) << name;
    EXPECT_FALSE(content.starts_with("\xEF\xBB\xBF")) << name << " starts with a byte-order mark";
    EXPECT_TRUE(content.ends_with("\n")) << name << " does not end with a line feed";
    if (content.ends_with("\n")) content.pop_back();
    std::vector<Line> lines;
    int lineNo = 0;
    for (std::string raw : Split(content, "\n")) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> fields = Split(raw, "\t");
        if (fields.size() != 3) {
            ADD_FAILURE() << name << " line " << lineNo << " has " << fields.size() << " fields: " << raw;
            continue;
        }
        Line line;
        if (!ParseInt(fields[0], line.side) || !ParseInt(fields[1], line.face)) {
            ADD_FAILURE() << name << " line " << lineNo << " side or face is not a number: " << raw;
            continue;
        }
        line.text = fields[2];
        lines.push_back(line);
    }
    return lines;
}

TEST(TutorialTalkScripts, ExactlyTheScriptsTheGamePlaysShip) {
    std::set<std::string> expected;
    for (const std::string& name : ExpectedScripts())
        expected.insert(name + ".txt");
    ASSERT_EQ(expected.size(), 33u);
    std::set<std::string> shipped;
    for (const auto& entry : std::filesystem::directory_iterator(SCRIPT_DIR)) {
        shipped.insert(entry.path().filename().string());
    }
    EXPECT_EQ(shipped, expected);
}

TEST(TutorialTalkScripts, EveryLineIsAShowableLineOrAMarker) {
    for (const std::string& name : ExpectedScripts()) {
        std::vector<Line> lines = ReadScript(name);
        EXPECT_FALSE(lines.empty()) << name;
        for (const Line& line : lines) {
            ASSERT_TRUE(line.side == SIDE_LEFT || line.side == SIDE_RIGHT || line.side == SIDE_MARKER)
                << name << ": side " << line.side;
            EXPECT_FALSE(line.text.empty()) << name;
            if (line.side == SIDE_MARKER) continue;
            EXPECT_GE(line.face, FACE_MIN) << name << ": " << line.text;
            EXPECT_LE(line.face, FACE_MAX) << name << ": " << line.text;
            size_t total = 0;
            std::vector<std::string> rows = Split(line.text, "\\n");
            EXPECT_LE(rows.size(), MAX_ROWS) << name << ": " << line.text;
            for (const std::string& row : rows) {
                size_t chars = engine::Utf8::Decode(row).size();
                EXPECT_GT(chars, 0u) << name << ": empty row in " << line.text;
                EXPECT_LE(chars, MAX_ROW_CHARS) << name << ": " << row;
                total += chars;
            }
            EXPECT_LE(total, MAX_LINE_CHARS) << name << ": " << line.text;
        }
    }
}

TEST(TutorialTalkScripts, MarkersFollowAShownLineAndMatchWhatTheScenesRunAtThem) {
    for (const std::string& name : ExpectedScripts()) {
        std::vector<Line> lines = ReadScript(name);
        ASSERT_FALSE(lines.empty()) << name;
        // A marker is consumed only after a shown line, so a leading one or a second in a row would be
        // shown as text or skip its action.
        EXPECT_NE(lines.front().side, SIDE_MARKER) << name << " starts with a marker";
        int markers = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].side != SIDE_MARKER) continue;
            ++markers;
            if (i > 0) {
                EXPECT_NE(lines[i - 1].side, SIDE_MARKER) << name << ": two markers in a row at " << i;
            }
        }
        auto rule = MARKERS.find(name);
        MarkerRule expected = rule == MARKERS.end() ? MarkerRule{0, 0} : rule->second;
        EXPECT_GE(markers, expected.min) << name;
        EXPECT_LE(markers, expected.max) << name;
    }
}

} // namespace
