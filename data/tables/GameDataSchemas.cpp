/*
 * Gathers the schema of every table class included here into one list, so code that handles tables
 * generically can walk them without knowing the row types. Each entry comes from the row class's
 * own static Schema(), the same object its table is built with. The first call to
 * GameDataSchemas() calls all of those accessors and stores their addresses; later calls return
 * the same vector.
 */
#include "data/tables/GameDataSchemas.h"

#include "data/tables/AddStateMasterData.h"
#include "data/tables/DropItemInfoMasterData.h"
#include "data/tables/DungeonClearTransactionData.h"
#include "data/tables/DungeonMasterData.h"
#include "data/tables/DungeonSubMasterData.h"
#include "data/tables/EquipItemCompositionMasterData.h"
#include "data/tables/EquipItemFixedMaterialMasterData.h"
#include "data/tables/EquipItemMasterData.h"
#include "data/tables/EquipItemSubSpecMasterData.h"
#include "data/tables/EquipItemTransactionData.h"
#include "data/tables/ExpandableItemMasterData.h"
#include "data/tables/ExpandableItemTransactionData.h"
#include "data/tables/GameTransactionData.h"
#include "data/tables/ItemChipMasterData.h"
#include "data/tables/ItemChipTransactionData.h"
#include "data/tables/MaterialMasterData.h"
#include "data/tables/MemberMasterData.h"
#include "data/tables/MemberTransactionData.h"
#include "data/tables/MonsterMasterData.h"
#include "data/tables/NicknameMasterData.h"
#include "data/tables/NpcMasterData.h"
#include "data/tables/NpcTransactionData.h"
#include "data/tables/OptionMasterData.h"
#include "data/tables/PassiveSkillMasterData.h"
#include "data/tables/PassiveSkillTransactionData.h"
#include "data/tables/QuestClearTransactionData.h"
#include "data/tables/QuestFixedMasterData.h"
#include "data/tables/QuestMasterData.h"
#include "data/tables/QuestTransactionData.h"
#include "data/tables/ShopCoinMasterData.h"
#include "data/tables/SkillChipCustomizeMasterData.h"
#include "data/tables/SkillChipMasterData.h"
#include "data/tables/SkillChipTransactionData.h"
#include "data/tables/StatusKindMasterData.h"
#include "data/tables/TextMasterData.h"
#include "data/tables/TotalOptionTransactionData.h"

// Returns a reference to the shared list, typed by the common base because each TableSchema<T> is
// a different type. The pointers are non-owning: callers must not delete them.
const std::vector<const TableSchemaBase*>& GameDataSchemas() {
    // Built on first use rather than at start-up, which avoids depending on the initialisation
    // order of other source files. C++ runs this initialiser once even when several threads arrive
    // together. Entries are sorted by class name, master and transaction tables mixed, so position
    // says nothing about dependencies between tables. A new table needs both its include above and
    // a line here, or code walking the list will not see it.
    static const std::vector<const TableSchemaBase*> schemas{
        &AddStateMasterData::Schema(),
        &DropItemInfoMasterData::Schema(),
        &DungeonClearTransactionData::Schema(),
        &DungeonMasterData::Schema(),
        &DungeonSubMasterData::Schema(),
        &EquipItemCompositionMasterData::Schema(),
        &EquipItemFixedMaterialMasterData::Schema(),
        &EquipItemMasterData::Schema(),
        &EquipItemSubSpecMasterData::Schema(),
        &EquipItemTransactionData::Schema(),
        &ExpandableItemMasterData::Schema(),
        &ExpandableItemTransactionData::Schema(),
        &GameTransactionData::Schema(),
        &ItemChipMasterData::Schema(),
        &ItemChipTransactionData::Schema(),
        &MaterialMasterData::Schema(),
        &MemberMasterData::Schema(),
        &MemberTransactionData::Schema(),
        &MonsterMasterData::Schema(),
        &NicknameMasterData::Schema(),
        &NpcMasterData::Schema(),
        &NpcTransactionData::Schema(),
        &OptionMasterData::Schema(),
        &PassiveSkillMasterData::Schema(),
        &PassiveSkillTransactionData::Schema(),
        &QuestClearTransactionData::Schema(),
        &QuestFixedMasterData::Schema(),
        &QuestMasterData::Schema(),
        &QuestTransactionData::Schema(),
        &ShopCoinMasterData::Schema(),
        &SkillChipCustomizeMasterData::Schema(),
        &SkillChipMasterData::Schema(),
        &SkillChipTransactionData::Schema(),
        &StatusKindMasterData::Schema(),
        &TextMasterData::Schema(),
        &TotalOptionTransactionData::Schema(),
    };
    // Handing out a reference is fine after return because the vector has static storage duration.
    return schemas;
}
