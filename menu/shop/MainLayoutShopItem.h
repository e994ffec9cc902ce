#pragma once

#include "engine/core/Component.h"
#include "menu/layouts/IViewLayoutController.h"

namespace engine {
class Binder;
}
class SubLayoutLabelAndSpec;

// Detail view of the coin shop: the entry's name, then its description and the owned count.
// Template references: mainSpecLayout (SubLayoutLabelAndSpec).
class MainLayoutShopItem : public engine::Component, public IViewLayoutController {
public:
    void Bind(engine::Binder& binder) override;

    void InitLayout() override;
    void SetView(BaseData& data) override;

private:
    SubLayoutLabelAndSpec* mMainSpecLayout = nullptr;
};
