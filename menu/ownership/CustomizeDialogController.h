#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"
#include "model/items/BaseData.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class EquipCustomizeChangeButton;
class SubLayoutNeedMaterials;
class ToggleButtonController;

// Rerolls the customization of owned equipment (its material or its nickname, switched by a
// button) or of skill chips, one special item per reroll. Each customization has its own lock.
// The spent item and the new customization are written in one transaction.
// Template references: those of AbstractPowerUpMenuDialogController, customLockButton (a button
// with a ToggleButtonController), changeButton (a button with an EquipCustomizeChangeButton),
// customizeLabel, customizeSpec, needMaterialIcon, needMaterialText, positiveButton,
// layoutNeedMaterials.
class CustomizeDialogController : public AbstractPowerUpMenuDialogController {
public:
    static constexpr int NEED_MATERIAL_NUM = 1;

    // What differs between equipment and skill chips.
    class CustomizeDialogInterface {
    public:
        static constexpr const char* SPEC_FORMAT = "{0} <color=#fff>『{1}』</color>";

        virtual ~CustomizeDialogInterface() = default;
        virtual void Start(CustomizeDialogController& c) = 0;
        void OnClickCustomLockButton(CustomizeDialogController& c);
        virtual void OnClickHelpButton(CustomizeDialogController& c) = 0;
        void OnInitAllView(CustomizeDialogController& c);
        void OnSetView(CustomizeDialogController& c, BaseData& item);
        void OnClickPowerUpButton(CustomizeDialogController& c);
        virtual std::string GetCustomizeLabelText() const = 0;
        int64_t GetNeedItemNum() const { return BaseData::GetStockNum(NeedItemId()); }

    protected:
        // The current customization: its special item, lock bit, [name, effect], draw and index.
        virtual int NeedItemId() const = 0;
        virtual int LockBit() const = 0;
        virtual std::optional<BaseData::TextPair> Current(const BaseData& item) const = 0;
        virtual int DrawId() const = 0;
        virtual int CustomizeIndex() const = 0;
        // The special item's icon and counter.
        void ShowNeedItem(CustomizeDialogController& c) const;
    };

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override;
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    int64_t GetNeedItemNum() override;

    void OnClickCustomLockButton();
    void OnClickPowerUpButton();

    CustomizeDialogInterface& GetState() { return *mState; }
    EquipCustomizeChangeButton* GetChangeButton() const { return mChangeButtonController; }

private:
    friend class EquipItemCustomize;
    friend class SkillCustomize;

    engine::Button* mCustomLockButton = nullptr;
    ToggleButtonController* mCustomLockButtonController = nullptr;
    engine::Button* mChangeButton = nullptr;
    EquipCustomizeChangeButton* mChangeButtonController = nullptr;
    engine::Text* mCustomizeLabel = nullptr;
    engine::Text* mCustomizeSpec = nullptr;
    engine::Image* mNeedMaterialIcon = nullptr;
    engine::Text* mNeedMaterialText = nullptr;
    engine::Button* mPositiveButton = nullptr;
    SubLayoutNeedMaterials* mLayoutNeedMaterials = nullptr;
    std::unique_ptr<CustomizeDialogInterface> mState;
};

// Equipment: the material (item 7) or the nickname (item 8), the material first.
class EquipItemCustomize : public CustomizeDialogController::CustomizeDialogInterface {
public:
    void Start(CustomizeDialogController& c) override;
    void OnClickHelpButton(CustomizeDialogController& c) override;
    std::string GetCustomizeLabelText() const override;
    void OnClickChangeButton(CustomizeDialogController& c, bool isMaterial);
    bool IsMaterial() const { return mIsMaterial; }

protected:
    int NeedItemId() const override;
    int LockBit() const override;
    std::optional<BaseData::TextPair> Current(const BaseData& item) const override;
    int DrawId() const override;
    int CustomizeIndex() const override { return mIsMaterial ? 0 : 1; }

private:
    bool mIsMaterial = true;
};

// Skill chips: their one customization (item 10).
class SkillCustomize : public CustomizeDialogController::CustomizeDialogInterface {
public:
    void Start(CustomizeDialogController& c) override;
    void OnClickHelpButton(CustomizeDialogController& c) override;
    std::string GetCustomizeLabelText() const override;

protected:
    int NeedItemId() const override;
    int LockBit() const override;
    std::optional<BaseData::TextPair> Current(const BaseData& item) const override;
    int DrawId() const override;
    int CustomizeIndex() const override { return 0; }
};
