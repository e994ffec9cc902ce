#pragma once

#include <optional>

#include "data/tables/player/ItemChipTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"

// What the slot-set dialogs ask and tell the play scene that opened them: whether a slot may
// change now, and which chip went into a numbered slot (none: the slot was emptied).
class SlotSetDialogEventListener {
public:
    virtual ~SlotSetDialogEventListener() = default;
    virtual bool IsChangeableSlot(int kind, int index) = 0;
    virtual void OnSkillChanged(int index, const std::optional<SkillChipTransactionData>& row) = 0;
    virtual void OnItemChanged(int index, const std::optional<ItemChipTransactionData>& row) = 0;
};
