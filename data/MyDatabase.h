#pragma once

#include "data/start/MyDatabaseListener.h"
#include "data/start/ShippedAssetsDataManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class MargeAble;
class SqliteDatabase;
class AddStateMasterTable;
class DropItemInfoMasterTable;
class DungeonClearTransactionTable;
class DungeonMasterTable;
class DungeonSubMasterTable;
class EquipItemCompositionMasterTable;
class EquipItemFixedMaterialMasterTable;
class EquipItemMasterTable;
class EquipItemSubSpecMasterTable;
class EquipItemTransactionTable;
class ExpandableItemMasterTable;
class ExpandableItemTransactionTable;
class GameTransactionTable;
class ItemChipMasterTable;
class ItemChipTransactionTable;
class MaterialMasterTable;
class MemberMasterTable;
class MemberTransactionTable;
class MonsterMasterTable;
class NicknameMasterTable;
class NpcMasterTable;
class NpcTransactionTable;
class OptionMasterTable;
class PassiveSkillMasterTable;
class PassiveSkillTransactionTable;
class QuestClearTransactionTable;
class QuestFixedMasterTable;
class QuestMasterTable;
class QuestTransactionTable;
class ShopCoinMasterTable;
class SkillChipCustomizeMasterTable;
class SkillChipMasterTable;
class SkillChipTransactionTable;
class StatusKindMasterTable;
class TextMasterTable;
class TotalOptionTransactionTable;

// The process-wide owner of the game database: the working "gamedata.db" and one table object for
// each of its 36 tables, in table-name order (the order of creation and of the merge).
class MyDatabase : public ShippedAssetsDataManagerListener {
public:
    static inline const std::string DB_NAME = "gamedata.db";
    static inline const std::string BACKUP_DB_NAME = "backup.db";
    static inline const std::string DB_VERSION_FILE_NAME = "gamedata_ver.txt";

    static MyDatabase& Instance();

    // The persistent data directory joined with DB_NAME or BACKUP_DB_NAME.
    static std::string GetDbFilePath();
    static std::string GetBackupDbFilePath();

    // The start: reads the shipped version on host, then installs, backs up and merges as needed,
    // the merge one table per frame as per-frame tasks of host, and tells listener. Both must
    // live until the listener hears the end or the failure.
    static void Init(engine::Component& host, MyDatabaseListener& listener);

    void OnReadAsciiData(const std::string& data) override;
    void OnReadBinaryData(const std::vector<uint8_t>& data) override;

    MyDatabase(const MyDatabase&) = delete;
    MyDatabase& operator=(const MyDatabase&) = delete;
    ~MyDatabase();

    // Takes the working database and creates the 36 table objects over it; the accessors answer
    // nothing before. Replaces what an earlier call made.
    void OpenTables(std::unique_ptr<SqliteDatabase> db);
    // Drops the tables and the database (tests that open one fixture after another).
    void CloseTables();
    bool IsOpen() const { return mDb != nullptr; }
    SqliteDatabase* GetDb() const { return mDb.get(); }

    // The 36 tables in table-name order, as the merge walks them.
    std::vector<MargeAble*> GetMargeList() const;

    AddStateMasterTable* GetAddStateMasterTable() const { return mAddStateMasterTable.get(); }
    DropItemInfoMasterTable* GetDropItemInfoMasterTable() const { return mDropItemInfoMasterTable.get(); }
    DungeonClearTransactionTable* GetDungeonClearTransactionTable() const {
        return mDungeonClearTransactionTable.get();
    }
    DungeonMasterTable* GetDungeonMasterTable() const { return mDungeonMasterTable.get(); }
    DungeonSubMasterTable* GetDungeonSubMasterTable() const { return mDungeonSubMasterTable.get(); }
    EquipItemCompositionMasterTable* GetEquipItemCompositionMasterTable() const {
        return mEquipItemCompositionMasterTable.get();
    }
    EquipItemFixedMaterialMasterTable* GetEquipItemFixedMaterialMasterTable() const {
        return mEquipItemFixedMaterialMasterTable.get();
    }
    EquipItemMasterTable* GetEquipItemMasterTable() const { return mEquipItemMasterTable.get(); }
    EquipItemSubSpecMasterTable* GetEquipItemSubSpecMasterTable() const {
        return mEquipItemSubSpecMasterTable.get();
    }
    EquipItemTransactionTable* GetEquipItemTransactionTable() const {
        return mEquipItemTransactionTable.get();
    }
    ExpandableItemMasterTable* GetExpandableItemMasterTable() const {
        return mExpandableItemMasterTable.get();
    }
    ExpandableItemTransactionTable* GetExpandableItemTransactionTable() const {
        return mExpandableItemTransactionTable.get();
    }
    GameTransactionTable* GetGameTransactionTable() const { return mGameTransactionTable.get(); }
    ItemChipMasterTable* GetItemChipMasterTable() const { return mItemChipMasterTable.get(); }
    ItemChipTransactionTable* GetItemChipTransactionTable() const { return mItemChipTransactionTable.get(); }
    MaterialMasterTable* GetMaterialMasterTable() const { return mMaterialMasterTable.get(); }
    MemberMasterTable* GetMemberMasterTable() const { return mMemberMasterTable.get(); }
    MemberTransactionTable* GetMemberTransactionTable() const { return mMemberTransactionTable.get(); }
    MonsterMasterTable* GetMonsterMasterTable() const { return mMonsterMasterTable.get(); }
    NicknameMasterTable* GetNicknameMasterTable() const { return mNicknameMasterTable.get(); }
    NpcMasterTable* GetNpcMasterTable() const { return mNpcMasterTable.get(); }
    NpcTransactionTable* GetNpcTransactionTable() const { return mNpcTransactionTable.get(); }
    OptionMasterTable* GetOptionMasterTable() const { return mOptionMasterTable.get(); }
    PassiveSkillMasterTable* GetPassiveSkillMasterTable() const { return mPassiveSkillMasterTable.get(); }
    PassiveSkillTransactionTable* GetPassiveSkillTransactionTable() const {
        return mPassiveSkillTransactionTable.get();
    }
    QuestClearTransactionTable* GetQuestClearTransactionTable() const {
        return mQuestClearTransactionTable.get();
    }
    QuestFixedMasterTable* GetQuestFixedMasterTable() const { return mQuestFixedMasterTable.get(); }
    QuestMasterTable* GetQuestMasterTable() const { return mQuestMasterTable.get(); }
    QuestTransactionTable* GetQuestTransactionTable() const { return mQuestTransactionTable.get(); }
    ShopCoinMasterTable* GetShopCoinMasterTable() const { return mShopCoinMasterTable.get(); }
    SkillChipCustomizeMasterTable* GetSkillChipCustomizeMasterTable() const {
        return mSkillChipCustomizeMasterTable.get();
    }
    SkillChipMasterTable* GetSkillChipMasterTable() const { return mSkillChipMasterTable.get(); }
    SkillChipTransactionTable* GetSkillChipTransactionTable() const {
        return mSkillChipTransactionTable.get();
    }
    StatusKindMasterTable* GetStatusKindMasterTable() const { return mStatusKindMasterTable.get(); }
    TextMasterTable* GetTextMasterTable() const { return mTextMasterTable.get(); }
    TotalOptionTransactionTable* GetTotalOptionTransactionTable() const {
        return mTotalOptionTransactionTable.get();
    }

private:
    MyDatabase();

