#include <gtest/gtest.h>

#include "app/startup/StartupComponents.h"
#include "engine/ui/AssetCheck.h"
#include "tests/menu/base/PlayBaseFixture.h"

namespace {

using EveryTemplate = playbasetest::PlayBaseTest;

// The tutorial's library is the last one, so every class a shipped template or scene names is
// linked here: each of them loads whole, with every reference, the guided controllers included.
TEST_F(EveryTemplate, LoadsWithEveryClassAndReference) {
    RegisterStartupComponents();
    for (const auto& problem : engine::AssetCheck::LoadEverything())
        ADD_FAILURE() << problem.asset << ": " << problem.message;
}

} // namespace
