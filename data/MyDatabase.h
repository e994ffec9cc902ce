#pragma once

#include "data/GameTables.h"
#include "data/start/MargeAble.h"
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
// each of its tables (GameTables), in table-name order (the order of creation and of the merge).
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

    // Takes the working database and creates every table object over it (GameTables); the
    // accessors answer nothing before. Replaces what an earlier call made.
    void OpenTables(std::unique_ptr<SqliteDatabase> db);
    // Drops the tables and the database (tests that open one fixture after another).
    void CloseTables();
    bool IsOpen() const { return mDb != nullptr; }
    SqliteDatabase* GetDb() const { return mDb.get(); }

    // Every table in table-name order, as the merge walks them.
    std::vector<MargeAble*> GetMargeList() const;

    // The open table of that class, nullptr before OpenTables.
    template <class Table>
    Table* Get() const {
        std::size_t slot = GameTables::SlotOf<Table>();
        return slot < mTables.size() ? static_cast<Table*>(mTables[slot].typed) : nullptr;
    }

    // The open table of that class for code that cannot go on without it: throws engine::GameError
    // naming the table while the database is not open.
    template <class Table>
    static Table& Require() {
        Table* table = Instance().Get<Table>();
        if (table == nullptr) {
            ThrowNotOpen(Table::Row::Schema().TableName());
        }
        return *table;
    }

    // The accessors of the tables the game had first; a newer table is reached with Get.

    AddStateMasterTable* GetAddStateMasterTable() const { return Get<AddStateMasterTable>(); }
    DropItemInfoMasterTable* GetDropItemInfoMasterTable() const { return Get<DropItemInfoMasterTable>(); }
    DungeonClearTransactionTable* GetDungeonClearTransactionTable() const {
        return Get<DungeonClearTransactionTable>();
    }
    DungeonMasterTable* GetDungeonMasterTable() const { return Get<DungeonMasterTable>(); }
    DungeonSubMasterTable* GetDungeonSubMasterTable() const { return Get<DungeonSubMasterTable>(); }
    EquipItemCompositionMasterTable* GetEquipItemCompositionMasterTable() const {
        return Get<EquipItemCompositionMasterTable>();
    }
    EquipItemFixedMaterialMasterTable* GetEquipItemFixedMaterialMasterTable() const {
        return Get<EquipItemFixedMaterialMasterTable>();
    }
    EquipItemMasterTable* GetEquipItemMasterTable() const { return Get<EquipItemMasterTable>(); }
    EquipItemSubSpecMasterTable* GetEquipItemSubSpecMasterTable() const {
        return Get<EquipItemSubSpecMasterTable>();
    }
    EquipItemTransactionTable* GetEquipItemTransactionTable() const {
        return Get<EquipItemTransactionTable>();
    }
    ExpandableItemMasterTable* GetExpandableItemMasterTable() const {
        return Get<ExpandableItemMasterTable>();
    }
    ExpandableItemTransactionTable* GetExpandableItemTransactionTable() const {
        return Get<ExpandableItemTransactionTable>();
    }
    GameTransactionTable* GetGameTransactionTable() const { return Get<GameTransactionTable>(); }
    ItemChipMasterTable* GetItemChipMasterTable() const { return Get<ItemChipMasterTable>(); }
    ItemChipTransactionTable* GetItemChipTransactionTable() const { return Get<ItemChipTransactionTable>(); }
    MaterialMasterTable* GetMaterialMasterTable() const { return Get<MaterialMasterTable>(); }
    MemberMasterTable* GetMemberMasterTable() const { return Get<MemberMasterTable>(); }
    MemberTransactionTable* GetMemberTransactionTable() const { return Get<MemberTransactionTable>(); }
    MonsterMasterTable* GetMonsterMasterTable() const { return Get<MonsterMasterTable>(); }
    NicknameMasterTable* GetNicknameMasterTable() const { return Get<NicknameMasterTable>(); }
    NpcMasterTable* GetNpcMasterTable() const { return Get<NpcMasterTable>(); }
    NpcTransactionTable* GetNpcTransactionTable() const { return Get<NpcTransactionTable>(); }
    OptionMasterTable* GetOptionMasterTable() const { return Get<OptionMasterTable>(); }
    PassiveSkillMasterTable* GetPassiveSkillMasterTable() const { return Get<PassiveSkillMasterTable>(); }
    PassiveSkillTransactionTable* GetPassiveSkillTransactionTable() const {
        return Get<PassiveSkillTransactionTable>();
    }
    QuestClearTransactionTable* GetQuestClearTransactionTable() const {
        return Get<QuestClearTransactionTable>();
    }
    QuestFixedMasterTable* GetQuestFixedMasterTable() const { return Get<QuestFixedMasterTable>(); }
    QuestMasterTable* GetQuestMasterTable() const { return Get<QuestMasterTable>(); }
    QuestTransactionTable* GetQuestTransactionTable() const { return Get<QuestTransactionTable>(); }
    ShopCoinMasterTable* GetShopCoinMasterTable() const { return Get<ShopCoinMasterTable>(); }
    SkillChipCustomizeMasterTable* GetSkillChipCustomizeMasterTable() const {
        return Get<SkillChipCustomizeMasterTable>();
    }
    SkillChipMasterTable* GetSkillChipMasterTable() const { return Get<SkillChipMasterTable>(); }
    SkillChipTransactionTable* GetSkillChipTransactionTable() const {
        return Get<SkillChipTransactionTable>();
    }
    StatusKindMasterTable* GetStatusKindMasterTable() const { return Get<StatusKindMasterTable>(); }
    TextMasterTable* GetTextMasterTable() const { return Get<TextMasterTable>(); }
    TotalOptionTransactionTable* GetTotalOptionTransactionTable() const {
        return Get<TotalOptionTransactionTable>();
    }

private:
    MyDatabase();
    [[noreturn]] static void ThrowNotOpen(const std::string& tableName);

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

    struct OpenTable {
        std::unique_ptr<MargeAble> table;
        void* typed;
    };

    std::unique_ptr<SqliteDatabase> mDb;
    // The one owning list: in GameTables order, so a table's slot is its position here.
    std::vector<OpenTable> mTables;
};
