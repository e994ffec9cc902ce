#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class SlotSetDialogController;
class SlotSetDialogEventListener;

// Shows the skill-chip and item-chip slot dialog from "Prefabs/SlotSetDialog". The play scenes
// pass a skill-chip adapter, an adapter of the created item chips only, and themselves as listener.
class SlotSetDialogBuilder {
public:
    static constexpr const char* TEMPLATE = "Prefabs/SlotSetDialog";

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> skillChipAdapter,
                        std::shared_ptr<BaseDataAdapter> itemChipAdapter) {
        mSkillChipDataAdapter = std::move(skillChipAdapter);
        mItemChipDataAdapter = std::move(itemChipAdapter);
    }
    // Not owned.
    void SetListener(SlotSetDialogEventListener* listener) { mListener = listener; }

    SlotSetDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::shared_ptr<BaseDataAdapter> mSkillChipDataAdapter;
    std::shared_ptr<BaseDataAdapter> mItemChipDataAdapter;
    SlotSetDialogEventListener* mListener = nullptr;
};
