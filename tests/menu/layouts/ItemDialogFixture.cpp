/*
 * Builds a test dialog from JSON, with shipped tabbed layouts embedded in it, and gives tests
 * short ways to reach its layouts, views, tabs and stored rows. SeedOwned supplies the equipment
 * that the default adapters list. Show writes the dialog as an asset, places it, hands it kinds
 * and adapters, and runs the frame in which it starts. The recording classes append one string per
 * call, so tests can compare whole call sequences. The settings mKind, mMakeAdapter and
 * mShippedView are read inside Show and must be set before it, while the other dialog helpers work
 * only after it.
 */
#include "tests/menu/layouts/ItemDialogFixture.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/items/BaseData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "ui/UiTemplate.h"

namespace {
// These registrars run during static initialisation and tie the class names in the JSON to the C++
// types. The strings must match the "class" entries that Show writes, or the prefab could not
// create the components.
const engine::detail::ComponentRegistrar<menutest::RecordingView> sRecordingView("RecordingView");
const engine::detail::ComponentRegistrar<menutest::TestItemDialog> sTestItemDialog("TestItemDialog");
} // namespace

namespace menutest {

void RecordingView::SetView(BaseData& data) { mCalls.push_back("view " + std::to_string(data.ItemId())); }

// The base class does its own work first, so a report is recorded only once that has returned.
void TestItemDialog::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    mReports.push_back("set " + std::to_string(data.ItemId()));
}

void TestItemDialog::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    mReports.push_back("init");
}

// Writes swords with ids 1 to 12 and armours with ids 13 and 14, so an id alone tells a test which
// tab a row belongs to.
void ItemDialogTest::SeedOwned(SqliteDatabase& db) {
    std::vector<EquipItemTransactionData> rows;
    for (int id = 1; id <= SWORD_COUNT; ++id) {
        EquipItemTransactionData row;
        row.id = id;
        row.itemId = SWORD;
        row.optionIds = "3.0.0";
        row.optionValues = "5.0.0";
        row.partsId = 999;
        // The seconds carry the id, padded to two digits, so that date order and id order agree
        // even when compared as text: id 9 gives 09 and id 12 gives 12. This works for ids up to
        // 59.
        row.registerDate =
            "2026-01-01 00:00:" + std::string(id < 10 ? "0" : "") + std::to_string(id) + ".000";
        rows.push_back(row);
    }
    for (int id = FIRST_ARMOUR_ID; id < FIRST_ARMOUR_ID + 2; ++id) {
        // Copies the first sword, date included, and changes just the id and the item.
        EquipItemTransactionData row = rows.front();
        row.id = id;
        row.itemId = ARMOUR;
        rows.push_back(row);
    }
    Insert(db, rows);
}

