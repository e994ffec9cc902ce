/*
 * Collects the title and the adapter for an equipment list dialog. The adapter must be set before
 * Show, since the dialog's Init calls it without a null check.
 */
#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class EquipListDialogController;

// Shows the equipment list from "Prefabs/EquipListDialog" over the adapter's tab 0.
class EquipListDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }
    EquipListDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
