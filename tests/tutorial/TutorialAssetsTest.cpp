#include <gtest/gtest.h>

#include "tests/tutorial/TutorialFixture.h"
#include "ui/SerifDataLoader.h"

namespace tutorialtest {
namespace {

// Every talk the menu part of the tutorial plays ships and shows at least one line.
TEST_F(TutorialTest, EveryMenuTalkShips) {
    for (const char* talk : {"0-1", "1-1", "2-1", "2-2", "2-3", "2-5", "3-1", "3-2", "4-1", "4-2", "4-3",
                             "4-4", "4-6", "5-1", "5-2", "6-1"})
        EXPECT_FALSE(ShownLines(talk).empty()) << talk;
}

} // namespace
} // namespace tutorialtest
