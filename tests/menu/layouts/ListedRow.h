#pragma once

#include <cstddef>

#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/items/BaseData.h"

namespace menutest {

// Taps the first listed row whose thing `matches` accepts, as the row's own tap does; false when
// no row does.
template <class Matches>
bool ClickListedRow(TabTableAndViewLayout& layout, Matches matches) {
    const auto& items = layout.GetItemDataList();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (matches(*items[i])) {
            layout.OnClickTableViewItem(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

inline bool ClickListedItem(TabTableAndViewLayout& layout, int itemId) {
    return ClickListedRow(layout, [itemId](const BaseData& item) { return item.ItemId() == itemId; });
}

} // namespace menutest
