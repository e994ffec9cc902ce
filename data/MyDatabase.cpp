#include "data/MyDatabase.h"

#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/AddStateMasterTable.h"
#include "data/tables/master/DropItemInfoMasterTable.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/master/DungeonMasterTable.h"
#include "data/tables/master/DungeonSubMasterTable.h"
#include "data/tables/master/EquipItemCompositionMasterTable.h"
#include "data/tables/master/EquipItemFixedMaterialMasterTable.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/master/EquipItemSubSpecMasterTable.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/master/ExpandableItemMasterTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/master/ItemChipMasterTable.h"
#include "data/tables/player/ItemChipTransactionTable.h"
#include "data/tables/master/MaterialMasterTable.h"
#include "data/tables/master/MemberMasterTable.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "data/tables/master/NicknameMasterTable.h"
#include "data/tables/master/NpcMasterTable.h"
#include "data/tables/player/NpcTransactionTable.h"
#include "data/tables/master/OptionMasterTable.h"
#include "data/tables/master/PassiveSkillMasterTable.h"
#include "data/tables/player/PassiveSkillTransactionTable.h"
#include "data/tables/player/QuestClearTransactionTable.h"
#include "data/tables/master/QuestFixedMasterTable.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "data/tables/master/ShopCoinMasterTable.h"
#include "data/tables/master/SkillChipCustomizeMasterTable.h"
#include "data/tables/master/SkillChipMasterTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "data/tables/master/StatusKindMasterTable.h"
#include "data/tables/master/TextMasterTable.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "engine/platform/Paths.h"

MyDatabase& MyDatabase::Instance() {
    static MyDatabase sInstance;
    return sInstance;
}

MyDatabase::MyDatabase() = default;

MyDatabase::~MyDatabase() = default;

std::string MyDatabase::GetDbFilePath() { return (engine::Paths::PersistentDataPath() / DB_NAME).string(); }

std::string MyDatabase::GetBackupDbFilePath() {
    return (engine::Paths::PersistentDataPath() / BACKUP_DB_NAME).string();
}

void MyDatabase::OpenTables(std::unique_ptr<SqliteDatabase> db) {
    CloseTables();
    mDb = std::move(db);
    mAddStateMasterTable = std::make_unique<AddStateMasterTable>(*mDb);
    mDropItemInfoMasterTable = std::make_unique<DropItemInfoMasterTable>(*mDb);
    mDungeonClearTransactionTable = std::make_unique<DungeonClearTransactionTable>(*mDb);
    mDungeonMasterTable = std::make_unique<DungeonMasterTable>(*mDb);
    mDungeonSubMasterTable = std::make_unique<DungeonSubMasterTable>(*mDb);
    mEquipItemCompositionMasterTable = std::make_unique<EquipItemCompositionMasterTable>(*mDb);
    mEquipItemFixedMaterialMasterTable = std::make_unique<EquipItemFixedMaterialMasterTable>(*mDb);
    mEquipItemMasterTable = std::make_unique<EquipItemMasterTable>(*mDb);
    mEquipItemSubSpecMasterTable = std::make_unique<EquipItemSubSpecMasterTable>(*mDb);
    mEquipItemTransactionTable = std::make_unique<EquipItemTransactionTable>(*mDb);
    mExpandableItemMasterTable = std::make_unique<ExpandableItemMasterTable>(*mDb);
    mExpandableItemTransactionTable = std::make_unique<ExpandableItemTransactionTable>(*mDb);
    mGameTransactionTable = std::make_unique<GameTransactionTable>(*mDb);
    mItemChipMasterTable = std::make_unique<ItemChipMasterTable>(*mDb);
    mItemChipTransactionTable = std::make_unique<ItemChipTransactionTable>(*mDb);
    mMaterialMasterTable = std::make_unique<MaterialMasterTable>(*mDb);
    mMemberMasterTable = std::make_unique<MemberMasterTable>(*mDb);
    mMemberTransactionTable = std::make_unique<MemberTransactionTable>(*mDb);
    mMonsterMasterTable = std::make_unique<MonsterMasterTable>(*mDb);
    mNicknameMasterTable = std::make_unique<NicknameMasterTable>(*mDb);
    mNpcMasterTable = std::make_unique<NpcMasterTable>(*mDb);
    mNpcTransactionTable = std::make_unique<NpcTransactionTable>(*mDb);
    mOptionMasterTable = std::make_unique<OptionMasterTable>(*mDb);
    mPassiveSkillMasterTable = std::make_unique<PassiveSkillMasterTable>(*mDb);
    mPassiveSkillTransactionTable = std::make_unique<PassiveSkillTransactionTable>(*mDb);
    mQuestClearTransactionTable = std::make_unique<QuestClearTransactionTable>(*mDb);
    mQuestFixedMasterTable = std::make_unique<QuestFixedMasterTable>(*mDb);
    mQuestMasterTable = std::make_unique<QuestMasterTable>(*mDb);
    mQuestTransactionTable = std::make_unique<QuestTransactionTable>(*mDb);
    mShopCoinMasterTable = std::make_unique<ShopCoinMasterTable>(*mDb);
    mSkillChipCustomizeMasterTable = std::make_unique<SkillChipCustomizeMasterTable>(*mDb);
    mSkillChipMasterTable = std::make_unique<SkillChipMasterTable>(*mDb);
    mSkillChipTransactionTable = std::make_unique<SkillChipTransactionTable>(*mDb);
    mStatusKindMasterTable = std::make_unique<StatusKindMasterTable>(*mDb);
    mTextMasterTable = std::make_unique<TextMasterTable>(*mDb);
    mTotalOptionTransactionTable = std::make_unique<TotalOptionTransactionTable>(*mDb);
}

