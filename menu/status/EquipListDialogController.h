#pragma once

#include <memory>
#include <vector>

#include "ui/AlertDialogController.h"

namespace engine {
class Button;
}
class BaseData;
class BaseDataAdapter;

// The six worn places, one row per equipment kind in kind order, with a share button.
// Template references: those of AlertDialogController, itemPanelObjList (six objects with an
// EquipListItemLayout), shareButton, negativeButton.
class EquipListDialogController : public AlertDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;
    // Row i shows entry i of the adapter's tab 0 (an empty place where the entry is none).
    void Init(std::shared_ptr<BaseDataAdapter> adapter);

    const std::vector<engine::GameObject*>& GetItemPanelObjList() const { return mItemPanelObjList; }

private:
    std::vector<engine::GameObject*> mItemPanelObjList;
    engine::Button* mShareButton = nullptr;
    engine::Button* mNegativeButton = nullptr;
    std::shared_ptr<BaseDataAdapter> mAdapter;
    std::vector<std::unique_ptr<BaseData>> mList;
};
