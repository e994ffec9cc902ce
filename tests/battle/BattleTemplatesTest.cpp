#include <gtest/gtest.h>

#include <string>

#include "engine/ui/AssetCheck.h"
#include "tests/battle/BattleFixture.h"

namespace {

using BattleTemplates = battletest::BattleFixture;

// Every shipped template and scene whose classes this library knows loads with every reference.
TEST_F(BattleTemplates, EveryOneLoads) {
    for (const auto& problem : engine::AssetCheck::LoadEverything()) {
        if (problem.message.find("unknown component class") != std::string::npos) continue;
        ADD_FAILURE() << problem.asset << ": " << problem.message;
    }
}

} // namespace
