/*
 * Checks how Status adds numbered values to its fields, adds a whole other Status and prints
 * itself. One table pairs ids with pointers to int or float members, and the tests walk it to feed
 * values in by id and to compare fields. The bool alwaysBlind does not fit that table, so it is
 * checked by hand wherever it matters.
 */
#include "data/Status.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace {

using Member = std::variant<int Status::*, float Status::*>;

// The variant remembers whether the field is an int or a float, which decides what a fractional
// value turns into.
struct Mapping {
    int id;
    Member member;
};

// A new numeric field of Status needs a row here, or SameFields and AddCombinesEveryField will not
// look at it. Id 131 is missing because it sets the bool alwaysBlind.
const Mapping MAPPINGS[] = {
    {1, &Status::hp},
    {2, &Status::mp},
    {3, &Status::str},
    {4, &Status::vit},
    {5, &Status::hit},
    {6, &Status::avoid},
    {21, &Status::poisonRes},
    {22, &Status::paralysisRes},
    {23, &Status::blindRes},
    {24, &Status::silentRes},
    {25, &Status::panicRes},
    {26, &Status::slowRes},
    {27, &Status::undeadRes},
    {41, &Status::poisonAtkRate},
    {42, &Status::paralysisAtkRate},
    {43, &Status::blindAtkRate},
    {44, &Status::silentAtkRate},
    {45, &Status::panicAtkRate},
    {46, &Status::slowAtkRate},
    {47, &Status::undeadAtkRate},
    {61, &Status::atkSpeed},
    {62, &Status::atkNum},
    {63, &Status::counterRate},
    {64, &Status::reflectDamageRate},
    {65, &Status::continueActionRate},
    {66, &Status::criticalRate},
    {67, &Status::criticalDamageRate},
    {68, &Status::fixDamage},
    {69, &Status::drainHpRate},
    {70, &Status::drainMpRate},
    {71, &Status::exchangeDamageToMpRate},
    {81, &Status::useMp},
    {260, &Status::useMpRate},
    {82, &Status::cooltime},
    {261, &Status::cooltimeRate},
    {83, &Status::autoHealHpValue},
    {84, &Status::autoHealMpValue},
    {85, &Status::autoHealHpInterval},
    {86, &Status::autoHealMpInterval},
    {101, &Status::equipItemDropRate},
    {102, &Status::equipItemDropAddOptionRate},
    {104, &Status::materialItemDropAddNum},
    {105, &Status::getExpRate},
    {106, &Status::skillEffectRate},
    {107, &Status::itemEffectRate},
    {108, &Status::healRate},
    {109, &Status::whenVictoryHealHpValue},
    {110, &Status::whenVictoryHealMpValue},
    {111, &Status::atkDamageRate},
    {112, &Status::impairedDamageRate},
};

// Compares every field, so a value landing in the wrong field shows.
bool SameFields(const Status& a, const Status& b) {
    for (const Mapping& m : MAPPINGS) {
        // The generic lambda is compiled once for int members and once for float members, so each
        // pair is compared in its own type, without tolerance.
        bool same = std::visit([&](auto member) { return a.*member == b.*member; }, m.member);
        if (!same) {
            return false;
        }
    }
    return a.alwaysBlind == b.alwaysBlind;
}

TEST(StatusTest, EachStatusIdAddsToItsOwnField) {
    for (const Mapping& m : MAPPINGS) {
        SCOPED_TRACE(m.id);
        Status status;
        status.AddValue(m.id, Decimal::Parse("2.5"));
        Status expected;
        // get_if yields a pointer to the stored member pointer, hence the double star. From 2.5 an
        // int field keeps 2, while a float field holds 2.5 exactly.
        if (auto intMember = std::get_if<int Status::*>(&m.member)) {
            expected.** intMember = 2;
        } else {
            expected.*std::get<float Status::*>(m.member) = 2.5f;
        }
        EXPECT_TRUE(SameFields(status, expected)) << status.GetDebugStrings();
    }
}

TEST(StatusTest, IdsWithoutAFieldChangeNothing) {
    // Mostly the neighbours of used ranges, such as 7 after 6 and 20 before 21, along with the gap
    // at 103 and both sides of 131.
    for (int id : {0, 7, 20, 28, 48, 72, 87, 100, 103, 113, 130, 132, 262, 999, -1}) {
        Status status;
        status.AddValue(id, Decimal(5));
        EXPECT_TRUE(SameFields(status, Status())) << id;
    }
}

