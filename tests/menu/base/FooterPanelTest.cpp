/*
 * Checks the footer's material counters and its stage button inside a real scene. Counts travel
 * from the stock rows into FooterMaterialHolder and from there, through its listeners, to the
 * cells, where a change can also float its difference. The tests set the holder's state, then read
 * the cells' text and their active markers. The holder outlives the scenes, which is why a
 * destroyed footer must no longer be registered with it.
 */
#include "menu/base/FooterPanel.h"

#include <gtest/gtest.h>

#include "data/tables/player/FooterMaterialHolder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiHarness.h"
#include "foundation/Define.h"
#include "tests/menu/base/PlayBaseFixture.h"

namespace playbasetest {
namespace {

// The order follows the item ids from the fire material upward, so id minus DB_EX_ITEM_ID_FIRE
// gives the index.
const char* const CELLS[] = {"MaterialFire",  "MaterialWater",   "MaterialWind",
                             "MaterialEarth", "MaterialThunder", "MaterialPlant"};

class FooterTest : public PlayBaseTest {
protected:
    // The floating differences shown now over one counter.
    std::vector<std::string> Markers(int index) {
        // Only active children named "Marker" are read, so one that is present but hidden doesn't
        // count as floating.
        std::vector<std::string> out;
        for (engine::GameObject* child :
             mCtr->GetFooterPanel().GetGameObject().Find(CELLS[index])->GetChildren())
            if (child->GetName() == "Marker" && child->IsActiveSelf())
                out.push_back(engine::UiHarness::ReadText(*child));
        return out;
    }
};

TEST_F(FooterTest, FirstFillShowsTheStockInElementOrderWithoutFloating) {
    for (int i = 0; i < 6; ++i)
        SetStock(Define::DB_EX_ITEM_ID_FIRE + i, 10 * (i + 1));
    // The holder has to load again here, because the fixture filled it from empty stocks.
    FooterMaterialHolder::Init();
    MakeScene(false);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(FooterText(std::string(CELLS[i]) + "/Num"), std::to_string(10 * (i + 1)));
        EXPECT_TRUE(Markers(i).empty()) << CELLS[i];
    }
}

TEST_F(FooterTest, ChangesFromTheHolderFloatTheirDifferenceWhenTheEffectIsOn) {
    TestPlayCtr& ctr = MakeScene(false);
    ctr.SetEnableMaterialNumToastEffect(true);
    // The rows build on one another. Item 106 starts at 0, so its first change floats the full
    // 1000000005; the next goes down by 5 and floats "-5", though the cell reads 999999999 both
    // times.
    const struct {
        int itemId;
        int64_t count;
        const char* shown;
        std::vector<std::string> floated;
    } cases[] = {
        {101, 5, "5", {"+5"}},
        {101, 5, "5", {}}, // the same count again: nothing
        {106, 1000000005, "999999999", {"+1000000005"}},
        {106, 1000000000, "999999999", {"-5"}}, // above the cap a change still floats its true size
    };
    for (const auto& c : cases) {
        FooterMaterialHolder::SetFooterMaterial(c.itemId, c.count);
        // For example, 106 - 101 = 5, which is "MaterialPlant".
        const int index = c.itemId - Define::DB_EX_ITEM_ID_FIRE;
        EXPECT_EQ(FooterText(std::string(CELLS[index]) + "/Num"), c.shown);
        EXPECT_EQ(Markers(index), c.floated) << c.itemId << " := " << c.count;
        StepFrames(40); // the markers rise and go
    }
}

TEST_F(FooterTest, StageButtonByScene) {
    for (bool isMenu : {true, false}) {
        TestPlayCtr& ctr = MakeScene(isMenu);
        EXPECT_EQ(FooterText("StageButton/Text"), isMenu ? "ステージ" : "撤退");
        TapFooter("StageButton");
        // Both scenes report the same hook; the button differs between them only in its caption
        // here.
        EXPECT_EQ(ctr.mHooks, std::vector<std::string>{"stage"});
        engine::Destroy(ctr.GetGameObject());
        Step();
    }
}

TEST_F(FooterTest, ADestroyedFooterHearsNoMoreChanges) {
    TestPlayCtr& ctr = MakeScene(true);
    engine::Destroy(ctr.GetGameObject());
    Step();
    FooterMaterialHolder::SetFooterMaterial(101, 7); // would reach freed memory if still registered
    // There is no value to compare: the test passes by getting past the call above.
    SUCCEED();
}

} // namespace
} // namespace playbasetest
