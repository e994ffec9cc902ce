/*
 * Checks the loader that turns a tab-separated talk script into a list of lines, each with a side,
 * a face and a text. The tests write small assets through Env() and read them back with Load, or
 * hand raw text straight to Parse. They cover order and field rules, the empty script, malformed
 * input and a list of shipped scripts.
 */
#include "ui/SerifDataLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using SerifDataLoaderTest = testsupport::EngineFixture;

TEST_F(SerifDataLoaderTest, ReadsEveryLineInOrder) {
    Env().WriteAsset("Texts/Tutorial/t-1.txt",
                     "0\t1\tこんにちは\r\n2\t0\tx\n1\t9\t一行目\\n二行目\tメモ\textra\n");
    // The asset holds a backslash and an n, which loading turns into a real line break. Fields
    // past the third are dropped, and so is the carriage return of the first line.
    const std::vector<SerifData> expected{
        {0, FaceExpression::NORMAL, "こんにちは"},
        {2, static_cast<FaceExpression>(0), "x"},
        {1, FaceExpression::FULL_SMILE, "一行目\n二行目"},
    };
    EXPECT_EQ(SerifDataLoader::Load("t-1"), expected);
}

TEST_F(SerifDataLoaderTest, AnEmptyScriptHasNoLines) {
    Env().WriteAsset("Texts/Tutorial/empty.txt", "");
    EXPECT_TRUE(SerifDataLoader::Load("empty").empty());
}

TEST_F(SerifDataLoaderTest, MalformedLinesAndMissingScriptsRaise) {
    const std::vector<std::string> bad{
        "0\t1\n",                 // two fields
        "0 1 text\n",             // no tabs
        "a\t1\ttext\n",           // side not an integer
        "0\t1.5\ttext\n",         // face not an integer
        "0\t\ttext\n",            // empty face
        "0\t1\tok\n\n0\t1\tok\n", // an empty line
        " 0\t1\ttext\n",          // padded number
    };
    for (const std::string& text : bad)
        EXPECT_THROW(SerifDataLoader::Parse("bad", text), TalkScriptError) << text;
    EXPECT_THROW(SerifDataLoader::Load("no-such-script"), TalkScriptError);
}

TEST_F(SerifDataLoaderTest, EveryShippedScriptLoads) {
    std::vector<std::string> names{"0-1", "6-1", "reincarnation", "reviewpush", "reviewthanks"};
    // Each pair is a group and its last number, so {2, 5} adds 2-1 to 2-5. A script is covered
    // only if it is listed here; with the five names above this makes 33.
    for (auto [group, last] : std::vector<std::pair<int, int>>{{1, 11}, {2, 5}, {3, 3}, {4, 6}, {5, 3}})
        for (int i = 1; i <= last; ++i)
            names.push_back(std::to_string(group) + "-" + std::to_string(i));
    for (const std::string& name : names)
        EXPECT_FALSE(SerifDataLoader::Load(name).empty()) << name;
}

} // namespace
