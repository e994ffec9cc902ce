#pragma once

class BaseData;

// What a tabbed item layout tells its dialog.
class TabTableAndViewLayoutEventListener {
public:
    virtual ~TabTableAndViewLayoutEventListener() = default;
    // An item is now shown in the detail view.
    virtual void OnSetView(BaseData& data) = 0;
    // The detail view was reset and nothing is selected.
    virtual void OnInitAllView() = 0;
};
