/*
 * Checks the texts that StatusShowAdapter makes from a Status: plain numbers, percentages, seconds
 * and counts. It also checks that the adapter works on a copy taken at construction.
 */
#include "model/StatusShowAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(StatusShowAdapter, StatusScreenTexts) {
    Status status;
    status.hp = 1234;
    status.mp = 56;
    status.str = -7;
    status.fixDamage = 15;
    status.autoHealMpValue = 3;
    // Rates are hundredths of a percent and lose trailing zeros: 997 reads 9.97%, 1000 reads 10%
    // and 5 reads 0.05%.
    status.poisonRes = 997;
    status.paralysisRes = 1000;
    status.undeadRes = 0;
    status.criticalRate = 5;
    status.atkSpeed = 1.5f;
    status.autoHealHpInterval = 2.0f;
    // Seconds keep exactly one decimal, so 2 reads 2.0, and 0.25 is a half that rounds up to 0.3.
    status.autoHealMpInterval = 0.25f;
    status.atkNum = 2;
    status.criticalDamageRate = 1.5f;
    const StatusShowAdapter adapter(status);

    struct Row {
        const char* name;
        std::function<std::string()> text;
        std::string expected;
    };
    // The lambdas capture the adapter by reference, which works because it outlives the table. Vit
    // was left unset above and must read 0.
    const std::vector<Row> rows{
        {"Hp", [&] { return adapter.Hp(); }, "1234"},
        {"Mp", [&] { return adapter.Mp(); }, "56"},
        {"Str", [&] { return adapter.Str(); }, "-7"},
        {"Vit", [&] { return adapter.Vit(); }, "0"},
        {"FixDamage", [&] { return adapter.FixDamage(); }, "15"},
        {"AutoHealMpValue", [&] { return adapter.AutoHealMpValue(); }, "3"},
        {"PoisonRes", [&] { return adapter.PoisonRes(); }, "9.97%"},
        {"ParalysisRes", [&] { return adapter.ParalysisRes(); }, "10%"},
        {"UndeadRes", [&] { return adapter.UndeadRes(); }, "0%"},
        {"CriticalRate", [&] { return adapter.CriticalRate(); }, "0.05%"},
        {"AtkSpeed", [&] { return adapter.AtkSpeed(); }, "1.5秒"},
        {"AutoHealHpInterval", [&] { return adapter.AutoHealHpInterval(); }, "2.0秒"},
        {"AutoHealMpInterval", [&] { return adapter.AutoHealMpInterval(); }, "0.3秒"},
        {"AtkNum", [&] { return adapter.AtkNum(); }, "2回"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.text(), row.expected) << row.name;
    }
    // Whether a blank precedes the sign is the formatter's; the number is not.
    EXPECT_EQ(adapter.CriticalDamageRate().rfind("150", 0), 0u) << adapter.CriticalDamageRate();
    // Number and sign are checked separately, so a blank between them may come or go.
    EXPECT_EQ(adapter.CriticalDamageRate().back(), '%');
}

TEST(StatusShowAdapter, KeepsItsOwnCopy) {
    Status status;
    status.hp = 10;
    const StatusShowAdapter adapter(status);
    // Changed after construction, so an adapter that only referred to the status would show 20.
    status.hp = 20;
    EXPECT_EQ(adapter.Hp(), "10");
}

} // namespace
