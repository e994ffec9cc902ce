/*
 * Fills a recycled row with its text and tap action, and runs that action once the table has
 * judged a press to be a click.
 */
#include "ui/SimpleItemTableViewCell.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(SimpleItemTableViewCell);

void SimpleItemTableViewCell::Bind(engine::Binder& binder) {
    TableViewCell::Bind(binder);
    binder.Ref("itemNameLabel", mItemNameLabel);
}

void SimpleItemTableViewCell::UpdateContent(const SimpleItemTableData& itemData) {
    if (mItemNameLabel != nullptr && mItemNameLabel->GetText() != itemData.mItemName) {
        mItemNameLabel->SetText(itemData.mItemName);
    }
    // Copied on every rebind, even when the text is unchanged, so a recycled cell drops its former
    // row's action.
    mClickEvent = itemData.mClickEvent;
}

void SimpleItemTableViewCell::OnClickInvoke() {
    if (mClickEvent) mClickEvent();
}
