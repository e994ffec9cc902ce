#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"
#include "ui/RadioGroupController.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class SubLayoutNeedMaterials;
class ToggleButtonController;

// Rerolls one of a piece of equipment's three random options for one option-change item: either
// a whole new option drawn by weight, or only the value of the option it has. Each option can be
// locked against change. The spent item and the new option are written in one transaction.
// Template references: those of AbstractPowerUpMenuDialogController, optionChangePanel,
// lockButtonObjList (three buttons with a ToggleButtonController), radioGroupController,
// optionTextList (three texts), layoutNeedMaterials, positiveButton1 (whole option),
// positiveButton2 (value only).
class OptionChangeDialogController : public AbstractPowerUpMenuDialogController,
                                     public OnChangedRadioGroupListener {
public:
    static constexpr int OPTION_NUM = 3;
    static constexpr int NEED_MATERIAL_NUM = 1;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override;
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    // The option-change item's stock.
    int64_t GetNeedItemNum() override;
    void OnChangedRadioGroup(int index) override;

    void SetInteractablePositiveButtons(int choice, const std::array<bool, OPTION_NUM>& isLocks,
                                        const std::array<bool, OPTION_NUM>& isExists);
    void OnClickOptionLockButton(int index);
    void OnClickChangeOptionButton();
    void OnClickOnlyValueButton();
    // Spends one option-change item and sets the chosen option of the selected item.
    void OptionChange(int optionId, int optionValue);

    int GetChoice() const;
    // The confirmation of a value-only change of option `choice` (0 to 2) holding `optionId`.
    static std::string OnlyValueMessage(int choice, int optionId);

private:
    static std::array<bool, OPTION_NUM> LockStates(const BaseData& item);
    static std::array<int, OPTION_NUM> OptionIds(const BaseData& item);

    engine::GameObject* mOptionChangePanel = nullptr;
    std::vector<engine::Button*> mLockButtonObjList;
    std::vector<ToggleButtonController*> mLockButtonControllerList;
    RadioGroupController* mRadioGroupController = nullptr;
    std::vector<engine::Text*> mOptionTextList;
    SubLayoutNeedMaterials* mLayoutNeedMaterials = nullptr;
    engine::Button* mPositiveButton1 = nullptr;
    engine::Button* mPositiveButton2 = nullptr;
};
