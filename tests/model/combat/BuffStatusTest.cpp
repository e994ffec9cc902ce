/*
 * Checks that BuffStatus refuses a sum beyond 32 bits on both ways into a field: AddValue with a
 * status id, and Add with another payload. A table pairs ids with the fields they feed, and the
 * same steps run for each pair.
 */
#include "model/combat/BuffStatus.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "foundation/Decimal.h"

namespace {

constexpr int MAX = std::numeric_limits<int>::max();
constexpr int MIN = std::numeric_limits<int>::min();

// The payload's own sums follow the rule of every status sum: a sum outside 32 bits raises and
// leaves the field as it was.
TEST(BuffStatusTest, SumsAtTheLimitsRaiseAndKeepTheField) {
    struct Case {
        const char* name;
        int statusId;
        int first;
        int second;
        // A pointer to member lets one loop read whichever field the case is about.
        int BuffStatus::*field;
    };
    const std::vector<Case> cases{
        {"allStatusValue up", 121, MAX, 1, &BuffStatus::allStatusValue},
        {"allStatusValue down", 121, MIN, -1, &BuffStatus::allStatusValue},
        {"allAilmentAtkRate", 122, MAX, 1, &BuffStatus::allAilmentAtkRate},
        {"allAilmentResistRate", 123, MIN, -1, &BuffStatus::allAilmentResistRate},
        {"hp, a Status field", 1, MAX, 1, &BuffStatus::hp},
    };
    for (const Case& c : cases) {
        BuffStatus payload;
        payload.AddValue(c.statusId, Decimal(c.first));
        // For example, 2147483647 + 1 does not fit an int, so the call throws and the field still
        // holds 2147483647.
        EXPECT_THROW(payload.AddValue(c.statusId, Decimal(c.second)), DecimalOverflowError) << c.name;
        EXPECT_EQ(payload.*c.field, c.first) << c.name;

        BuffStatus one;
        one.AddValue(c.statusId, Decimal(c.second));
        BuffStatus before = payload;
        EXPECT_THROW(payload.Add(one), DecimalOverflowError) << c.name;
        EXPECT_EQ(payload.*c.field, c.first) << c.name;
        // Fields outside the case must be unchanged too.
        EXPECT_EQ(payload.allStatusValue, before.allStatusValue) << c.name;
        EXPECT_EQ(payload.hp, before.hp) << c.name;
    }
    // The limit itself is allowed: MAX - 1 plus 1 lands exactly on MAX.
    BuffStatus edge;
    edge.AddValue(121, Decimal(MAX - 1));
    edge.AddValue(121, Decimal(1));
    EXPECT_EQ(edge.allStatusValue, MAX);
}

} // namespace
