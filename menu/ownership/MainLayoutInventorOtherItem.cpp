/*
 * Shows an item's name as the label and two text lines below it through one bound layout; when
 * that layout is null, InitLayout and SetView do nothing.
 */
#include "menu/ownership/MainLayoutInventorOtherItem.h"

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(MainLayoutInventorOtherItem);

void MainLayoutInventorOtherItem::Bind(engine::Binder& binder) {
    binder.Ref("mainSpecLayout", mMainSpecLayout);
}

void MainLayoutInventorOtherItem::InitLayout() {
    if (mMainSpecLayout != nullptr) mMainSpecLayout->InitLayout();
}

void MainLayoutInventorOtherItem::SetView(BaseData& data) {
    if (mMainSpecLayout == nullptr) return;
    mMainSpecLayout->SetLabel(data.ItemName());
    // The second line joins the translated label and the count, so "Owned" and 12 would read
    // "Owned 12".
    mMainSpecLayout->SetView(std::vector<std::string>{
        data.Description(),
        StringFormat("{0} {1}", TextManager::Get(TextManager::KEY::LABEL_HAVE_NUM), data.HaveNum())});
}
