/*
 * Fills the shop's detail view by passing an item's texts to one label-and-spec layout; Bind has
 * to run first, since that pointer is null until then.
 */
#include "menu/shop/MainLayoutShopItem.h"

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(MainLayoutShopItem);

void MainLayoutShopItem::Bind(engine::Binder& binder) { binder.Ref("mainSpecLayout", mMainSpecLayout); }

void MainLayoutShopItem::InitLayout() { mMainSpecLayout->InitLayout(); }

void MainLayoutShopItem::SetView(BaseData& data) {
    mMainSpecLayout->SetLabel(data.ItemName());
    mMainSpecLayout->SetView(std::vector<std::string>{data.Description(), data.MainSpec()});
}
