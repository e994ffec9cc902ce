/*
 * Runs the asset check over the shipped templates and scenes and turns the problems it returns
 * into test failures. A second test points the asset roots at a temporary folder with one broken
 * and one good prefab, and expects a single problem that names the asset, the property and the
 * unresolved reference.
 */
#include "engine/ui/AssetCheck.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/Paths.h"
#include "tests/engine/ui/UiTestSupport.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Classes of later libraries are not linked into the engine's test program; templates that use
// them are checked where the whole game is linked.
bool NeedsClassOutsideTheEngine(const std::string& message) {
    // Matches on the error text, so this filter depends on the loader keeping that wording.
    return message.find("unknown component class") != std::string::npos;
}

} // namespace

TEST_F(UiTest, EveryShippedTemplateAndSceneLoads) {
    for (const AssetCheck::Problem& p : AssetCheck::LoadEverything()) {
        if (!NeedsClassOutsideTheEngine(p.message)) {
            // A non-fatal failure keeps the loop going, so one run lists the remaining problems
            // too.
            ADD_FAILURE() << p.asset << ": " << p.message;
        }
    }
}

TEST_F(UiTest, AssetCheckNamesTheUnresolvedReference) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("asset_check_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefabs");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "Prefabs" / "Broken.json") << R"({"name": "Broken", "components": [
        {"class": "ScrollRect", "properties": {"content": {"ref": "Viewport/Missing"}}}]})";
    std::ofstream(root / "Prefabs" / "Fine.json")
        << R"({"name": "Fine", "components": [{"class": "Image"}]})";
    Paths::SetAssetRoots({root});
    const std::vector<AssetCheck::Problem> problems = AssetCheck::LoadEverything();
    // Cleaned up before the checks, because a failed ASSERT leaves the test at once.
    Paths::Reset();
    std::filesystem::remove_all(root);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].asset, "Prefabs/Broken");
    EXPECT_NE(problems[0].message.find("content"), std::string::npos) << problems[0].message;
    EXPECT_NE(problems[0].message.find("Viewport/Missing"), std::string::npos) << problems[0].message;
}
