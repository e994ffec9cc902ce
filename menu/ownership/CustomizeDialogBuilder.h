#pragma once

#include <memory>
#include <string>

#include "menu/layouts/MenuDialogKind.h"

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class CustomizeDialogController;

// Shows the customize dialog from "Prefabs/CustomizeDialog"; the kind picks equipment or skill
// chips.
class CustomizeDialogBuilder {
public:
    // The equipment and skill-chip sub-menus': their titles, kinds and adapters.
    static CustomizeDialogBuilder ForEquipment();
    static CustomizeDialogBuilder ForSkillChip();

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetKind(MenuDialogKind kind) { mTableViewKind = kind; }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }

    CustomizeDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    MenuDialogKind mTableViewKind = MenuDialogKind::EQUIP;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
