#pragma once

#include "tutorial/GuidedDialog.h"

namespace engine {
class GameObject;
}
class TutorialLevelUpTalentDialogController;

// The talent dialog with the guided controller of step 3 kept and the ordinary one left out.
class TutorialLevelUpTalentDialogBuilder {
public:
    // `action` completes the step; it runs when the dialog closes after VIT was raised.
    TutorialLevelUpTalentDialogController& Show(engine::GameObject& parent,
                                                GuidedDialog::Action action) const;
};