// Expects to list the same kind in every layout, and returns a dialog that has already started.
TestItemDialog& ItemDialogTest::Show(int layoutCount) {
    using nlohmann::json;
    json panelChildren = json::array();
    // In these nested braces, a list made up of pairs that each begin with a string becomes a JSON
    // object, and other lists become arrays. One brace level more or less therefore changes the
    // structure.
    panelChildren.push_back({{"name", "Background"},
                             {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
                             {"components", {{{"class", "Image"}, {"properties", {{"color", "#f7f0e1"}}}}}}});
    // Anchors and pivot all sit in the top left corner, so x counts to the right and a negative y
    // counts down: corner(20, -20, 400, 80) is a 400 by 80 box, 20 in from the left and 20 below
    // the top.
    const auto corner = [](int x, int y, int w, int h) {
        return nlohmann::json{{"anchorMin", {0, 1}},
                              {"anchorMax", {0, 1}},
                              {"pivot", {0, 1}},
                              {"anchoredPosition", {x, y}},
                              {"sizeDelta", {w, h}}};
    };
    panelChildren.push_back({{"name", "Title"},
                             {"rect", corner(20, -20, 400, 80)},
                             {"components", {{{"class", "Text"}, {"properties", {{"fontSize", 40}}}}}}});
    panelChildren.push_back({{"name", "Close"},
                             {"components", {{{"class", "Image"}}, {{"class", "Button"}}}},
                             {"children", {{{"name", "Text"}, {"components", {{{"class", "Text"}}}}}}}});
    panelChildren.push_back(
        {{"name", "Icon"}, {"rect", corner(440, -30, 60, 60)}, {"components", {{{"class", "Image"}}}}});
    panelChildren.push_back(
        {{"name", "Num"}, {"rect", corner(505, -30, 90, 60)}, {"components", {{{"class", "Text"}}}}});
    // The toggle's references start at the dialog root, as in "Panel/Lock/On", and not at the Lock
    // object that holds it.
    panelChildren.push_back({{"name", "Lock"},
                             {"rect", corner(600, -30, 60, 60)},
                             {"components",
                              {{{"class", "Image"}},
                               {{"class", "Button"}},
                               {{"class", "ToggleButtonController"},
                                {"properties",
                                 {{"on", {{"ref", "Panel/Lock/On"}, {"component", "Image"}}},
                                  {"off", {{"ref", "Panel/Lock/Off"}, {"component", "Image"}}}}}}}},
                             {"children",
                              {{{"name", "On"}, {"components", {{{"class", "Image"}}}}},
                               {{"name", "Off"}, {"components", {{{"class", "Image"}}}}}}}});
    json layouts = json::array();
    for (int i = 0; i < layoutCount; ++i) {
        // Names count from 1 while the test helpers take indexes from 0. View and TapTab rebuild
        // this name, so it must change in all three places together.
        const std::string name = "Layout" + std::to_string(i + 1);
        json layout = Embed(ShippedTemplate("TabTableAndViewLayout"), name, "Panel/" + name);
        for (json& child : layout["children"]) {
            // Replaces the panel's whole component list, so the recording view stands alone in
            // place of the shipped one. With mShippedView set the panel is left as it is, and View
            // has no RecordingView to return.
            if (child["name"] == "LayoutPanel" && !mShippedView)
                child["components"] = json::array({{{"class", "RecordingView"}}});
        }
        panelChildren.push_back(layout);
        layouts.push_back({{"ref", "Panel/" + name}});
    }
    json dialog = {
        {"name", "TestItemDialog"},
        {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
        {"components",
         {{{"class", "Image"}},
          {{"class", "TestItemDialog"},
           {"properties",
            {{"panel", {{"ref", "Panel"}}},
             {"background", {{"ref", "Panel/Background"}}},
             {"title", {{"ref", "Panel/Title"}, {"component", "Text"}}},
             {"negativeButton", {{"ref", "Panel/Close"}, {"component", "Button"}}},
             {"specialItemIcon", {{"ref", "Panel/Icon"}, {"component", "Image"}}},
             {"specialItemNum", {{"ref", "Panel/Num"}, {"component", "Text"}}},
             {"lockButton", {{"ref", "Panel/Lock"}, {"component", "Button"}}},
             {"tabTableAndViewLayoutObjList", layouts}}}}}},
        {"children",
         {{{"name", "Panel"}, {"rect", {{"sizeDelta", {680, 1256}}}}, {"children", panelChildren}}}}};
    // Written on each call, so the asset fits the layout count and view choice of this call.
    Env().WriteAsset("Prefabs/TestItemDialog.json", dialog.dump());

    TestItemDialog& controller = UiTemplate::PlaceWith<TestItemDialog>("Prefabs/TestItemDialog", Canvas());
    controller.SetBase(controller.GetGameObject());
    std::vector<MenuDialogKind> kinds(static_cast<std::size_t>(layoutCount), mKind);
    std::vector<std::shared_ptr<BaseDataAdapter>> adapters;
    // The factory is called once per layout, and the default gives each layout an equipment
    // adapter of its own.
    for (int i = 0; i < layoutCount; ++i)
        adapters.push_back(mMakeAdapter ? mMakeAdapter() : std::make_shared<EquipItemDataAdapter>());
    controller.SetKind(kinds);
    controller.SetDataAdapter(adapters);
    mDialog = &controller;
    // Kinds and adapters must be in place before this frame, because the layouts start in it and
    // fill their tables from them.
    StepFrames(1);
    return controller;
}

TabTableAndViewLayout& ItemDialogTest::Layout(int index) { return mDialog->GetLayout(index); }

RecordingView& ItemDialogTest::View(int index) {
    return *Canvas()
                .Find("TestItemDialog/Panel/Layout" + std::to_string(index + 1) + "/LayoutPanel")
                ->GetComponent<RecordingView>();
}

// The results must match the names of the tab rows in the layout template. Kinds without a case of
// their own use the equipment row.
std::string ItemDialogTest::TabRowName() const {
    switch (mKind) {
    case MenuDialogKind::SKILL_CHIP:
        return "TabsSkill";
    case MenuDialogKind::ITEM_CHIP:
        return "TabsItemChip";
    case MenuDialogKind::MEMBER:
        return "TabsMember";
    case MenuDialogKind::OTHER_ITEM:
        return "TabsOtherItem";
    default:
        return "TabsEquip";
    }
}

void ItemDialogTest::TapTab(int layout, int index) {
    engine::GameObject* tab = Canvas().Find("TestItemDialog/Panel/Layout" + std::to_string(layout + 1) +
                                            "/Tabs/" + TabRowName() + "/Tab" + std::to_string(index + 1));
    // No frame is stepped here, so checks right after a tap see what the click did at once.
    tab->GetComponent<engine::Button>()->OnClick().Invoke();
}

// Reads the database instead of the dialog's items, which proves that a change was really written.
// A missing row gives -1, to keep it apart from a flag of 0.
int ItemDialogTest::StoredLockFlg(int id) {
    DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
        "SELECT lockFlg FROM EquipItemTransaction WHERE id = ?;", {id});
    return table.RowCount() == 0 ? -1 : DbColumn::GetIntValue(table[0], "lockFlg");
}

} // namespace menutest