    struct DbUpdateCheck {
        bool isDbUpdate = false;
        bool isDbVersionUpdate = false;
    };
    static DbUpdateCheck checkDbUpdate(const std::string& dbPath, int oldDbVersion, int newDbVersion);
    engine::Task MargeTask(std::unique_ptr<SqliteDatabase> oldDb, int oldDbVersion, int newDbVersion,
                           bool isDbVersionUpdate);
    void OnDatabaseInit(bool isDbVersionUpdate, int oldDbVersion, int newDbVersion);
    void FailStart(const std::string& message);

    engine::Ref<MyDatabaseListener> mListener;
    engine::Ref<engine::Component> mHost;

    std::unique_ptr<SqliteDatabase> mDb;
    std::unique_ptr<AddStateMasterTable> mAddStateMasterTable;
    std::unique_ptr<DropItemInfoMasterTable> mDropItemInfoMasterTable;
    std::unique_ptr<DungeonClearTransactionTable> mDungeonClearTransactionTable;
    std::unique_ptr<DungeonMasterTable> mDungeonMasterTable;
    std::unique_ptr<DungeonSubMasterTable> mDungeonSubMasterTable;
    std::unique_ptr<EquipItemCompositionMasterTable> mEquipItemCompositionMasterTable;
    std::unique_ptr<EquipItemFixedMaterialMasterTable> mEquipItemFixedMaterialMasterTable;
    std::unique_ptr<EquipItemMasterTable> mEquipItemMasterTable;
    std::unique_ptr<EquipItemSubSpecMasterTable> mEquipItemSubSpecMasterTable;
    std::unique_ptr<EquipItemTransactionTable> mEquipItemTransactionTable;
    std::unique_ptr<ExpandableItemMasterTable> mExpandableItemMasterTable;
    std::unique_ptr<ExpandableItemTransactionTable> mExpandableItemTransactionTable;
    std::unique_ptr<GameTransactionTable> mGameTransactionTable;
    std::unique_ptr<ItemChipMasterTable> mItemChipMasterTable;
    std::unique_ptr<ItemChipTransactionTable> mItemChipTransactionTable;
    std::unique_ptr<MaterialMasterTable> mMaterialMasterTable;
    std::unique_ptr<MemberMasterTable> mMemberMasterTable;
    std::unique_ptr<MemberTransactionTable> mMemberTransactionTable;
    std::unique_ptr<MonsterMasterTable> mMonsterMasterTable;
    std::unique_ptr<NicknameMasterTable> mNicknameMasterTable;
    std::unique_ptr<NpcMasterTable> mNpcMasterTable;
    std::unique_ptr<NpcTransactionTable> mNpcTransactionTable;
    std::unique_ptr<OptionMasterTable> mOptionMasterTable;
    std::unique_ptr<PassiveSkillMasterTable> mPassiveSkillMasterTable;
    std::unique_ptr<PassiveSkillTransactionTable> mPassiveSkillTransactionTable;
    std::unique_ptr<QuestClearTransactionTable> mQuestClearTransactionTable;
    std::unique_ptr<QuestFixedMasterTable> mQuestFixedMasterTable;
    std::unique_ptr<QuestMasterTable> mQuestMasterTable;
    std::unique_ptr<QuestTransactionTable> mQuestTransactionTable;
    std::unique_ptr<ShopCoinMasterTable> mShopCoinMasterTable;
    std::unique_ptr<SkillChipCustomizeMasterTable> mSkillChipCustomizeMasterTable;
    std::unique_ptr<SkillChipMasterTable> mSkillChipMasterTable;
    std::unique_ptr<SkillChipTransactionTable> mSkillChipTransactionTable;
    std::unique_ptr<StatusKindMasterTable> mStatusKindMasterTable;
    std::unique_ptr<TextMasterTable> mTextMasterTable;
    std::unique_ptr<TotalOptionTransactionTable> mTotalOptionTransactionTable;
};
