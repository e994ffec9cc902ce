/*
 * Fills a grid tile from a row and keeps the row's click action for OnClickInvoke. The icon's id
 * and kind are remembered, so a reused tile looks up a new picture only when one of them changes.
 */
#include "ui/GridlikeTableViewCell.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"
#include "ui/MultiItemTableViewCell.h"
#include "ui/UiWidgetWrites.h"

ENGINE_REGISTER_COMPONENT(GridlikeTableViewCell);

void GridlikeTableViewCell::Bind(engine::Binder& binder) {
    TableViewCell::Bind(binder);
    binder.Ref("highlight", mHighlight);
    binder.Ref("image", mImage);
    binder.Ref("name", mName);
}

void GridlikeTableViewCell::UpdateContent(const MultiItemTableData& row) {
    UiWidgetWrites::SetShown(mHighlight, row.mHighlight);
    if (row.mIconId != mIconId || row.mKind != mIconKind) {
        // Thrown before the remembered id and kind change, so they still match the picture on the
        // tile.
        if (row.mKind == MultiItemKind::COIN_SHOP)
            throw engine::GameError("a grid tile has no coin-shop icon");
        mIconId = row.mIconId;
        mIconKind = row.mKind;
        mImage->SetSprite(MultiItemTableViewCell::GetIcon(row.mKind, row.mIconId));
    }
    UiWidgetWrites::SetText(mName, row.mItemName);
    mClickEvent = row.mClickEvent;
}

void GridlikeTableViewCell::OnClickInvoke() {
    // A row may have no action, and calling an empty std::function would throw.
    if (mClickEvent) mClickEvent();
}
