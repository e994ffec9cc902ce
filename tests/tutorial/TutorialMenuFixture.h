#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "menu/base/FooterPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "tests/menu/mainmenu/MainMenuFixture.h"
#include "tests/tutorial/TutorialFixture.h"
#include "tutorial/TutorialGuide.h"
#include "tutorial/TutorialGuidedDialogs.h"
#include "tutorial/TutorialComponents.h"
#include "ui/OnePointPanelController.h"

namespace tutorialtest {

// What the step states asked the guided dialogs for, with the completion action of the last.
class RecordingGuidedDialogs : public TutorialGuidedDialogs {
public:
    struct Call {
        std::string dialog;
        std::string title;
    };
    void ShowLevelUp(MainMenuCtr&, const std::string& title, Action action) override {
        Record("levelup", title, action);
    }
    void ShowLevelUpTalent(MainMenuCtr&, Action action) override { Record("talent", "", action); }
    void ShowMemberEmployment(MainMenuCtr&, const std::string& title, Action action) override {
        Record("employment", title, action);
    }
    void ShowMemberFormation(MainMenuCtr&, const std::string& title, Action action) override {
        Record("formation", title, action);
    }
    void ShowShopSelect(MainMenuCtr&, Action action) override { Record("shop", "", action); }

    std::vector<Call> mCalls;
    Action mAction;

private:
    void Record(const char* dialog, const std::string& title, Action action) {
        mCalls.push_back({dialog, title});
        mAction = std::move(action);
    }
};

// The shipped main menu scene with the tutorial installed and unfinished.
class TutorialMenuTest : public TutorialFixture<mainmenutest::MainMenuTest> {
protected:
    static constexpr const char* PANEL1 = "Canvas/Menu/Background/Panel1";
    static constexpr const char* PANEL2 = "Canvas/Menu/Background/Panel2";

    void SetUp() override {
        TutorialFixture::SetUp();
        RegisterTutorialComponents();
        TutorialGuidedDialogs::Set(&mGuided);
        Env().WriteAsset("Scenes/Elsewhere.json", R"({"objects": [{"name": "Elsewhere"}]})");
    }
    void TearDown() override {
        TutorialGuidedDialogs::Set(nullptr);
        TutorialFixture::TearDown();
    }
    engine::GameObject& ViewParent() override { return Menu().GetViewParent(); }

    // The canvas point where the hint's arrow tip (its mark's top-left corner) rests, or none.
    static std::optional<engine::Vector2> TipOf(const TutorialHint& hint) {
        const OnePointPanelController* c = hint.Get();
        if (c == nullptr || c->GetGameObject().IsMarkedForDestroy()) return std::nullopt;
        const auto corners = c->GetGameObject().Rect().GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f + c->GetPosition();
    }
    // Whether the hint's tip stays on the object at `path` (within its rect) all the way it bobs.
    static bool Points(const TutorialHint& hint, const std::string& path) {
        const std::optional<engine::Vector2> tip = TipOf(hint);
        if (!tip) return false;
        const auto corners = engine::UiHarness::Get(path).Rect().GetWorldCorners();
        const float d = OnePointPanelController::DISTANCE;
        for (engine::Vector2 p : {*tip, *tip + engine::Vector2{d, -d}})
            if (p.x < corners[0].x || p.x > corners[2].x || p.y < corners[0].y || p.y > corners[2].y)
                return false;
        return true;
    }
    // Whether the hint's tip rests right of the caption of the button at `path`, so that the mark
    // hides none of it.
    static bool BesideCaption(const TutorialHint& hint, const std::string& path) {
        const std::optional<engine::Vector2> tip = TipOf(hint);
        engine::Text* caption = engine::UiHarness::Get(path).GetComponentInChildren<engine::Text>();
        if (!tip || caption == nullptr) return false;
        const engine::TextLayoutResult& layout = caption->GetLayout();
        if (layout.lines.empty()) return false;
        const auto box = caption->GetGameObject().Rect().GetWorldCorners();
        const float scale = (box[2].x - box[0].x) / caption->GetGameObject().Rect().GetWidth();
        const engine::TextLine& line = layout.lines.front();
        const float right = box[0].x + (layout.glyphs[line.firstGlyph].x + line.width) * scale;
        return tip->x > right;
    }
    // Leaves the menu scene, as an app stop or a scene change would.
    void LeaveMenu() {
        engine::SceneManager::LoadScene("Elsewhere");
        Step();
    }
    void TapFooterButton(const std::string& name) {
        engine::UiHarness::Tap(*Menu().GetFooterPanel().GetGameObject().Find(name));
        Step();
    }
    // Closes the topmost one-button notice.
    void CloseNotice() {
        StepFrames(30);
        PressPositive();
    }

    RecordingGuidedDialogs mGuided;
};

} // namespace tutorialtest
