#pragma once

#include <functional>

#include "ui/MultiItemTableData.h"
#include "ui/TableViewCell.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// A grid tile: icon and name. Template references: highlight, image, name.
class GridlikeTableViewCell : public TableViewCell<MultiItemTableData> {
public:
    void Bind(engine::Binder& binder) override;
    void UpdateContent(const MultiItemTableData& row) override;
    void OnClickInvoke() override;

private:
    engine::Image* mHighlight = nullptr;
    engine::Image* mImage = nullptr;
    engine::Text* mName = nullptr;
    int mIconId = -1;
    MultiItemKind mIconKind = MultiItemKind::NOTHING;
    std::function<void()> mClickEvent;
};
