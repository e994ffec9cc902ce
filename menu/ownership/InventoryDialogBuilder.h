#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class InventoryDialogController;

// Shows the inventory from "Prefabs/InventoryDialog": the equipment, skill-chip, member and
// other-item pages, each listing from its own adapter.
class InventoryDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> equip, std::shared_ptr<BaseDataAdapter> skillChip,
                        std::shared_ptr<BaseDataAdapter> member, std::shared_ptr<BaseDataAdapter> otherItem);
    // The four adapters in page order, as the footer hands them over.
    void SetDataAdapter(std::vector<std::unique_ptr<BaseDataAdapter>> adapters);

    InventoryDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::shared_ptr<BaseDataAdapter> mEquipItemDataAdapter;
    std::shared_ptr<BaseDataAdapter> mSkillChipDataAdapter;
    std::shared_ptr<BaseDataAdapter> mMemberDataAdapter;
    std::shared_ptr<BaseDataAdapter> mOtherItemDataAdapter;
};
