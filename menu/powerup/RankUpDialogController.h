#pragma once

#include <cstdint>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class SubLayoutNeedMaterials;

// Raises an equipment piece, a skill chip or a member one rarity rank; a failed attempt spends the
// materials and drops the rank to 0. The spent materials and the new rank are written together,
// in one database transaction, before the tap returns.
// Template references: those of AbstractPowerUpMenuDialogController, positiveButton, optionButton,
// positiveButtonMiniText, layoutNeedMaterials.
class RankUpDialogController : public AbstractPowerUpMenuDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override;
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // The rank-up item's stock.
    int64_t GetNeedItemNum() override;

    void SetPositiveButtonMiniText(float percent);
    void OnClickPowerUpButton();

private:
    engine::Button* mPositiveButton = nullptr;
    engine::Button* mOptionButton = nullptr;
    engine::Text* mPositiveButtonMiniText = nullptr;
    SubLayoutNeedMaterials* mLayoutNeedMaterials = nullptr;
};
