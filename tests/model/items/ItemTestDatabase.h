/*
 * Gives item model tests a real SQLite game database to work on, together with helpers to read and
 * change its rows. A template file with all tables, master rows and stock is built on first use;
 * each test copies it into its own folder, adds the rows of its SeedOwned override, and then has
 * the copy opened behind the MyDatabase singleton. The notice sink and the random source are
 * process-wide too, so SetUp installs them and TearDown puts them back before the folder goes.
 * Tests can therefore change rows freely, but cannot share one process in parallel threads. Seed
 * rows refer to each other by plain ids, so a new row often needs partners in other tables.
 */
#pragma once

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/EquipItemMasterData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/master/ExpandableItemMasterData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/master/GameDataSchemas.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/master/ItemChipMasterData.h"
#include "data/tables/player/ItemChipTransactionData.h"
#include "data/tables/master/MaterialMasterData.h"
#include "data/tables/master/MemberMasterData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/master/NicknameMasterData.h"
#include "data/tables/master/PassiveSkillMasterData.h"
#include "data/tables/player/PassiveSkillTransactionData.h"
#include "data/tables/master/ShopCoinMasterData.h"
#include "data/tables/master/SkillChipCustomizeMasterData.h"
#include "data/tables/master/SkillChipMasterData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/master/StatusKindMasterData.h"
#include "data/tables/master/TextMasterData.h"
#include "engine/platform/Random.h"
#include "foundation/TextManager.h"
#include "model/items/ItemStatusNotice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace itemtest {

// Every notice the adapters send, as text, in order.
class RecordingSink : public ItemStatusNoticeSink {
public:
    // The texts built in these overrides are what tests compare against, so a change of wording
    // here breaks expectations in the tests that use the sink.
    void ChangeEquipItem(const EquipItemTransactionData& data) override {
        Add("equip " + std::to_string(data.id));
    }
    void ChangeSkillChip(const SkillChipTransactionData& data) override {
        Add("chip " + std::to_string(data.id));
    }
    void ChangePartyMember(const MemberTransactionData& data) override {
        Add("member " + std::to_string(data.id));
    }
    // A talent is named by its skillId, while the other three change notices print the row's id.
    void ChangeTalent(const PassiveSkillTransactionData& data) override {
        Add("talent " + std::to_string(data.skillId));
    }
    // Equipment is taken off by kind, chips and members by slot, so the number here is neither a
    // row id nor a master id.
    void TakeOffEquipItem(int kind) override { Add("takeoff equip kind " + std::to_string(kind)); }
    void TakeOffSkillChip(int slotId) override { Add("takeoff chip slot " + std::to_string(slotId)); }
    void TakeOffPartyMember(int slotId) override { Add("takeoff member slot " + std::to_string(slotId)); }

    // Grows for the whole test and is not cleared here. GoogleTest makes a new fixture object for
    // each test, so it starts empty; a test interested only in later notices has to clear it
    // first.
    std::vector<std::string> mNotices;

private:
    void Add(std::string notice) { mNotices.push_back(std::move(notice)); }
};

// A small game database in a temporary folder, opened as the game's database, with a scripted
// random source and the notices recorded. No text table is loaded, so a text key reads as
// itself: the text master's define keys below are the display names.
class ItemTest : public ::testing::Test {
protected:
    // Master ids of the fixture.
    static constexpr int SWORD = 1;          // kind 1, class 1
    // The ids of the four equipment constants also select their names: Seed gives each item the
    // text id 100 + id, so ARMOUR reads text 102.
    static constexpr int ARMOUR = 2;         // kind 2, class 1
    static constexpr int HELMET = 3;         // kind 3, class 2
    static constexpr int RING = 6;           // kind 6, class 1
    static constexpr int FIGHTER = 1;        // member class 1
    // The fixture's game row has level 9, one below the level this chip asks for.
    static constexpr int SLASH = 1;          // skill chip kind 1, class 3, needs player level 10
    static constexpr int HEAL = 2;           // skill chip kind 2, not creatable
    // Seeded at level 4, so one more level reaches the maximum.
    static constexpr int TALENT_CAPPED = 1;  // max level 5
    static constexpr int TALENT_ENDLESS = 2; // no maximum

