#pragma once

#include <memory>
#include <string>

#include "menu/layouts/MenuDialogKind.h"

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class LevelUpDialogController;

// Shows the level-up dialog from "Prefabs/LevelUpDialog" for one kind of item; the adapter carries
// the kind's level-up rule (set it with SetIGetInfoAboutPowerUp before Show).
class LevelUpDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetKind(MenuDialogKind kind) { mTableViewKind = kind; }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }

    LevelUpDialogController& Show(engine::GameObject& parent) const;
    // Hands the settings to a placed dialog: the ordinary one, or the tutorial's guided variant.
    void Configure(LevelUpDialogController& controller) const;

    // The template carries the guided tutorial variant beside the ordinary controller.
    static constexpr const char* TEMPLATE = "Prefabs/LevelUpDialog";
    static constexpr const char* CONTROLLER = "LevelUpDialogController";
    static constexpr const char* GUIDED_CONTROLLER = "TutorialLevelUpDialogController";

private:
    std::string mTitle;
    MenuDialogKind mTableViewKind = MenuDialogKind::EQUIP;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
