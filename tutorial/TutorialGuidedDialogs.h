#pragma once

#include <functional>
#include <string>

class MainMenuCtr;

// Where the tutorial's step states open the dialog of their step. Each call hands over the step's
// completion action, which the dialog runs once when it closes after the step's action was done.
// The default opens the game's guided dialogs; tests set a recorder.
class TutorialGuidedDialogs {
public:
    using Action = std::function<void()>;

    virtual ~TutorialGuidedDialogs() = default;

    // Level-up of equipment (kind EQUIP, an equipment adapter with the level-up rule).
    virtual void ShowLevelUp(MainMenuCtr& parent, const std::string& title, Action action) = 0;
    virtual void ShowLevelUpTalent(MainMenuCtr& parent, Action action) = 0;
    // The action of the recruitment runs when it closes after a member was recruited.
    virtual void ShowMemberEmployment(MainMenuCtr& parent, const std::string& title, Action action) = 0;
    virtual void ShowMemberFormation(MainMenuCtr& parent, const std::string& title, Action action) = 0;
    virtual void ShowShopSelect(MainMenuCtr& parent, Action action) = 0;

    static TutorialGuidedDialogs& Get();
    // Not owned; nullptr restores the default.
    static void Set(TutorialGuidedDialogs* dialogs);
};
