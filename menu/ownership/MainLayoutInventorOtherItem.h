#pragma once

#include "engine/core/Component.h"
#include "menu/layouts/IViewLayoutController.h"

class SubLayoutLabelAndSpec;

// Detail view of the inventory's other-item page: the name over the description and the owned
// count.
// Template references: mainSpecLayout (SubLayoutLabelAndSpec).
class MainLayoutInventorOtherItem : public engine::Component, public IViewLayoutController {
public:
    void Bind(engine::Binder& binder) override;

    void InitLayout() override;
    void SetView(BaseData& data) override;

private:
    SubLayoutLabelAndSpec* mMainSpecLayout = nullptr;
};
