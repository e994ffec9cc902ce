/*
 * Turns a downloaded save file into the game's working database and preferences in two phases,
 * with the decoded box held in memory between them. Stage passes the bytes through Decode, which
 * also opens the database inside from a scratch file, then writes the receive files and keeps the
 * box for Commit or Discard. Commit writes the pending file before it touches the working database
 * and deletes it after the install. ResumePendingInstall shares Decode and Install with that path
 * but reads its box from the first receive file, as the one in memory does not survive a restart.
 */
#include "app/takeover/SaveDataInstaller.h"

#include "data/MyDatabase.h"
#include "data/save/DataSerializer.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/player/DungeonClearTransactionData.h"
#include "data/tables/player/EquipItemTransactionData.h"
#include "data/tables/player/ExpandableItemTransactionData.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/ItemChipTransactionData.h"
#include "data/tables/player/MemberTransactionData.h"
#include "data/tables/player/NpcTransactionData.h"
#include "data/tables/player/PassiveSkillTransactionData.h"
#include "data/tables/player/QuestClearTransactionData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "data/tables/player/SkillChipTransactionData.h"
#include "data/tables/player/TotalOptionTransactionData.h"
#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "foundation/Define.h"
#include "foundation/Log.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

namespace {

constexpr char SQLITE_HEADER[] = "SQLite format 3"; // and its terminating NUL: 16 bytes

// An empty optional means that nothing is staged. As a function-local static it is built on first
// use, so it does not depend on the order in which other statics are initialised.
std::optional<UserData::DataBox>& Staged() {
    static std::optional<UserData::DataBox> staged;
    return staged;
}

// The tables that hold the player's records; a database without any of them is not this game's.
std::vector<std::string> PlayerTableNames() {
    return {DungeonClearTransactionData::Schema().TableName(),
            EquipItemTransactionData::Schema().TableName(),
            ExpandableItemTransactionData::Schema().TableName(),
            GameTransactionData::Schema().TableName(),
            ItemChipTransactionData::Schema().TableName(),
            MemberTransactionData::Schema().TableName(),
            NpcTransactionData::Schema().TableName(),
            PassiveSkillTransactionData::Schema().TableName(),
            QuestClearTransactionData::Schema().TableName(),
            QuestTransactionData::Schema().TableName(),
            SkillChipTransactionData::Schema().TableName(),
            TotalOptionTransactionData::Schema().TableName()};
}

std::filesystem::path CheckFilePath() {
    return engine::Paths::PersistentDataPath() / SaveDataInstaller::CHECK_FILE_NAME;
}

// A null pointer or a value of another type gives an empty string, where std::get would throw. A
// missing column or a check result that is not text therefore just fails the comparison that
// follows.
std::string TextOf(const DbValue* value) {
    const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return text != nullptr ? *text : std::string();
}

// Opens the bytes as a database, read-only, from a scratch copy that is removed again.
bool IsGameDatabase(const std::vector<uint8_t>& db) {
    // The size is tested first so that memcmp cannot read past a short buffer. Bytes that fail
    // here are refused before a scratch file is written.
    if (db.size() < sizeof SQLITE_HEADER ||
        std::memcmp(db.data(), SQLITE_HEADER, sizeof SQLITE_HEADER) != 0) {
        return false;
    }
    std::filesystem::path scratch = CheckFilePath();
    bool sound = false;
    try {
        engine::Files::CreateDirectories(scratch.parent_path());
        engine::Files::WriteAllBytesAtomic(scratch, db);
        // Declared inside the try block, so it is destroyed before the scratch file is deleted
        // below, whether the block ends normally or by an exception.
        SqliteDatabase file(scratch, DbAccess::ReadOnly);
        // SQLite answers quick_check with the single row "ok" for an intact database and with rows
        // describing the problems otherwise. The first entry is read by position, so the column's
        // name does not matter.
        DataTable check = file.ExecuteQuery("PRAGMA quick_check");
        sound = check.RowCount() == 1 && !check[0].Entries().empty() &&
                TextOf(&check[0].Entries().front().second) == "ok";
        std::set<std::string> tables;
        DataTable names = file.ExecuteQuery("SELECT name FROM sqlite_master WHERE type = 'table'");
        for (const DataRow& row : names.Rows()) {
            tables.insert(TextOf(row.Find("name")));
        }
        // Once false, the result stays false, so a failed quick_check cannot be made good by the
        // table names. Further tables in the file are ignored.
        for (const std::string& name : PlayerTableNames())
            sound = sound && tables.count(name) == 1;
    } catch (const engine::GameError& error) {
        Log::E(std::string("SaveDataInstaller: the received database does not open: ") + error.what());
        sound = false;
    }
    // A scratch file that cannot be deleted does not change the verdict; the next check writes to
    // the same path.
    try {
        engine::Files::Delete(scratch);
    } catch (const engine::GameError&) {}
    return sound;
}

std::filesystem::path ReceiveFilePath(const char* key) { return DataSerializer::GetFilePath(key); }

// There is no rollback: an exception after the first write leaves the new database beside the old
// preferences. Both callers therefore delete the pending mark only after this has returned.
void Install(const UserData::DataBox& box) {
    engine::Files::WriteAllBytesAtomic(MyDatabase::GetDbFilePath(), box.mDbData);
    box.BoxToData();
}

} // namespace