TEST(StatusTest, IntegerFieldsTruncateTowardZero) {
    Status status;
    status.str = 10;
    status.AddValue(3, Decimal::Parse("2.9"));
    EXPECT_EQ(status.str, 12);
    // The added value is truncated, not the sum: -2.9 becomes -2 and 12 goes to 10, whereas
    // truncating 12 - 2.9 = 9.1 would give 9.
    status.AddValue(3, Decimal::Parse("-2.9"));
    EXPECT_EQ(status.str, 10);
}

TEST(StatusTest, FloatFieldsTakeTheNearestFloat) {
    Status status;
    status.AddValue(61, Decimal::Parse("0.1"));
    EXPECT_EQ(status.atkSpeed, 0.1f);
}

TEST(StatusTest, AlwaysBlindIsSetOnlyByExactlyOneAndNeverCleared) {
    Status status;
    status.AddValue(131, Decimal(0));
    EXPECT_FALSE(status.alwaysBlind);
    // 1.5 must not be truncated to 1 first. The 1.00 below does count as one, whatever its number
    // of decimals.
    status.AddValue(131, Decimal::Parse("1.5"));
    EXPECT_FALSE(status.alwaysBlind);
    status.AddValue(131, Decimal::Parse("1.00"));
    EXPECT_TRUE(status.alwaysBlind);
    status.AddValue(131, Decimal(0));
    EXPECT_TRUE(status.alwaysBlind);
}

TEST(StatusTest, OverflowRaisesAndKeepsTheField) {
    Status status;
    status.hp = std::numeric_limits<int>::max();
    EXPECT_THROW(status.AddValue(1, Decimal(1)), DecimalOverflowError);
    EXPECT_EQ(status.hp, std::numeric_limits<int>::max());
    // 2147483648 is one more than the largest 32-bit int, so the value does not fit even into an
    // empty field.
    EXPECT_THROW(status.AddValue(2, Decimal::Parse("2147483648")), DecimalOverflowError);
    EXPECT_EQ(status.mp, 0);

    Status other;
    other.hp = 1;
    other.mp = 7;
    // hp overflows again, and mp must not have taken the 7 by the time the error is raised.
    EXPECT_THROW(status.Add(other), DecimalOverflowError);
    EXPECT_EQ(status.mp, 0);
}

TEST(StatusTest, AddCombinesEveryField) {
    Status a;
    Status b;
    for (const Mapping& m : MAPPINGS) {
        // Each field of a gets its own id as its value, hp 1 and mp 2 for instance, so a sum taken
        // from the wrong field shows.
        a.AddValue(m.id, Decimal(m.id));
        b.AddValue(m.id, Decimal(1));
    }
    a.alwaysBlind = true;
    Status sum = a.Copy();
    sum.Add(b);
    for (const Mapping& m : MAPPINGS) {
        SCOPED_TRACE(m.id);
        std::visit([&](auto member) { EXPECT_EQ(sum.*member, a.*member + b.*member); }, m.member);
    }
    EXPECT_TRUE(sum.alwaysBlind);
    // Adding to the copy must leave the original alone.
    EXPECT_EQ(a.hp, 1);
}

TEST(StatusTest, DebugStringsListNonZeroFieldsInOrderAsTheFormatterPrintsThem) {
    Status status;
    EXPECT_EQ(status.GetDebugStrings(), "");
    status.atkSpeed = 1.5f;
    status.hp = -30;
    // hp comes first although atkSpeed was set first: the order is that of the printer, not of the
    // assignments. Each entry, the last one too, ends in a comma and a blank.
    EXPECT_EQ(status.GetDebugStrings(), "hp=-30, atkSpeed=1.5, ");
    // Seven significant digits for a float, and booleans capitalised, as in every other debug line.
    status.criticalDamageRate = 1.0f / 3.0f;
    status.alwaysBlind = true;
    EXPECT_EQ(status.GetDebugStrings(),
              "hp=-30, atkSpeed=1.5, criticalDamageRate=0.3333333, alwaysBlind=True, ");
}

} // namespace