    // The steps depend on their order: the file has to exist before it is seeded, be seeded before
    // the game opens it, and be open before Stock() can hand out a table. An override in a derived
    // fixture must call this one first, or mScript is still null and no tables are open.
    void SetUp() override {
        mDir = MakeTempDir();
        const std::filesystem::path file = mDir / "gamedata.db";
        // The first call of Template() builds the template, so the first test in a program takes
        // longer. The target folder is new, which matters because copy_file fails when the target
        // file already exists.
        std::filesystem::copy_file(Template().File(), file);
        {
            // The block ends this connection before the game's own connection to the same file is
            // opened.
            SqliteDatabase db(file);
            // Called from SetUp and not from a constructor, since a virtual call in the base
            // constructor would not reach the derived override.
            SeedOwned(db);
        }
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(file));
        Stock().InitCache();
        TextManager::Reset();
        // The sink is a member of this fixture and is passed by address, so TearDown has to unset
        // it before the object is destroyed.
        ItemStatusNotice::SetSink(&mSink);
        mScript = &engine::Random::UseScripted();
    }

    // GoogleTest also calls this after a failed assertion in the test body, so the global state is
    // restored for the next test. The tables are closed before the folder is removed, so that the
    // file is not deleted under an open connection.
    void TearDown() override {
        engine::Random::UseDefaultSource();
        ItemStatusNotice::SetSink(nullptr);
        MyDatabase::Instance().CloseTables();
        // The overload with an error code reports failure without throwing; a folder that can't be
        // removed leaves files behind but does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(mDir, ignored);
    }

    // Dereferences the table pointer directly, so it may be used only between OpenTables and
    // CloseTables. The same holds for Equips().
    static ExpandableItemTransactionTable& Stock() {
        return *MyDatabase::Instance().GetExpandableItemTransactionTable();
    }
    static EquipItemTransactionTable& Equips() {
        return *MyDatabase::Instance().GetEquipItemTransactionTable();
    }

    // The count written in the table, bypassing the cache.
    int64_t StoredNum(int itemId) {
        // Gives -1 when the item has no row, which keeps a missing row apart from a stored count
        // of 0, as seeded for item 1. Comparing this with the value held by Stock() shows whether
        // a change was written.
        DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
            "SELECT num FROM ExpandableItemTransaction WHERE itemId = ?;", {itemId});
        return table.RowCount() == 0 ? -1 : DbColumn::GetLongValue(table[0], "num");
    }

    // Changes the record behind the shared pointer that FindRecord returns, then hands that same
    // record to Update with isUpdate set. It sets the count outright and does not add to it.
    void SetStock(int itemId, int64_t num) {
        std::shared_ptr<ExpandableItemTransactionData> record = Stock().FindRecord(itemId);
        // The item must already have a stock row. A fatal assertion returns from this helper only,
        // so the test body runs on unless it checks HasFatalFailure() itself.
        ASSERT_NE(record, nullptr) << itemId;
        record->num = num;
        record->isUpdate = true;
        Stock().Update(*record);
    }

    // An owned equipment row as a list reads it.
    static EquipItemTransactionData EquipRow(int id, int masterId, int kind, int cls, int partsId = 999) {
        // Built in memory without touching the database, with the master data filled in from the
        // arguments. Kind and class are therefore free to differ from the seeded master of the
        // same id, which lets a test make combinations the tables do not hold.
        EquipItemTransactionData row;
        row.id = id;
        row.itemId = masterId;
        // Three empty option places. InsertEquip differs here: its rows carry option 3 with value
        // 5 in the first place.
        row.optionIds = "0.0.0";
        row.optionValues = "0.0.0";
        row.partsId = partsId;
        EquipItemMasterData master;
        master.id = masterId;
        // Follows the numbering of the seeded texts, so master ids 1, 2, 3 and 6 get a name that
        // exists there.
        master.nameId = 100 + masterId;
        master.kind = kind;
        master.cls = cls;
        master.specKind = 3;
        master.specValue = 100;
        master.basePrices = "1.0.0.0.0.0";
        row.masterData = master;
        row.subSpecData = EquipItemSubSpecMasterData{};
        return row;
    }

    static void Exec(SqliteDatabase& db, const std::string& sql) { db.ExecuteNonQuery(sql); }

    // Works for a row type whose static Schema() offers ReplaceSql() and Values(). Statement and
    // values come from the same schema, so a new column needs no change here, and an empty vector
    // does nothing.
    template <class Row>
    static void Insert(SqliteDatabase& db, const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            db.ExecuteNonQuery(Row::Schema().ReplaceSql(), Row::Schema().Values(row));
        }
    }

    // Writes an owned row for use in SeedOwned overrides. Only ids are stored, so kind, class and
    // price come from the master row that masterId names; use one of the fixture's equipment
    // constants.
    static void InsertEquip(SqliteDatabase& db, int id, int masterId, int partsId, const std::string& date) {
        EquipItemTransactionData row;
        row.id = id;
        row.itemId = masterId;
        // Option ids and values are parallel lists matched by position: "3.0.0" with "5.0.0" means
        // option 3 with value 5 and two empty places. This is the same pair as the fixed option of
        // the seeded equipment.
        row.optionIds = "3.0.0";
        row.optionValues = "5.0.0";
        row.partsId = partsId;
        row.registerDate = date;
        Insert(db, std::vector<EquipItemTransactionData>{row});
    }

    // Override to add owned rows; the masters and the stock are always there.
    virtual void SeedOwned(SqliteDatabase&) {}

    // Used for the template and for each test's copy. The caller owns the folder and has to delete
    // it.
    static std::filesystem::path MakeTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "item-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer from
        // data(), and pattern holds the real folder name afterwards. The name is unique, so
        // several test programs can run side by side.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        return pattern;
    }

    // The masters and the stock, written once per test program (each statement commits on its
    // own, which is slow) and copied for every test.
    class TemplateDatabase {
    public:
        TemplateDatabase() : mDir(MakeTempDir()) {
            // SQLite takes a file of zero bytes as an empty database.
            std::ofstream(File(), std::ios::binary).flush();
            // Local to the constructor, so the connection is gone by the time Template() returns
            // and a test copies the file.
            SqliteDatabase db(File());
            // Creates the tables for the whole schema list, including those Seed leaves empty such
            // as the owned equipment, so a SeedOwned override can insert without creating
            // anything.
            for (const TableSchemaBase* schema : GameDataSchemas()) {
                db.ExecuteNonQuery(schema->CreateTableSql());
            }
            Seed(db);
        }
        // The one instance is a function-local static, so this runs at normal program exit, after
        // the tests have made their copies.
        ~TemplateDatabase() {
            std::error_code ignored;
            std::filesystem::remove_all(mDir, ignored);
        }
        std::filesystem::path File() const { return mDir / "template.db"; }

    private:
        std::filesystem::path mDir;
    };

    // Built on the first call and kept until the program ends. If building throws, the static
    // stays uninitialised and the next call tries again, so a setup problem shows up in each test
    // and not just in the first.
    static const TemplateDatabase& Template() {
        static const TemplateDatabase sTemplate;
        return sTemplate;
    }

    // Fills an empty database whose tables already exist. The rows are chosen to sit next to
    // limits, such as a level one short of a requirement or a stock of zero, so changing a number
    // here can turn a test's edge case into an ordinary one.
    static void Seed(SqliteDatabase& db) {
        std::vector<TextMasterData> texts;
        // The ids are what nameId and descriptionId below point at. Texts with {0}, {1} or {2} are
        // templates with places for values, such as the slash description with its damage and its
        // seconds.
        for (const auto& [id, define] : std::vector<std::pair<int, std::string>>{
                 {101, "剣"},
                 {102, "鎧"},
                 {103, "兜"},
                 {106, "指輪"},
                 {150, "よく切れる剣"},
                 {201, "剣士"},
                 {202, "前衛で戦う剣士"},
                 {301, "斬撃"},
                 {302, "敵に{0}のダメージ、{1}秒の間しびれさせる"},
                 {303, "癒やし"},
                 {304, "{0}回復"},
                 {401, "火炎瓶"},
                 {402, "{0}の炎を{1}回、{2}秒燃やす"},
                 {403, "回復薬"},
                 {404, "{0}回復"},
                 {405, "爆弾"},
                 {406, "{0}の爆発"},
                 {501, "鋼"},
                 {601, "勇敢な"},
                 {602, "炎の"},
                 {701, "連撃"},
                 {702, "二回攻撃する"},
                 {703, "三連撃"},
                 {704, "三回攻撃する"},
                 {801, "剛力"},
                 {802, "腕力が{0}上がる"},
                 {803, "根性"},
                 {804, "体力が{0}上がる"},
                 {901, "腕力"},
                 {902, "攻撃間隔"},
                 {903, "消費MP"},
                 {904, "クールタイム"},
                 {905, "体力"},
                 {1001, "火の素材"},
                 {1002, "水の素材"},
                 {1262, "大きな袋"},
                 {1263, "自動売却"},
                 {1010, "強化の石"},
             }) {
            TextMasterData text;
            text.id = id;
            text.define = define;
            texts.push_back(text);
        }
        Insert(db, texts);

        std::vector<StatusKindMasterData> kinds;
        // The fields are id, name text, description text, kind and positive flag, in that order.
        for (const auto& [id, nameId, descriptionId, kind, positive] :
             std::vector<std::tuple<int, int, int, int, bool>>{{1, 905, 5251, 1, true},
                                                               {3, 901, 5251, 1, true},
                                                               {61, 902, 5254, 4, false},
                                                               {81, 903, 5251, 1, false},
                                                               {82, 904, 5254, 4, false}}) {
            StatusKindMasterData data;
            data.id = id;
            data.nameId = nameId;
            data.descriptionId = descriptionId;
            data.kind = kind;
            data.positiveFlg = positive;
            // True for the two kinds, 1 and 3, that the steel and nickname rows below use as
            // option ids.
            data.correctAbleFlg = id == 1 || id == 3;
            kinds.push_back(data);
        }
        Insert(db, kinds);

        std::vector<EquipItemMasterData> equips;
        for (const auto& [id, kind, cls] : std::vector<std::tuple<int, int, int>>{
                 {SWORD, 1, 1}, {ARMOUR, 2, 1}, {HELMET, 3, 2}, {RING, 6, 1}}) {
            EquipItemMasterData data;
            data.id = id;
            // Item 1 gets text 101 and item 6 gets text 106. A new item needs a text at 100 + id,
            // and id 50 would collide with text 150, the description that all equipment here
            // shares.
            data.nameId = 100 + id;
            data.descriptionId = 150;
            data.kind = kind;
            data.cls = cls;
            data.specKind = 3;
            data.specValue = 100;
            data.fixedOptionId = 3;
            data.fixedOptionValue = 5;
            data.basePrices = "1.0.0.0.0.0";
            equips.push_back(data);
        }
        Insert(db, equips);

        // Has two separate option lists. List A pairs "3.1" with "5.20", so option 3 has value 5
        // and option 1 has value 20; list B gives option 1 the value 30. The different values for
        // option 1 show which list was read.
        MaterialMasterData steel;
        steel.id = 1;
        steel.nameId = 501;
        steel.optionIdsA = "3.1";
        steel.optionValuesA = "5.20";
        steel.optionIdsB = "1";
        steel.optionValuesB = "30";
        steel.weight = 1;
        Insert(db, std::vector<MaterialMasterData>{steel});
        NicknameMasterData brave;
        brave.id = 2;
        brave.nameId = 601;
        brave.optionIds = "3";
        brave.optionValues = "4";
        // Copied from brave, then given its own id, name and options: "1.3" with "10.2" means
        // option 1 with 10 and option 3 with 2. A field added to brave above this line applies to
        // both.
        NicknameMasterData fire = brave;
        fire.id = 3;
        fire.nameId = 602;
        fire.optionIds = "1.3";
        fire.optionValues = "10.2";
        Insert(db, std::vector<NicknameMasterData>{brave, fire});

        MemberMasterData fighter;
        fighter.id = FIGHTER;
        fighter.nameId = 201;
        fighter.descriptionId = 202;
        fighter.cls = 1;
        fighter.atk = 12;
        fighter.atkSpeed = 150;
        fighter.basePrices = "0.0.0.1.0.0";
        fighter.chipId = SLASH;
        // Differs from the fighter in id and class only. Both show the same name and start with
        // the same chip, so a test has to tell them apart by id or class.
        MemberMasterData mage = fighter;
        mage.id = 2;
        mage.cls = 2;
        Insert(db, std::vector<MemberMasterData>{fighter, mage});

        SkillChipMasterData slash;
        slash.id = SLASH;
        slash.nameId = 301;
        slash.descriptionId = 302;
        slash.kind = 1;
        slash.cls = 3;
        slash.specKind = 3;
        slash.specValue = 100;
        slash.fixedOptionId = 3;
        slash.fixedOptionValue = 2;
        slash.atkNum = 1;
        slash.availableTime = 150;
        slash.useMp = 20;
        slash.coolTime = 300;
        slash.basePrices = "0.0.3.0.0.4";
        // With the game row at level 9, the chip is one level out of reach; a test that wants to
        // create it has to raise the level first.
        slash.needCharacterLevel = 10;
        slash.createAbleFlg = true;
        SkillChipMasterData heal = slash;
        heal.id = HEAL;
        heal.nameId = 303;
        heal.descriptionId = 304;
        heal.kind = 2;
        // The other requirements are inherited from slash, including level 10. To see the effect
        // of this flag alone, a test must first meet that level.
        heal.createAbleFlg = false;
        Insert(db, std::vector<SkillChipMasterData>{slash, heal});
        SkillChipCustomizeMasterData twice;
        twice.id = 1;
        twice.nameId = 701;
        twice.descriptionId = 702;
        SkillChipCustomizeMasterData thrice = twice;
        thrice.id = 2;
        thrice.nameId = 703;
        thrice.descriptionId = 704;
        Insert(db, std::vector<SkillChipCustomizeMasterData>{twice, thrice});

        std::vector<ItemChipMasterData> itemChips;
        // The fields are id, name text, kind, class, needed chip ids and needed chip levels. Chips
        // 5 and 6 share the name text 405, so their names do not tell them apart.
        for (const auto& [id, nameId, kind, cls, needIds, needLevels] :
             std::vector<std::tuple<int, int, int, int, std::string, std::string>>{
                 {3, 401, 3, 2, "0.0.0", "0.0.0"},
                 {4, 403, 2, 1, "3.0.0", "5.0.0"},
                 {5, 405, 1, 1, "0.0.0", "0.0.0"},
                 {6, 405, 3, 2, "3.4.0", "5.2.0"}}) {
            ItemChipMasterData data;
            data.id = id;
            data.nameId = nameId;
            // Each item chip's description text directly follows its name text: 401 goes with 402,
            // 403 with 404 and 405 with 406.
            data.descriptionId = nameId + 1;
            data.kind = kind;
            data.cls = cls;
            data.specKind = 3;
            data.specValue = 50;
            data.atkNum = 2;
            data.availableTime = 500;
            // Entries are separated by dots, each an item id, a colon and an amount padded to two
            // characters: 5 of item 101 and 3 of item 102. One amount is padded with a zero and
            // the other with a space, so both forms get read.
            data.useMaterials = "101:05.102: 3";
            data.coolTime = 200;
            data.basePrices = "0.10.0.5.0.0";
            // Ids and levels pair up by position and zeros fill the unused places. Chip 4 asks for
            // chip 3 at level 5; chip 6 asks for chip 3 at level 5 and chip 4 at level 2.
            data.baseNeedChipIds = needIds;
            data.baseNeedChipLevels = needLevels;
            itemChips.push_back(data);
        }
        Insert(db, itemChips);
        std::vector<ItemChipTransactionData> chipRows;
        // Chip 3 is stored at level 4, one short of the 5 that chip 4 asks for, so a single
        // level-up meets that need. Chip 6 is marked released directly, although the levels stored
        // for chips 3 and 4 are below its needs.
        for (const auto& [id, level, released] : std::vector<std::tuple<int, int, bool>>{
                 {3, 4, true}, {4, 0, false}, {5, 0, false}, {6, 7, true}}) {
            ItemChipTransactionData row;
            row.chipId = id;
            row.level = level;
            row.releaseFlg = released;
            chipRows.push_back(row);
        }
        Insert(db, chipRows);

        PassiveSkillMasterData capped;
        capped.id = TALENT_CAPPED;
        capped.nameId = 801;
        capped.descriptionId = 802;
        capped.specKind = 3;
        capped.specValue = 2;
        capped.maxLevel = 5;
        PassiveSkillMasterData endless = capped;
        endless.id = TALENT_ENDLESS;
        endless.nameId = 803;
        endless.descriptionId = 804;
        endless.specKind = 1;
        // Stands for no maximum, so code comparing a level with maxLevel has to treat -1
        // separately: even level 0 is already above it.
        endless.maxLevel = -1;
        Insert(db, std::vector<PassiveSkillMasterData>{capped, endless});
        // The literals are TALENT_CAPPED at level 4 and TALENT_ENDLESS at level 0; changing those
        // constants means changing this statement too.
        Exec(db, "INSERT INTO PassiveSkillTransaction (skillId, level) VALUES (1, 4), (2, 0);");

        std::vector<ExpandableItemMasterData> stackables;
        // The fields are id, kind and name text. Many items share a text, for instance 101 and 103
        // to 106 all use 1001, so an expected name does not prove which item was read.
        for (const auto& [id, kind, nameId] : std::vector<std::tuple<int, int, int>>{{1, 1, 1010},
                                                                                     {2, 1, 1010},
                                                                                     {3, 1, 1010},
                                                                                     {6, 1, 1010},
                                                                                     {9, 1, 1010},
                                                                                     {11, 1, 1010},
                                                                                     {101, 1, 1001},
                                                                                     {102, 1, 1002},
                                                                                     {103, 1, 1001},
                                                                                     {104, 1, 1001},
                                                                                     {105, 1, 1001},
                                                                                     {106, 1, 1001},
                                                                                     {262, 3, 1262},
                                                                                     {263, 3, 1263}}) {
            ExpandableItemMasterData data;
            data.id = id;
            data.nameId = nameId;
            // Name and description use the same text, so a mix-up of the two would not show with
            // these items.
            data.descriptionId = nameId;
            data.kind = kind;
            stackables.push_back(data);
        }
        Insert(db, stackables);
        std::vector<ExpandableItemTransactionData> stock;
        // Has a row for each stackable item above, even where the count is 0, because SetStock
        // needs an existing record. A new item belongs in both lists. Item 103 starts at 0 while
        // its neighbours 101 to 106 have 100, which leaves one that cannot be paid for.
        for (const auto& [itemId, num] : std::vector<std::pair<int, int64_t>>{{1, 0},
                                                                              {2, 100},
                                                                              {3, 0},
                                                                              {6, 5},
                                                                              {9, 0},
                                                                              {11, 50},
                                                                              {101, 100},
                                                                              {102, 100},
                                                                              {103, 0},
                                                                              {104, 100},
                                                                              {105, 100},
                                                                              {106, 100},
                                                                              {262, 9},
                                                                              {263, 0}}) {
            stock.emplace_back(itemId, num);
        }
        Insert(db, stock);

        std::vector<ShopCoinMasterData> shop;
        // The fields are id, item, price and amount: entry 3 gives three of item 2 for a price of
        // 10.
        for (const auto& [id, itemId, price, num] :
             std::vector<std::tuple<int, int, int, int>>{{1, 262, 100, 1}, {2, 263, 300, 1}, {3, 2, 10, 3}}) {
            ShopCoinMasterData data;
            data.id = id;
            data.itemId = itemId;
            data.price = price;
            data.num = num;
            shop.push_back(data);
        }
        Insert(db, shop);

        GameTransactionData game;
        game.id = 1;
        // One below the needCharacterLevel of 10 on the skill chips, with one levelUpPoint at
        // hand.
        game.level = 9;
        game.levelUpPoint = 1;
        Insert(db, std::vector<GameTransactionData>{game});
    }

    std::filesystem::path mDir;
    RecordingSink mSink;
    // Not owned; null until SetUp fetches the scripted source.
    engine::ScriptedRandom* mScript = nullptr;
};

} // namespace itemtest
