#pragma once

class BaseData;

// Hears the item pickers of the grade-up dialog.
class OnSelectedItemListener {
public:
    virtual ~OnSelectedItemListener() = default;
    // The picker chose `data`; it belongs to the picker's list and lives only during the call.
    virtual void OnSelectedItem(BaseData& data) = 0;
    // The picker was closed without a choice (its lock toggle may have changed lock flags).
    virtual void OnCanceled() = 0;
};
