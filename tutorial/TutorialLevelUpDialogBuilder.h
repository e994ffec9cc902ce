#pragma once

#include "menu/powerup/LevelUpDialogBuilder.h"
#include "tutorial/GuidedDialog.h"

class TutorialLevelUpDialogController;

// The level-up dialog with the guided controller of step 2 kept and the ordinary one left out.
class TutorialLevelUpDialogBuilder {
public:
    void SetTitle(std::string title) { mSettings.SetTitle(std::move(title)); }
    void SetKind(MenuDialogKind kind) { mSettings.SetKind(kind); }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) {
        mSettings.SetDataAdapter(std::move(adapter));
    }

    // `action` completes the step; it runs when the dialog closes after the lesson's level-up.
    TutorialLevelUpDialogController& Show(engine::GameObject& parent, GuidedDialog::Action action) const;

private:
    LevelUpDialogBuilder mSettings;
};
