#pragma once

#include "engine/core/Component.h"
#include "menu/layouts/IViewLayoutController.h"

class SubLayoutLabelAndSpec;

// Detail view of the inventory's equipment, skill-chip and member pages: the name over the
// description, main and sub spec and the four option lines.
// Template references: mainSpecLayout (SubLayoutLabelAndSpec).
class MainLayoutInventoryEquipItem : public engine::Component, public IViewLayoutController {
public:
    void Bind(engine::Binder& binder) override;

    void InitLayout() override;
    void SetView(BaseData& data) override;

private:
    SubLayoutLabelAndSpec* mMainSpecLayout = nullptr;
};
