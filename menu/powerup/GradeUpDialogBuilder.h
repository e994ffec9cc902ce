#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}
class BaseDataAdapter;
class GradeUpDialogController;

// Shows the grade-up dialog from "Prefabs/GradeUpDialog" over a plain equipment, skill-chip or
// member adapter (no power-up rule).
class GradeUpDialogBuilder {
public:
    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }

    GradeUpDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
};
