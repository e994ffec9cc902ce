/*
 * Tests the building blocks of the detail views alone, and then the item-chip creation view that
 * is assembled from them. SubLayoutsTest places a single prefab and feeds it values directly.
 * CreateItemChipTest goes through the data instead: it stores a level for chip 3, reads the chip
 * back through an adapter with the level-up rule, and hands it to the view. In those tests
 * InitLayout comes before SetView, and the parts are then found by their names below the view.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/TextManager.h"
#include "menu/layouts/MainLayoutCreateItemChip.h"
#include "menu/layouts/SubLayoutItemChip.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/growth/GetInfoAboutLevelUpItemChip.h"
#include "model/items/BaseData.h"
#include "model/items/ItemChipDataAdapter.h"
#include "tests/menu/layouts/ItemDialogFixture.h"
#include "ui/UiTemplate.h"

namespace menutest {
namespace {

using Strings = std::vector<std::string>;

// Checks the object's own flag and not those of its parents.
bool Shown(const engine::Component* c) { return c->GetGameObject().IsActiveSelf(); }

Strings Texts(const std::vector<engine::Text*>& texts) {
    Strings out;
    for (const engine::Text* t : texts)
        out.push_back(t->GetText());
    return out;
}

class SubLayoutsTest : public MenuFixture {
protected:
    template <class T>
    T& Place(const char* path) {
        // The prefab must carry a T, since the result is dereferenced at once. The frame lets the
        // layout start before the test touches it.
        T& layout = *UiTemplate::Place(path, Canvas()).GetComponentOf<T>();
        StepFrames(1);
        return layout;
    }
};

TEST_F(SubLayoutsTest, NeedMaterialsShowAsManySlotsAsPairsAndKeepTheNoteWhenNoneIsGiven) {
    auto& layout = Place<SubLayoutNeedMaterials>("Prefabs/SubLayoutNeedMaterials");
    ASSERT_EQ(layout.GetMaterialIconList().size(), 4u);
    EXPECT_EQ(layout.GetNoteText(), "");
    // Three pairs for four slots: slots 0 to 2 show and slot 3 hides. The last pair, {2, 1}, puts
    // "1" into the third count.
    const std::vector<IdAndNumPair> three{{101, 2}, {102, 2}, {2, 1}};
    layout.SetView(&three, "メモ");
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Shown(layout.GetMaterialIconList()[i]), i < 3) << i;
        EXPECT_EQ(Shown(layout.GetMaterialNumList()[i]), i < 3) << i;
    }
    EXPECT_EQ(layout.GetMaterialNumList()[2]->GetText(), "1");
    EXPECT_EQ(layout.GetNoteText(), "メモ");
    // A null list hides all the icons, but the empty note leaves the old text standing. InitLayout
    // is what clears the note.
    layout.SetView(nullptr, "");
    for (engine::Image* icon : layout.GetMaterialIconList())
        EXPECT_FALSE(Shown(icon));
    EXPECT_EQ(layout.GetNoteText(), "メモ");
    layout.InitLayout();
    EXPECT_EQ(layout.GetNoteText(), "");
}

TEST_F(SubLayoutsTest, SetEnoughColoursOnlyTheCountsItHasFlagsFor) {
    auto& layout = Place<SubLayoutNeedMaterials>("Prefabs/SubLayoutNeedMaterials");
    const engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // Paints the counts in a colour of the test's own, so that a slot SetEnough leaves alone can
    // be recognised.
    for (engine::Text* num : layout.GetMaterialNumList())
        num->SetColor(blue);
    // Two flags for four counts: the first turns to the enough colour, the second to the short
    // colour, and the other two stay blue.
    layout.SetEnough({true, false});
    EXPECT_EQ(layout.GetMaterialNumList()[0]->GetColor(), SubLayoutNeedMaterials::ENOUGH_COLOR);
    EXPECT_EQ(layout.GetMaterialNumList()[1]->GetColor(), SubLayoutNeedMaterials::SHORT_COLOR);
    EXPECT_EQ(layout.GetMaterialNumList()[2]->GetColor(), blue);
    EXPECT_EQ(layout.GetMaterialNumList()[3]->GetColor(), blue);
}

TEST_F(SubLayoutsTest, LabelAndSpecFillsItsLinesAndEmptiesTheRest) {
    auto& layout = Place<SubLayoutLabelAndSpec>("Prefabs/SubLayoutLabelAndSpec");
    layout.SetLabel("剣");
    layout.SetView(Strings{"攻撃 100", "速さ 1.5秒"});
    // Two strings fill the first two of six lines and the rest become empty.
    EXPECT_EQ(Texts(layout.GetSpecList()), (Strings{"攻撃 100", "速さ 1.5秒", "", "", "", ""}));
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    layout.SetView(std::vector<SubLayoutLabelAndSpec::Info>{{"赤", red}});
    EXPECT_EQ(layout.GetSpecList()[0]->GetColor(), red);
    EXPECT_EQ(layout.GetSpecList()[1]->GetColor(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Texts(layout.GetSpecList()), (Strings{"赤", "", "", "", "", ""}));
    layout.InitLayout();
    EXPECT_EQ(layout.GetLabel()->GetText(), "");
    EXPECT_EQ(Texts(layout.GetSpecList()), Strings(6, ""));
}

TEST_F(SubLayoutsTest, UseMaterialsParsePairByPairAndAnythingElseIsADataFault) {
    // A colon parts id and count, and a full stop parts the pairs. The space before the 3 and the
    // final full stop are both accepted, giving {101, 5} and {102, 3}.
    const std::vector<IdAndNumPair> parsed = MainLayoutCreateItemChip::ParseUseMaterials("101:5.102: 3.");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0].mId, 101);
    EXPECT_EQ(parsed[0].mNum, 5);
    EXPECT_EQ(parsed[1].mId, 102);
    EXPECT_EQ(parsed[1].mNum, 3);
    // No count, a part too many, an id that is not a number, and a good pair followed by a bad
    // one. The last shows that one bad pair rejects the whole text.
    for (const char* bad : {"101", "101:5:1", "x:1", "101:5.abc"})
        EXPECT_THROW(MainLayoutCreateItemChip::ParseUseMaterials(bad), engine::GameError) << bad;
}

// The fixture's item chip 3 is released at level 4; its use costs 5 of item 101 and 3 of 102.
class CreateItemChipTest : public MenuFixture {
protected:
    // Stores the level before listing, because the adapter builds its items from the database. The
    // caller owns the returned chip.
    std::unique_ptr<BaseData> Chip(int level) {
        Exec(*MyDatabase::Instance().GetDb(),
             "UPDATE ItemChipTransaction SET level = " + std::to_string(level) + " WHERE chipId = 3;");
        mAdapter.SetIGetInfoAboutPowerUp(&mRule);
        for (auto& chip : mAdapter.GetItemDataList(1)) {
            // The list is a temporary that ends with the loop, so the chip has to be moved out of
            // it.
            if (chip->ItemId() == 3) return std::move(chip);
        }
        // A fatal assertion cannot be used in a function that returns a value, so this one records
        // the failure and carries on to the return.
        ADD_FAILURE() << "chip 3 not listed";
        return nullptr;
    }
    MainLayoutCreateItemChip& Place() {
        auto& view = *UiTemplate::Place("Prefabs/MainLayoutCreateItemChip", Canvas())
                          .GetComponentOf<MainLayoutCreateItemChip>();
        StepFrames(1);
        return view;
    }
    // Here 1 is the chip as it stands and 2 is the chip after the next step. The view must have
    // been placed first.
    SubLayoutItemChip& Spec(int n) {
        return *Canvas()
                    .Find("MainLayoutCreateItemChip/Spec" + std::to_string(n))
                    ->GetComponent<SubLayoutItemChip>();
    }
    SubLayoutNeedMaterials& Need() {
        return *Canvas()
                    .Find("MainLayoutCreateItemChip/NeedMaterials")
                    ->GetComponent<SubLayoutNeedMaterials>();
    }

    ItemChipDataAdapter mAdapter;
    // A member, because the adapter is given its address and it has to outlive the call to Chip.
    GetInfoAboutLevelUpItemChip mRule;
};

TEST_F(CreateItemChipTest, AChipWithANextLevelShowsBothStatesAndTheStepsMaterials) {
    std::unique_ptr<BaseData> chip = Chip(4);
    MainLayoutCreateItemChip& view = Place();
    view.InitLayout();
    // This heading comes from InitLayout alone, before any chip has been given.
    EXPECT_EQ(Spec(2).GetLabel()->GetText(), TextManager::Get(TextManager::KEY::LABEL_SPEC_AFTER_POWERUP));
    view.SetView(*chip);
    EXPECT_EQ(Spec(1).GetLabel()->GetText(), chip->ItemName());
    EXPECT_EQ(Texts(Spec(1).GetSpecList()),
              (Strings{chip->MainSpec(), TextManager::Get(TextManager::KEY::LABEL_NEED_MATERIALS2),
                       chip->Option2()}));
    EXPECT_EQ(Spec(1).GetMaterialNumList()[0]->GetText(), "5");
    EXPECT_EQ(Spec(1).GetMaterialNumList()[1]->GetText(), "3");
    // The chip's use takes two materials, so the third slot stays hidden.
    EXPECT_FALSE(Shown(Spec(1).GetMaterialIconList()[2]));
    EXPECT_NE(Spec(2).GetSpecList()[0]->GetText(), "");
    // These are the materials for raising the level, apart from the cost of use that Spec(1)
    // lists.
    EXPECT_TRUE(Shown(Need().GetMaterialIconList()[0]));
}

TEST_F(CreateItemChipTest, AChipAtItsLastLevelShowsAnEmptyAfterStepAndNoMaterials) {
    // At level 100 the rule offers no next step, so the after side and the materials must be blank
    // while the chip's present state still shows.
    std::unique_ptr<BaseData> chip = Chip(100);
    MainLayoutCreateItemChip& view = Place();
    view.InitLayout();
    view.SetView(*chip);
    EXPECT_EQ(Spec(1).GetLabel()->GetText(), chip->ItemName());
    EXPECT_EQ(Texts(Spec(2).GetSpecList()), Strings(3, ""));
    for (engine::Image* icon : Spec(2).GetMaterialIconList())
        EXPECT_FALSE(Shown(icon));
    for (engine::Image* icon : Need().GetMaterialIconList())
        EXPECT_FALSE(Shown(icon));
}

} // namespace
} // namespace menutest
