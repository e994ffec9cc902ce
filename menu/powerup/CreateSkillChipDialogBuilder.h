#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class CreateSkillChipDialogController;

// Shows the skill-chip creation dialog from "Prefabs/CreateSkillChipDialog" over a skill-chip
// master adapter carrying the creation rule.
class CreateSkillChipDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }

    CreateSkillChipDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
