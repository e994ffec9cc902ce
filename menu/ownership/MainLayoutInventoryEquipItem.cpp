/*
 * Passes an item's name and seven text lines to one bound layout; when that layout is null,
 * InitLayout and SetView do nothing.
 */
#include "menu/ownership/MainLayoutInventoryEquipItem.h"

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(MainLayoutInventoryEquipItem);

void MainLayoutInventoryEquipItem::Bind(engine::Binder& binder) {
    binder.Ref("mainSpecLayout", mMainSpecLayout);
}

void MainLayoutInventoryEquipItem::InitLayout() {
    if (mMainSpecLayout != nullptr) mMainSpecLayout->InitLayout();
}

void MainLayoutInventoryEquipItem::SetView(BaseData& data) {
    if (mMainSpecLayout == nullptr) return;
    mMainSpecLayout->SetLabel(data.ItemName());
    // The list has a fixed length and order, whatever the texts hold: Option1 is at index 3 even
    // if the specs before it are empty.
    mMainSpecLayout->SetView(std::vector<std::string>{data.Description(), data.MainSpec(), data.SubSpec(),
                                                      data.Option1(), data.Option2(), data.Option3(),
                                                      data.Option4()});
}
