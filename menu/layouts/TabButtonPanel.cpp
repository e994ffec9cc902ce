/*
 * Switches the highlight objects of a tab row so that one button at most is marked, going through
 * the whole row on each call so that the previous mark goes out.
 */
#include "menu/layouts/TabButtonPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"

ENGINE_REGISTER_COMPONENT(TabButtonPanel);

void TabButtonPanel::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.RefList("highlightList", mHighlightList);
}

void TabButtonPanel::SetHighlight(int index) {
    for (std::size_t i = 0; i < mHighlightList.size(); ++i) {
        mHighlightList[i]->SetActive(static_cast<int>(i) == index);
    }
}
