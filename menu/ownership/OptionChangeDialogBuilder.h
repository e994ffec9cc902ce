#pragma once

#include <memory>
#include <string>

#include "menu/layouts/MenuDialogKind.h"

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class OptionChangeDialogController;

// Shows the option change dialog from "Prefabs/OptionChangeDialog".
class OptionChangeDialogBuilder {
public:
    // The equipment sub-menu's: its title, the equipment kind and an equipment adapter carrying
    // the option-change rule (one option-change item, always successful).
    static OptionChangeDialogBuilder ForEquipment();

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetKind(MenuDialogKind kind) { mTableViewKind = kind; }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }

    OptionChangeDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    MenuDialogKind mTableViewKind = MenuDialogKind::EQUIP;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
