/*
 * Supplies the fixed layout numbers from which the base table computes content size, cell
 * positions and scroll bar visibility.
 */
#pragma once

#include "ui/SimpleItemTableData.h"
#include "ui/TableViewController.h"

// A one-column list of 120-unit text rows; the bar shows from 16 rows on.
class SimpleItemTableViewController : public TableViewController<SimpleItemTableData> {
public:
    static constexpr float CELL_HEIGHT = 120.0f;

    float CellHeightAtIndex(int) const override { return CELL_HEIGHT; }
    TableInset GetScrollContentPadding() const override { return {}; }
    // Order is left, right, top, bottom: cells cover 80 units beyond the view above and below, so
    // rows exist before they scroll in.
    TableInset GetVisibleRectPadding() const override { return {0, 0, 80, 80}; }
    float GetSpacingHeight() const override { return 0.0f; }
    int GetThresholdItemNumForScrollBarDisable() const override { return 15; }
    int GetCoulumnNum() const override { return 1; }
    int GetCellAnchoredPosX(int) const override { return 0; }
};
