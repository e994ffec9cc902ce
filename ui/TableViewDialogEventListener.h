#pragma once

// Hears the row the player tapped in a list-choice dialog (0 for the first text).
class TableViewDialogEventListener {
public:
    virtual ~TableViewDialogEventListener() = default;
    virtual void OnClickTableViewItem(int index) = 0;
};
