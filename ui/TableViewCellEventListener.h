#pragma once

#include <functional>

// What a cell tells its table: a press that may become a click, and the release of that press.
class TableViewCellEventListener {
public:
    virtual ~TableViewCellEventListener() = default;
    virtual void OnClickReserve(std::function<void()> clickEvent) = 0;
    virtual void OnClickInquiry() = 0;
};
