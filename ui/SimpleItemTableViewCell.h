/*
 * Declares the cell that shows one text and keeps a copy of its row's click action between
 * rebinds.
 */
#pragma once

#include <functional>

#include "ui/SimpleItemTableData.h"
#include "ui/TableViewCell.h"

namespace engine {
class Text;
}

// A text row. Template reference: itemNameLabel.
class SimpleItemTableViewCell : public TableViewCell<SimpleItemTableData> {
public:
    void Bind(engine::Binder& binder) override;
    void UpdateContent(const SimpleItemTableData& itemData) override;
    void OnClickInvoke() override;

private:
    // While this is null, UpdateContent skips the text but still takes the action.
    engine::Text* mItemNameLabel = nullptr;
    std::function<void()> mClickEvent;
};
