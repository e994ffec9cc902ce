/*
 * Gives the tutorial tests two views of a talk: the line its panel is showing and the lines its
 * script should show. Comparing them checks a talk from start to end.
 */
#include "tests/tutorial/TutorialFixture.h"

#include "engine/ui/Text.h"
#include "ui/SerifDataLoader.h"
#include "ui/TutorialPanelController.h"
#include "ui/TutorialPanelWindow.h"

namespace tutorialtest {

// A null panel gives "", so callers may ask before the talk has opened or after it has closed.
std::string TalkLineOf(engine::GameObject* panel) {
    if (panel == nullptr) return "";
    auto* controller = panel->GetComponent<TutorialPanelController>();
    const std::array<TutorialPanelWindow*, 2> windows{&controller->GetLeftWindow(),
                                                      &controller->GetRightWindow()};
    // The speaker is sibling 0; the silent window stands lower, so they never overlap.
    for (TutorialPanelWindow* window : windows) {
        if (window->GetGameObject().IsActiveSelf() && window->GetGameObject().GetSiblingIndex() == 0)
            return window->GetText()->GetText();
    }
    // Reached when no active window is sibling 0; the left window then wins over the right.
    for (TutorialPanelWindow* window : windows) {
        if (window->GetGameObject().IsActiveSelf()) return window->GetText()->GetText();
    }
    return "";
}

std::vector<std::string> ShownLines(const char* script) {
    std::vector<std::string> lines;
    for (const SerifData& line : SerifDataLoader::Load(script))
        if (line.side != SerifData::SIDE_MARKER) lines.push_back(line.text);
    return lines;
}

} // namespace tutorialtest
