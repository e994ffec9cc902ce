#pragma once

#include <cstdint>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

namespace engine {
class Button;
}
class SubLayoutNeedMaterials;

// Makes a new owned skill chip from a creatable master entry for element materials and the
// creation item. Creation is certain; the spent stock and the new chip's row are written in one
// database transaction.
// Template references: those of AbstractPowerUpMenuDialogController, positiveButton,
// layoutNeedMaterials.
class CreateSkillChipDialogController : public AbstractPowerUpMenuDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override;
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // The creation item's stock.
    int64_t GetNeedItemNum() override;

    void OnClickPowerUpButton();

private:
    engine::Button* mPositiveButton = nullptr;
    SubLayoutNeedMaterials* mLayoutNeedMaterials = nullptr;
};
