/*
 * Reports the no-slot value, so a placeholder does not count as worn.
 */
#include "model/items/EmptyData.h"

#include "foundation/Define.h"

int EmptyData::GetSlotId() const { return Define::NO_SLOT; }
