#pragma once

#include <functional>
#include <string>

// A row of the text list.
struct SimpleItemTableData {
    int mItemId = 0;
    std::string mItemName;
    std::function<void()> mClickEvent;
};