std::optional<UserData::DataBox> SaveDataInstaller::Decode(std::span<const uint8_t> download) {
    if (download.size() < MIN_DOWNLOAD_SIZE) return std::nullopt;
    try {
        // These settings belong to the serializer and are not arguments of Decode. Setting them on
        // every call lets the resume at the start of the game work without any earlier set-up.
        DataSerializer::EnableEncryption(Define::ENCRYPTION_KEY_OF_DATA_SERIALIZER(),
                                         Define::ENCRYPTION_IV_OF_DATA_SERIALIZER());
        DataSerializer::EnableCompression(true);
        UserData::DataBox box = DataSerializer::Decode<UserData::DataBox>(download);
        if (box.mDbData.empty() || !IsGameDatabase(box.mDbData)) {
            Log::E("SaveDataInstaller: the received save data holds no database of this game");
            return std::nullopt;
        }
        return box;
    } catch (const engine::GameError& error) {
        Log::E(std::string("SaveDataInstaller: the received save data cannot be read: ") + error.what());
        return std::nullopt;
    }
}

bool SaveDataInstaller::Stage(std::span<const uint8_t> download) {
    std::optional<UserData::DataBox> box = Decode(download);
    if (!box) return false;
    try {
        engine::Files::CreateDirectories(ReceiveFilePath(Define::FILE_NAME_OF_RECV_GAMEDATA_1).parent_path());
        // Cached copies under these keys would hide the files from later reads.
        DataSerializer::RemoveData(Define::FILE_NAME_OF_RECV_GAMEDATA_1, false);
        DataSerializer::RemoveData(Define::FILE_NAME_OF_RECV_GAMEDATA_2, false);
        engine::Files::WriteAllBytesAtomic(ReceiveFilePath(Define::FILE_NAME_OF_RECV_GAMEDATA_1), download);
        engine::Files::WriteAllBytesAtomic(ReceiveFilePath(Define::FILE_NAME_OF_RECV_GAMEDATA_2),
                                           box->mDbData);
    } catch (const engine::GameError& error) {
        Log::E(std::string("SaveDataInstaller: the received save data cannot be staged: ") + error.what());
        return false;
    }
    // The box is stored only after both files are written, so a write error returns false without
    // handing this download to Commit.
    Staged() = std::move(box);
    return true;
}

bool SaveDataInstaller::HasStaged() { return Staged().has_value(); }

void SaveDataInstaller::Commit() {
    // A second Commit, or one after Discard, stops here before the mark or the working database is
    // touched.
    if (!Staged()) throw engine::GameError("SaveDataInstaller: nothing is staged");
    // From the mark on, a stop at any point is finished by the next start.
    engine::Files::WriteAllTextAtomic(PendingFilePath(), Define::FILE_NAME_OF_RECV_GAMEDATA_1);
    Install(*Staged());
    engine::Files::Delete(PendingFilePath());
    Staged().reset();
}

void SaveDataInstaller::Discard() {
    // The box goes first, so nothing is left to commit even if a file cannot be deleted. Each key
    // has its own try, so a failure on the first file does not keep the second.
    Staged().reset();
    for (const char* key : {Define::FILE_NAME_OF_RECV_GAMEDATA_1, Define::FILE_NAME_OF_RECV_GAMEDATA_2}) {
        try {
            engine::Files::Delete(ReceiveFilePath(key));
        } catch (const engine::GameError& error) {
            Log::E(std::string("SaveDataInstaller: ") + error.what());
        }
    }
}

bool SaveDataInstaller::ResumePendingInstall() {
    if (!engine::Files::Exists(PendingFilePath())) return false;
    std::optional<std::vector<uint8_t>> staged =
        engine::Files::ReadAllBytes(ReceiveFilePath(Define::FILE_NAME_OF_RECV_GAMEDATA_1));
    std::optional<UserData::DataBox> box;
    // The first receive file holds the bytes as downloaded, so it passes the same checks again.
    // The second would not be enough, as it holds the database without the rest of the box.
    if (staged) box = Decode(*staged);
    if (!box) {
        // The staged file was sound when the mark was set; without it there is nothing to finish.
        Log::E("SaveDataInstaller: a pending install has lost its staged data");
        // Without this every later start would find the mark and fail in the same way.
        engine::Files::Delete(PendingFilePath());
        return false;
    }
    // The mark does not tell how far the earlier install got, so both steps run again from the
    // beginning.
    Install(*box);
    engine::Files::Delete(PendingFilePath());
    return true;
}

std::filesystem::path SaveDataInstaller::PendingFilePath() {
    return engine::Paths::PersistentDataPath() / PENDING_FILE_NAME;
}
