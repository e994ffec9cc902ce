/*
 * Requires a stock record with its master at construction, because the getters in the class
 * dereference both without checking again.
 */
#include "model/items/OtherItemData.h"

#include "engine/core/GameError.h"
#include "foundation/Define.h"

OtherItemData::OtherItemData(BaseDataAdapter* adapter, std::shared_ptr<ExpandableItemTransactionData> data)
    : BaseData(adapter), mTransactioData(std::move(data)) {
    if (mTransactioData == nullptr || !mTransactioData->masterData) {
        throw engine::ArgumentError("OtherItemData: a stock record with its master is needed");
    }
}

int OtherItemData::GetSlotId() const { return Define::NO_SLOT; }
