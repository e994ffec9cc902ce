#pragma once

#include "ui/MultiItemTableData.h"

// What an item dialog lists; the values are those of the item rows' kinds, so a dialog's kind is
// written into its rows unchanged.
using MenuDialogKind = MultiItemKind;
