#pragma once

class BaseData;

// The detail view beside an item table.
class IViewLayoutController {
public:
    virtual ~IViewLayoutController() = default;
    // Shows no item.
    virtual void InitLayout() = 0;
    virtual void SetView(BaseData& data) = 0;
};
