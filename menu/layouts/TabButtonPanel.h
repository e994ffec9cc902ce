#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Binder;
class GameObject;
} // namespace engine

// The highlights of one row of tab buttons, one per button in button order.
// Template references: highlightList.
class TabButtonPanel : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    // Highlight i shows exactly when i is `index`; an index outside the row shows none.
    void SetHighlight(int index);
    const std::vector<engine::GameObject*>& GetHighlightList() const { return mHighlightList; }

private:
    std::vector<engine::GameObject*> mHighlightList;
};