void MyDatabase::CloseTables() {
    mAddStateMasterTable.reset();
    mDropItemInfoMasterTable.reset();
    mDungeonClearTransactionTable.reset();
    mDungeonMasterTable.reset();
    mDungeonSubMasterTable.reset();
    mEquipItemCompositionMasterTable.reset();
    mEquipItemFixedMaterialMasterTable.reset();
    mEquipItemMasterTable.reset();
    mEquipItemSubSpecMasterTable.reset();
    mEquipItemTransactionTable.reset();
    mExpandableItemMasterTable.reset();
    mExpandableItemTransactionTable.reset();
    mGameTransactionTable.reset();
    mItemChipMasterTable.reset();
    mItemChipTransactionTable.reset();
    mMaterialMasterTable.reset();
    mMemberMasterTable.reset();
    mMemberTransactionTable.reset();
    mMonsterMasterTable.reset();
    mNicknameMasterTable.reset();
    mNpcMasterTable.reset();
    mNpcTransactionTable.reset();
    mOptionMasterTable.reset();
    mPassiveSkillMasterTable.reset();
    mPassiveSkillTransactionTable.reset();
    mQuestClearTransactionTable.reset();
    mQuestFixedMasterTable.reset();
    mQuestMasterTable.reset();
    mQuestTransactionTable.reset();
    mShopCoinMasterTable.reset();
    mSkillChipCustomizeMasterTable.reset();
    mSkillChipMasterTable.reset();
    mSkillChipTransactionTable.reset();
    mStatusKindMasterTable.reset();
    mTextMasterTable.reset();
    mTotalOptionTransactionTable.reset();
    mDb.reset();
}

std::vector<MargeAble*> MyDatabase::GetMargeList() const {
    if (!mDb) {
        return {};
    }
    return {
        mAddStateMasterTable.get(),
        mDropItemInfoMasterTable.get(),
        mDungeonClearTransactionTable.get(),
        mDungeonMasterTable.get(),
        mDungeonSubMasterTable.get(),
        mEquipItemCompositionMasterTable.get(),
        mEquipItemFixedMaterialMasterTable.get(),
        mEquipItemMasterTable.get(),
        mEquipItemSubSpecMasterTable.get(),
        mEquipItemTransactionTable.get(),
        mExpandableItemMasterTable.get(),
        mExpandableItemTransactionTable.get(),
        mGameTransactionTable.get(),
        mItemChipMasterTable.get(),
        mItemChipTransactionTable.get(),
        mMaterialMasterTable.get(),
        mMemberMasterTable.get(),
        mMemberTransactionTable.get(),
        mMonsterMasterTable.get(),
        mNicknameMasterTable.get(),
        mNpcMasterTable.get(),
        mNpcTransactionTable.get(),
        mOptionMasterTable.get(),
        mPassiveSkillMasterTable.get(),
        mPassiveSkillTransactionTable.get(),
        mQuestClearTransactionTable.get(),
        mQuestFixedMasterTable.get(),
        mQuestMasterTable.get(),
        mQuestTransactionTable.get(),
        mShopCoinMasterTable.get(),
        mSkillChipCustomizeMasterTable.get(),
        mSkillChipMasterTable.get(),
        mSkillChipTransactionTable.get(),
        mStatusKindMasterTable.get(),
        mTextMasterTable.get(),
        mTotalOptionTransactionTable.get(),
    };
}
