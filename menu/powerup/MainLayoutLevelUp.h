#pragma once

#include "engine/core/Component.h"
#include "menu/layouts/IViewLayoutController.h"

class SubLayoutLabelAndSpec;
class SubLayoutNeedMaterials;

// Detail view of the level-up dialog: the item's six spec lines, its power-up line after the next
// step and what that step costs. Each part may be absent.
// Template references: mainSpecLayout, nextLevelSpecLayout (SubLayoutLabelAndSpec),
// needMaterialsLayout (SubLayoutNeedMaterials).
class MainLayoutLevelUp : public engine::Component, public IViewLayoutController {
public:
    void Bind(engine::Binder& binder) override;

    void InitLayout() override;
    void SetView(BaseData& data) override;

private:
    SubLayoutLabelAndSpec* mMainSpecLayout = nullptr;
    SubLayoutLabelAndSpec* mNextLevelSpecLayout = nullptr;
    SubLayoutNeedMaterials* mNeedMaterialsLayout = nullptr;
};
