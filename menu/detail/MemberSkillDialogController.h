#pragma once

#include <string>

#include "ui/AlertDialogController.h"

namespace engine {
class Button;
class Image;
} // namespace engine
class SubLayoutLabelAndSpec;

// The skill a member brings: its icon, its name, its main spec and its cool time.
// Template references: those of AlertDialogController, icon, specs (a SubLayoutLabelAndSpec),
// negativeButton.
class MemberSkillDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 352;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    int GetMinHeight() const override { return MIN_HEIGHT; }
    void SetData(int iconId, const std::string& skillName, const std::string& mainSpec,
                 const std::string& coolTime);

private:
    engine::Image* mIcon = nullptr;
    SubLayoutLabelAndSpec* mSpecs = nullptr;
    engine::Button* mNegativeButton = nullptr;
};
