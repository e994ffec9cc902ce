/*
 * Wraps master entries of one kind in new rows, so creatable chips use the same item class as
 * owned ones.
 */
#include "model/items/SkillChipMasterDataAdapter.h"

#include "data/MyDatabase.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "engine/core/GameError.h"
#include "foundation/Define.h"
#include "model/items/SkillChipData.h"

std::vector<std::unique_ptr<BaseData>> SkillChipMasterDataAdapter::GetItemDataList(int kind) {
    SkillChipMasterTable* table = &MyDatabase::Require<SkillChipMasterTable>();
    std::vector<std::unique_ptr<BaseData>> list;
    for (SkillChipMasterData& master : table->SelectFromItemKind(kind + 1)) {
        if (IsExclusion(master.id)) {
            continue;
        }
        SkillChipTransactionData row;
        row.chipId = master.id;
        // Keeps the inherited ChangeNotice silent for a chip that nobody carries yet.
        row.slotId = Define::NO_SLOT;
        // Moved last, because the id above is still read from master.
        row.masterData = std::move(master);
        list.push_back(std::make_unique<SkillChipData>(this, std::move(row)));
    }
    return list;
}
