/*
 * Loads the shipped UI templates to find broken references, then builds dialogs, toasts, hints and
 * tables with sample content and saves a picture of each. The picture tests share a fixture that
 * puts a coloured screen with a label on the canvas before the template goes on top. Each test
 * ends a setup in Shoot, which runs some frames, saves the picture and, unless told otherwise,
 * checks the brightness of one pixel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/AssetCheck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "tests/ui/UiFixture.h"
#include "engine/image/ImageCodec.h"
#include "engine/ui/InputField.h"
#include "foundation/BaseBehaviour.h"
#include "ui/ImageDialogBuilder.h"
#include "ui/InputTextDialogBuilder.h"
#include "ui/InputTextDialogController.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/OnePointPanelBuilder.h"
#include "ui/SerifDataLoader.h"
#include "ui/MultiTableViewController.h"
#include "ui/TableViewDialogBuilder.h"
#include "ui/ToastManager.h"
#include "ui/UiTemplate.h"
#include "ui/TutorialPanelBuilder.h"
#include "ui/TutorialPanelController.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

using ShippedTemplates = uitest::UiFixture;

// Every shipped template loads with every reference its controller expects. Templates whose
// controllers belong to later libraries are not linked here; those libraries' tests check them.
TEST_F(ShippedTemplates, EveryOneLoads) {
    for (const auto& problem : engine::AssetCheck::LoadEverything()) {
        // Only this one message is passed over; other problems each fail the test on their own, so
        // one run lists them all.
        if (problem.message.find("unknown component class") != std::string::npos) continue;
        ADD_FAILURE() << problem.asset << ": " << problem.message;
    }
}

// Renders each template with sample content over a busy screen into build/screenshots/, for a
// person to look at; the checks here only make sure something was drawn where the panel is.
class TemplateLook : public uitest::UiFixture {
protected:
    // The base SetUp has to run first, since everything here hangs on its canvas. Anchors from 0
    // to 1 with no extra size stretch the backdrop over the whole canvas.
    void SetUp() override {
        UiFixture::SetUp();
        engine::GameObject& scene = engine::GameObject::Create("Screen", &Canvas());
        scene.Rect().SetAnchorMin({0, 0});
        scene.Rect().SetAnchorMax({1, 1});
        scene.Rect().SetSizeDelta({0, 0});
        scene.AddComponent<engine::Image>().SetColor({0.35f, 0.55f, 0.75f, 1.0f});
        engine::GameObject& label = engine::GameObject::Create("Label", &scene);
        label.Rect().SetSizeDelta({680, 200});
        label.Rect().SetAnchoredPosition({0, 500});
        auto& text = label.AddComponent<engine::Text>();
        text.SetText("メインメニュー（背景）");
        text.SetFontSize(48);
        text.SetColor({1, 1, 1, 1});
    }
    // Lets the given number of frames pass, then saves the picture under the name, whether or not
    // the brightness is checked. Pass false for brightCentre when no pale panel covers the tested
    // pixel, as with toasts, hints and bare tables.
    void Shoot(const std::string& name, int frames = 60, bool brightCentre = true) {
        StepFrames(frames);
        Screenshot(name);
        if (!brightCentre) return;
        engine::Bitmap frame = engine::UiRenderer::RenderFrame();
        // The left margin of the panel at mid-height shows the dialog's face, not the darkened screen.
        const engine::Pixel centre = frame.GetPixel(36, 640);
        // The channels run from 0 to 255. The bare backdrop colour comes to about 421 in sum, so
        // the limit of 400 tells dialog from screen only while the dialog darkens what lies behind
        // it.
        EXPECT_GT(centre.r + centre.g + centre.b, 400) << name;
    }
};

TEST_F(TemplateLook, SimpleDialog) {
    SimpleDialogBuilder builder;
    builder.SetTitle("確認");
    builder.SetMessage("装備「炎の剣」をレベル５に強化します。\n素材を３つ使いますが、よろしいですか？");
    builder.SetPositiveButton("強化する", nullptr);
    builder.SetNegativeButton("やめる", nullptr);
    builder.Show(Canvas());
    Shoot("SimpleDialog");
}

// Forty lines of text show how the dialog copes with a long message, here with a single button
// instead of two.
TEST_F(TemplateLook, SimpleDialogSingleLong) {
    std::string lines;
    for (int i = 1; i <= 40; ++i)
        lines +=
            "第" + std::to_string(i) + "条　ゲーム内の通貨は、ほかのプレイヤーに譲ることができません。\n";
    SimpleDialogBuilder builder;
    builder.SetTitle("利用規約");
    builder.SetMessage(lines);
    builder.SetSingleButton(true);
    builder.SetPositiveButton("閉じる", nullptr);
    builder.Show(Canvas());
    Shoot("SimpleDialogLong");
}

TEST_F(TemplateLook, NoButtonDialog) {
    NoButtonDialogBuilder builder;
    builder.SetTitle("処理中");
    builder.SetMessage("しばらくお待ちください");
    builder.Show(Canvas());
    Shoot("NoButtonDialog");
}

TEST_F(TemplateLook, InputTextDialog) {
    InputTextDialogBuilder builder;
    builder.SetTitle("データ引き継ぎ");
    builder.SetMessage("引き継ぎIDを入力してください。");
    builder.SetInputText("A7K2Q9");
    builder.SetPositiveButton("決定");
    builder.SetNegativeButton("やめる", nullptr);
    // Show returns the controller, and activating its field means the picture is taken with the
    // input in use.
    builder.Show(Canvas()).GetInputField()->ActivateInputField();
    Shoot("InputTextDialog");
}

TEST_F(TemplateLook, ImageDialog) {
    // The picture is made in memory, an orange banner with a pale block of 500 by 130, and encoded
    // as PNG because the builder takes encoded bytes. No image asset is needed.
    engine::Bitmap banner(662, 331, engine::Pixel{230, 140, 60, 255});
    for (int y = 100; y < 230; ++y)
        for (int x = 80; x < 580; ++x)
            banner.SetPixel(x, y, engine::Pixel{255, 240, 200, 255});
    ImageDialogBuilder builder;
    builder.SetTitle("ゲームを終了しますか？");
    builder.SetImage(engine::ImageCodec::EncodePng(banner), nullptr);
    builder.SetPositiveButton("終了する", nullptr);
    builder.SetNegativeeButton("もどる", nullptr);
    builder.Show(Canvas());
    Shoot("ImageDialog");
}

TEST_F(TemplateLook, ImageDialogWithoutPicture) {
    ImageDialogBuilder builder;
    builder.SetTitle("ゲームを終了しますか？");
    // Three bytes cannot be a picture, so this shows the dialog as it looks when the image fails
    // to decode.
    builder.SetImage(std::vector<uint8_t>{1, 2, 3}, nullptr);
    builder.Show(Canvas());
    Shoot("ImageDialogNoPicture", 60, false);
}

// Toasts are started from a component, and this empty one gives them an object to belong to.
class Host : public BaseBehaviour {};

TEST_F(TemplateLook, Toasts) {
    auto& host = engine::GameObject::Create("Host", &Canvas()).AddComponent<Host>();
    ToastManager::ShowItemLevelUp(host, 3);
    auto& low = engine::GameObject::Create("Low", &Canvas());
    // The second host sits 300 lower, so the two toasts do not share one position in the picture.
    low.Rect().SetAnchoredPosition({0, -300});
    auto& lowHost = low.AddComponent<Host>();
    ToastManager::NotEnoughSuperGrade(lowHost);
    Shoot("Toast", 20, false);
}

TEST_F(TemplateLook, PointingHints) {
    OnePointPanelBuilder().Show(Canvas(), 0, 0);
    OnePointCursorBuilder().Show(Canvas(), 200, -300);
    Shoot("OnePoint", 1, false);
}

// The picture shows the panel after two taps, each with 60 frames before it. Script 1-1 has to
// exist, since Load throws for a missing one.
TEST_F(TemplateLook, TutorialPanel) {
    TutorialPanelController& panel =
        TutorialPanelBuilder().Show(Canvas(), SerifDataLoader::Load("1-1"), 0.1f, [] {}, {});
    StepFrames(60);
    engine::UiHarness::TapPath("Canvas/TutorialPanel/TouchPanel");
    StepFrames(60);
    engine::UiHarness::TapPath("Canvas/TutorialPanel/TouchPanel");
    (void)panel;
    Shoot("TutorialPanel", 60, false);
}

TEST_F(TemplateLook, TableViewDialog) {
    TableViewDialogBuilder builder;
    builder.SetTitle("音量を選んでください");
    builder.SetItems({"とても大きい", "大きい", "ふつう", "小さい", "消音"});
    builder.SetNegativeButton("閉じる", nullptr);
    builder.Show(Canvas());
    Shoot("TableViewDialog");
}

// Builds a row with every field filled, varied by i so that one picture shows many states. Row 2
// has a count of 12000 to show a wide number, rows 1, 6, 11 and so on are locked, and row 3 is
// highlighted.
MultiItemTableData SampleRow(MultiItemKind kind, int i) {
    static const char* NAMES[] = {"炎の剣", "氷の盾", "疾風のブーツ", "大地の鎧", "雷神の槍", "森の弓"};
    MultiItemTableData row;
    row.mKind = kind;
    row.mItemId = i + 1;
    // Members use icons 1 to 6 and the other kinds 101 to 106. The remainder by 6 in the name
    // below must match the length of NAMES.
    row.mIconId = (kind == MultiItemKind::MEMBER ? 1 : 101) + i % 6;
    row.mItemName = std::string(NAMES[i % 6]) + " +" + std::to_string(i);
    row.mRareRank = i % 4;
    row.mClsNum = 1 + i % 9;
    row.mHaveNum = i == 2 ? 12000 : i * 3;
    row.mInfo1 = "攻撃 " + std::to_string(100 + i * 7);
    row.mInfo2 = "会心 " + std::to_string(i % 10) + "%";
    row.mInfo3 = "Lv." + std::to_string(1 + i);
    row.mInfo4 = "売値 " + std::to_string(50 * i);
    row.mIsLock = i % 5 == 1;
    row.mHighlight = i == 3;
    return row;
}

TEST_F(TemplateLook, ItemTables) {
    struct Case {
        const char* path;
        const char* shot;
        MultiItemKind kind;
        int rows;
    };
    // The last case reuses the first prefab without rows, so it needs a shot name of its own to
    // keep from replacing the first picture.
    for (const Case& c :
         {Case{"Prefabs/MultiItemTableView", "MultiItemTableView", MultiItemKind::EQUIP, 30},
          Case{"Prefabs/MultiItemTableViewNoInfo", "MultiItemTableViewNoInfo", MultiItemKind::OTHER_ITEM, 4},
          Case{"Prefabs/GridlikeTableView", "GridlikeTableView", MultiItemKind::MEMBER, 30},
          Case{"Prefabs/MultiItemTableView", "MultiItemTableViewEmpty", MultiItemKind::EQUIP, 0}}) {
        // Asking for the common base type lets one loop serve item lists and the grid alike.
        auto& table = UiTemplate::PlaceWith<TableViewController<MultiItemTableData>>(c.path, Canvas());
        Step();
        for (int i = 0; i < c.rows; ++i)
            table.AddItemData(SampleRow(c.kind, i));
        table.UpdateContents();
        if (c.rows > 20) table.ShowOnePoint(230, -180);
        Shoot(c.shot, 10, false);
        if (c.rows > 20) {
            engine::GameObject& content = *table.GetGameObject().Find("Content");
            // The cursor was added before the ten frames of Shoot and must still be the last child
            // of Content afterwards, behind all cells in the child order.
            EXPECT_EQ(content.GetChild(content.ChildCount() - 1)->GetName(), "OnePointCursor");
        }
        engine::Destroy(table.GetGameObject());
        Step();
    }
}

} // namespace
