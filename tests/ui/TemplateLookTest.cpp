#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/AssetCheck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/SimpleDialogBuilder.h"

namespace {

using ShippedTemplates = uitest::UiFixture;

// Every shipped template loads with every reference its controller expects.
TEST_F(ShippedTemplates, EveryOneLoads) {
    for (const auto& problem : engine::AssetCheck::LoadEverything())
        ADD_FAILURE() << problem.asset << ": " << problem.message;
}

// Renders each template with sample content over a busy screen into build/screenshots/, for a
// person to look at; the checks here only make sure something was drawn where the panel is.
class TemplateLook : public uitest::UiFixture {
protected:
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
    void Shoot(const std::string& name) {
        StepFrames(60);
        Screenshot(name);
        engine::Bitmap frame = engine::UiRenderer::RenderFrame();
        // The centre is covered by the dialog's face, not the darkened background.
        const engine::Pixel centre = frame.GetPixel(360, 640);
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

} // namespace
