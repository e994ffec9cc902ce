#pragma once

#include <array>
#include <cstdint>

#include "data/tables/player/FooterMaterialHolder.h"
#include "engine/core/Ref.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Binder;
class Button;
} // namespace engine
class EffectableNumText;
class OnClickFooterButtonListener;

// The bar at the bottom of the play scenes: the six element-material counters, kept current from
// the material holder, and the six footer buttons.
// Template references: material0 .. material5 (counters in element order fire, water, wind,
// earth, thunder, plant), buttonStage (with a child "Image" for its icon), buttonStatus,
// buttonTalnet, buttonItem, buttonSlot, buttonAllSell.
class FooterPanel : public BaseBehaviour, public FooterMaterialHolderListener {
public:
    static constexpr int MATERIAL_NUM = FooterMaterialHolder::MATERIAL_NUM;
    // Counts beyond this are shown as this (nine digits fit the counter).
    static constexpr int64_t SHOWABLE_MAX_NUM = 999999999;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void OnDestroy() override;
    // The panel's own start, run once (see HeaderPanel::StartPanel).
    void StartPanel();

    void SetMaterial(int itemId, int64_t value);
    void SetFooterMaterials(const std::array<int64_t, MATERIAL_NUM>& materials);
    void OnChangedFooterMaterial(int itemId, int64_t material) override;
    void SetEnableMaterialNumToastEffect(bool enable);
    void ChangeViewStageButton(bool isMenu);
    void SetOnClickFooterButtonListener(OnClickFooterButtonListener* listener);

    void OnClickStageButton();
    void OnClickStatusButton();
    void OnClickTalnetButton();
    void OnClickItemButton();
    void OnClickSlotButton();
    void OnClickAllSellButton();

    EffectableNumText* GetMaterialText(int index) const { return mTextMaterialList[index]; }

private:
    std::array<EffectableNumText*, MATERIAL_NUM> mTextMaterialList{};
    engine::Button* mButtonStage = nullptr;
    engine::Button* mButtonStatus = nullptr;
    engine::Button* mButtonTalnet = nullptr;
    engine::Button* mButtonItem = nullptr;
    engine::Button* mButtonSlot = nullptr;
    engine::Button* mButtonAllSell = nullptr;
    engine::Ref<OnClickFooterButtonListener> mOnClickFooterButtonListener;
    bool mIsPanelStarted = false;
    bool mIsRegistered = false;
};
