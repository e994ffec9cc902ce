#include "data/tables/master/GameDataSchemas.h"

#include "data/tables/master/AddStateMasterData.h"
#include "data/tables/master/DropItemInfoMasterData.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/master/DungeonMasterData.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/EquipItemCompositionMasterData.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/master/EquipItemSubSpecMasterData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/master/ItemChipMasterData.h"
#include "data/tables/player/ItemChipTransactionData.h"
#include "data/tables/master/MaterialMasterData.h"
#include "data/tables/master/MemberMasterData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/master/MonsterMasterData.h"
#include "data/tables/master/NicknameMasterData.h"
#include "data/tables/master/NpcMasterData.h"
#include "data/tables/player/NpcTransactionData.h"
#include "data/tables/master/OptionMasterData.h"
#include "data/tables/master/PassiveSkillMasterData.h"
#include "data/tables/player/PassiveSkillTransactionData.h"
#include "data/tables/player/QuestClearTransactionData.h"
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "data/tables/master/ShopCoinMasterData.h"
#include "data/tables/master/SkillChipCustomizeMasterData.h"
#include "data/tables/master/SkillChipMasterData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "data/tables/master/TextMasterData.h"
#include "data/tables/player/TotalOptionTransactionData.h"

const std::vector<const TableSchemaBase*>& GameDataSchemas() {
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
    return schemas;
}
