#pragma once

#include <cstdint>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class MainLayoutCreateItemChip;
class SubLayoutNeedMaterials;

// Item chips: an uncreated chip is created (released) for element materials and the creation
// item once its premise chips have their levels; a created chip levels up one, ten or a hundred
// steps like equipment. Creation is certain. Runs take one step per frame under a no-touch
// panel and write the spent stock and the chip once at the end, in one database transaction.
// Template references: those of AbstractPowerUpMenuDialogController, noTouchPanel, buttonPanel1,
// buttonPanel2, positiveButton1, positiveButton2, tenButton, hundredButton, negativeButton2,
// positiveButtonMiniText, levelUpLayout, createLayout, layoutNeedMaterials1, layoutNeedMaterials2.
class CreateItemChipDialogController : public AbstractPowerUpMenuDialogController {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override;
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // The creation item's stock.
    int64_t GetNeedItemNum() override;

    // The level-up panel and view for a created chip (and with nothing selected), the create
    // ones for an uncreated chip.
    void SwitchLayout(bool isLevelUp);
    // "---" for a percent of 0 or below.
    void SetPositiveButtonMiniText(float percent);

    void OnClickCreateButton();
    void OnClickPowerUpButton();
    void OnClickTenButton();
    void OnClickHundredButton();

    bool IsProcessing() const { return mIsProcessing; }
    bool IsLevelUpMode() const;

private:
    void StartRun(int stepNum);
    void EndRun();

    engine::GameObject* mNoTouchPanel = nullptr;
    engine::GameObject* mButtonPanel1 = nullptr;
    engine::GameObject* mButtonPanel2 = nullptr;
    engine::Button* mPositiveButton1 = nullptr;
    engine::Button* mPositiveButton2 = nullptr;
    engine::Button* mTenButton = nullptr;
    engine::Button* mHundredButton = nullptr;
    engine::Button* mNegativeButton2 = nullptr;
    engine::Text* mPositiveButtonMiniText = nullptr;
    MainLayoutCreateItemChip* mLevelUpLayout = nullptr;
    MainLayoutCreateItemChip* mCreateLayout = nullptr;
    SubLayoutNeedMaterials* mLayoutNeedMaterials1 = nullptr;
    SubLayoutNeedMaterials* mLayoutNeedMaterials2 = nullptr;
    bool mIsProcessing = false;
};
