#include "tests/tutorial/TutorialFixture.h"

#include "engine/ui/Text.h"
#include "ui/TutorialPanelController.h"
#include "ui/TutorialPanelWindow.h"

namespace tutorialtest {

std::string TutorialTest::TalkLine() const {
    engine::GameObject* panel = TalkPanel();
    if (panel == nullptr) return "";
    auto* controller = panel->GetComponent<TutorialPanelController>();
    for (TutorialPanelWindow* window : {&controller->GetLeftWindow(), &controller->GetRightWindow()}) {
        // The speaker is sibling 0; the silent window stands lower, so they never overlap.
        if (window->GetGameObject().IsActiveSelf() && window->GetGameObject().GetSiblingIndex() == 0)
            return window->GetText()->GetText();
    }
    for (TutorialPanelWindow* window : {&controller->GetLeftWindow(), &controller->GetRightWindow()}) {
        if (window->GetGameObject().IsActiveSelf()) return window->GetText()->GetText();
    }
    return "";
}

std::vector<std::string> TutorialTest::FinishTalk() {
    std::vector<std::string> lines;
    for (int guard = 0; guard < 200 && TalkPanel() == nullptr; ++guard)
        Step();
    for (int guard = 0; guard < 400 && TalkPanel() != nullptr; ++guard) {
        StepFrames(40);
        const std::string line = TalkLine();
        if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
        engine::GameObject* touch = TalkPanel() ? TalkPanel()->Find("TouchPanel") : nullptr;
        if (touch == nullptr) break;
        engine::UiHarness::Tap(*touch);
        Step();
    }
    return lines;
}

} // namespace tutorialtest
