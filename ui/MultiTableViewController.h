#pragma once

#include "ui/MultiItemTableData.h"
#include "ui/TableViewController.h"

// A one-column list of 120-unit item rows; the bar shows from 11 rows on.
class MultiTableViewController : public TableViewController<MultiItemTableData> {
public:
    static constexpr float CELL_HEIGHT = 120.0f;

    float CellHeightAtIndex(int) const override { return CELL_HEIGHT; }
    TableInset GetScrollContentPadding() const override { return {}; }
    TableInset GetVisibleRectPadding() const override { return {0, 0, 80, 80}; }
    float GetSpacingHeight() const override { return 0.0f; }
    int GetThresholdItemNumForScrollBarDisable() const override { return 10; }
    int GetCoulumnNum() const override { return 1; }
    int GetCellAnchoredPosX(int) const override { return 0; }
};

// A two-column grid of item tiles (icon and name), columns at x 0 and 320; the bar shows from
// 61 tiles on.
class GridlikeTableViewController : public TableViewController<MultiItemTableData> {
public:
    static constexpr float CELL_HEIGHT = 120.0f;
    static constexpr int COLUMN_WIDTH = 320;

    float CellHeightAtIndex(int) const override { return CELL_HEIGHT; }
    TableInset GetScrollContentPadding() const override { return {}; }
    TableInset GetVisibleRectPadding() const override { return {0, 0, 40, 40}; }
    float GetSpacingHeight() const override { return 0.0f; }
    int GetThresholdItemNumForScrollBarDisable() const override { return 60; }
    int GetCoulumnNum() const override { return 2; }
    int GetCellAnchoredPosX(int column) const override { return column * COLUMN_WIDTH; }
};
