#include "tutorial/TutorialGuide.h"

#include "ui/OnePointPanelBuilder.h"
#include "ui/OnePointPanelController.h"
#include "ui/SerifDataLoader.h"
#include "ui/TutorialPanelBuilder.h"

void TutorialGuide::Talk(engine::GameObject& parent, std::string_view name, float delay, Action finish,
                         std::vector<Action> interrupts) {
    TutorialPanelBuilder().Show(parent, SerifDataLoader::Load(name), delay, std::move(finish),
                                std::move(interrupts));
}

void TutorialHint::Show(engine::GameObject& parent, float x, float y) {
    Dismiss();
    mController = OnePointPanelBuilder().Show(parent, x, y);
}

void TutorialHint::Dismiss() {
    if (OnePointPanelController* hint = mController.Get()) hint->Dismiss();
    mController.Reset();
}
