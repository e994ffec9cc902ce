#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class CreateItemChipDialogController;

// Shows the item-chip dialog from "Prefabs/CreateItemChipDialog" over an item-chip adapter
// carrying the item-chip rule (creation of an uncreated chip, level-up of a created one).
class CreateItemChipDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }

    CreateItemChipDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
