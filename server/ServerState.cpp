/*
 * Each public call takes the lock, prepares its SQL, binds its values and copies the result out
 * before the statement is finalized. Calls that read and then write open a Transaction after the
 * lock. The locals are destroyed in reverse order, so statements are finalized first, then an
 * uncommitted transaction rolls back, and the lock is released last. An early return or an
 * exception therefore undoes the call's writes. The lock isn't recursive and BEGIN doesn't nest,
 * so a public method must not call another one.
 */
#include "server/ServerState.h"

#include <openssl/rand.h>
#include <sqlite3.h>

#include <stdexcept>

namespace devserver {

namespace {

// Reads the connection's last error text while it is being built, so it has to be created before
// another call on the handle, and above all before the handle is closed. The null case matters
// because SQLite may fail to allocate a handle at all.
class StateError : public std::runtime_error {
public:
    explicit StateError(sqlite3* db, const std::string& what)
        : std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "no database")) {}
};

// One prepared statement; every value is bound, never spliced into the SQL text.
class Statement {
public:
    // A failed prepare leaves mStmt null, so nothing leaks although the destructor doesn't run
    // after the throw. Just the first statement in sql is compiled; strings holding several go
    // through Exec.
    Statement(sqlite3* db, const char* sql) : mDb(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &mStmt, nullptr) != SQLITE_OK) {
            throw StateError(db, "prepare");
        }
    }
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter indexes start at 1, while the column indexes of the readers below start at 0.
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the view may expire before Step.
    Statement& Bind(int index, std::string_view text) {
        sqlite3_bind_text(mStmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(mStmt, index, value);
        return *this;
    }
    // The data pointer of an empty std::string isn't null, so an empty file is stored as a
    // zero-length blob and not as NULL, which the data column would refuse.
    Statement& BindBlob(int index, const std::string& bytes) {
        sqlite3_bind_blob64(mStmt, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        return *this;
    }
    // True while a row is available.
    bool Step() {
        // Any code other than a row or the end, such as a busy file after the timeout, becomes an
        // exception, so false always means that there are no more rows.
        int rc = sqlite3_step(mStmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StateError(mDb, "step");
    }
    // Drives a write to its end; rows, if there are any, are dropped. Commit relies on this, since
    // SQLite refuses to commit while a write statement is unfinished.
    void Run() {
        while (Step()) {}
    }
    std::string Text(int column) const {
        // The text must be fetched before its length: fetching may convert the value, and
        // sqlite3_column_bytes then counts the converted form. NULL comes back as an empty string,
        // so callers that care ask IsNull first.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStmt, column));
        return text != nullptr ? std::string(text, sqlite3_column_bytes(mStmt, column)) : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(mStmt, column); }
    bool IsNull(int column) const { return sqlite3_column_type(mStmt, column) == SQLITE_NULL; }
    std::vector<uint8_t> Blob(int column) const {
        // SQLite returns a null pointer for a zero-length blob as well as for NULL; both give an
        // empty vector.
        const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(mStmt, column));
        return data != nullptr ? std::vector<uint8_t>(data, data + sqlite3_column_bytes(mStmt, column))
                               : std::vector<uint8_t>();
    }

private:
    sqlite3* mDb;
    sqlite3_stmt* mStmt = nullptr;
};

// Runs all statements in the string, in order, up to the first failure. SQLite allocates the
// message, so it is copied and freed before the throw.
void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message != nullptr ? message : "exec";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

// Rolls back unless committed, so a failed step leaves the file as it was.
class Transaction {
public:
    // IMMEDIATE takes the write lock up front, waiting up to the busy timeout. A plain BEGIN would
    // take it at the first write, which can fail after the reads have already been made. If this
    // throws, no transaction is open and no destructor runs.
    explicit Transaction(sqlite3* db) : mDb(db) { Exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        // Calls sqlite3_exec directly because Exec may throw, and an exception leaving a
        // destructor ends the process.
        if (!mDone) sqlite3_exec(mDb, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        Exec(mDb, "COMMIT");
        // Set only after COMMIT succeeded; a failed one throws with mDone still false, so the
        // destructor rolls back.
        mDone = true;
    }

private:
    sqlite3* mDb;
    bool mDone = false;
};

// Runs at every start, so each statement must tolerate existing tables. IF NOT EXISTS leaves an
// existing table as it is, so a column added here doesn't reach older files. A NULL in
// special_flgs means that no partner is linked. AUTOINCREMENT never reuses an id, which lets the
// compensation id serve as the queue order.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS users (
  user_id TEXT PRIMARY KEY, public_id TEXT NOT NULL UNIQUE, name TEXT NOT NULL,
  vt_id TEXT NOT NULL DEFAULT '', special_flgs TEXT);
CREATE TABLE IF NOT EXISTS partners (vt_id TEXT PRIMARY KEY, flags TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS takeovers (
  user_id TEXT PRIMARY KEY, state INTEGER NOT NULL, data_version INTEGER NOT NULL,
  downloaded INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS compensations (
  id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, body TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS save_files (
  user_id TEXT NOT NULL, file_name TEXT NOT NULL, data BLOB NOT NULL,
  PRIMARY KEY (user_id, file_name));
CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

// 26 letters and 10 digits make 36 characters; the modulus and the redraw limit in RandomText
// depend on that count.
constexpr char ID_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Turns each random byte into one character by its remainder: 37 gives index 1, "B", and 251 gives
// index 35, "9". Each character has exactly 7 byte values (252 / 36). Without the redraw, 252 to
// 255 would give A to D an eighth.
std::string RandomText(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes");
    }
    std::string text;
    for (unsigned char byte : bytes) {
        // 252 is the largest multiple of 36 below 256; redrawing above it keeps the choice even.
        while (byte >= 252) {
            if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("no random bytes");
        }
        text.push_back(ID_ALPHABET[byte % 36]);
    }
    return text;
}

} // namespace

// Cuts 11 random characters 4-4-3, so "ABCDEFGH123" becomes "ABCD-EFGH-123". Uniqueness isn't
// checked here; AddUser leaves that to the table.
std::string MintUserId() {
    std::string raw = RandomText(11);
    return raw.substr(0, 4) + "-" + raw.substr(4, 4) + "-" + raw.substr(8, 3);
}

ServerState::ServerState(const std::filesystem::path& file) {
    // NOMUTEX turns off SQLite's own lock on the connection, so mMutex has to guard each use of
    // mDb.
    if (sqlite3_open_v2(file.c_str(), &mDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error text and must be
        // closed. The error is built first, and the close is done here because the destructor
        // doesn't run when a constructor throws.
        StateError error(mDb, "open " + file.string());
        sqlite3_close(mDb);
        throw error;
    }
    // In milliseconds. Set before the first statements so that the journal switch and the schema
    // also wait for another process holding the file.
    sqlite3_busy_timeout(mDb, 5000);
    // With WAL, synchronous=NORMAL doesn't sync at each commit: a power loss may drop the latest
    // commits but doesn't corrupt the file, and a crash of the process alone loses none.
    Exec(mDb, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    Exec(mDb, SCHEMA);
}

// sqlite3_close refuses while a statement is open; it succeeds here because each Statement is
// local to the call that made it.
ServerState::~ServerState() {
    // Closing the last connection checkpoints the log into the main file.
    sqlite3_close(mDb);
}

std::optional<ServerState::NewUser> ServerState::AddUser(std::string_view name, std::string_view vtId) {
    std::lock_guard lock(mMutex);
    Transaction transaction(mDb);
    std::optional<std::string> flags;
    // An empty vtId means no partner: the lookup is skipped and flags stays unset. An unknown one
    // returns before the insert.
    if (!vtId.empty()) {
        Statement partner(mDb, "SELECT flags FROM partners WHERE vt_id = ?");
        partner.Bind(1, vtId);
        if (!partner.Step()) return std::nullopt;
        flags = partner.Text(0);
    }
    // If either id is already taken, OR IGNORE skips the row and sqlite3_changes gives 0, so the
    // next pass draws two new ids within the same transaction.
    for (;;) {
        NewUser user{MintUserId(), RandomText(8)};
        Statement insert(mDb,
                         "INSERT OR IGNORE INTO users (user_id, public_id, name, vt_id, special_flgs) "
                         "VALUES (?, ?, ?, ?, ?)");
        insert.Bind(1, user.userId).Bind(2, user.publicId).Bind(3, name).Bind(4, vtId);
        // A parameter that was never bound is NULL, which SpecialFlags reports as nothing.
        if (flags) insert.Bind(5, *flags);
        insert.Run();
        if (sqlite3_changes(mDb) == 1) {
            transaction.Commit();
            return user;
        }
    }
}

bool ServerState::UserExists(std::string_view userId) {
    std::lock_guard lock(mMutex);
    Statement select(mDb, "SELECT 1 FROM users WHERE user_id = ?");
    select.Bind(1, userId);
    return select.Step();
}

bool ServerState::SetUserName(std::string_view userId, std::string_view name) {
    std::lock_guard lock(mMutex);
    Statement update(mDb, "UPDATE users SET name = ? WHERE user_id = ?");
    update.Bind(1, name).Bind(2, userId).Run();
    // SQLite counts matched rows, not altered ones, so setting the same name again is still true;
    // an unknown user gives 0.
    return sqlite3_changes(mDb) == 1;
}

bool ServerState::SetPartner(std::string_view userId, std::string_view vtId) {
    std::lock_guard lock(mMutex);
    // One bind fills all three uses of ?1. Without the EXISTS test an unknown partner would be
    // linked with NULL flags. The flags are copied, so a later PutPartner doesn't reach users
    // already linked.
    Statement update(mDb,
                     "UPDATE users SET vt_id = ?1, "
                     "special_flgs = (SELECT flags FROM partners WHERE vt_id = ?1) "
                     "WHERE user_id = ?2 AND EXISTS (SELECT 1 FROM partners WHERE vt_id = ?1)");
    update.Bind(1, vtId).Bind(2, userId).Run();
    return sqlite3_changes(mDb) == 1;
}

std::optional<std::string> ServerState::SpecialFlags(std::string_view userId) {
    std::lock_guard lock(mMutex);
    Statement select(mDb, "SELECT special_flgs FROM users WHERE user_id = ?");
    select.Bind(1, userId);
    // Nothing covers both an unknown user and one without a partner. The type is asked before Text
    // because reading a value may convert it.
    if (!select.Step() || select.IsNull(0)) return std::nullopt;
    return select.Text(0);
}

void ServerState::PutPartner(std::string_view vtId, std::string_view flags) {
    std::lock_guard lock(mMutex);
    Statement insert(mDb, "INSERT OR REPLACE INTO partners (vt_id, flags) VALUES (?, ?)");
    insert.Bind(1, vtId).Bind(2, flags).Run();
}

// Flag 1 moves any state to Open. Flag 2 moves Open to Ended with "ok", answers "al" when already
// Ended, and leaves Closed as it is with "ok". An unknown user or another flag gives "error" and
// writes nothing.
std::string ServerState::PostTakeoverFlag(std::string_view userId, int flg, int dataVersion) {
    std::lock_guard lock(mMutex);
    Transaction transaction(mDb);
    Statement user(mDb, "SELECT 1 FROM users WHERE user_id = ?");
    user.Bind(1, userId);
    if (!user.Step() || (flg != 1 && flg != 2)) return "error";
    Statement select(mDb, "SELECT state FROM takeovers WHERE user_id = ?");
    select.Bind(1, userId);
    auto state = select.Step() ? static_cast<TakeoverState>(select.Int(0)) : TakeoverState::Closed;
    std::string reply = "ok";
    TakeoverState next = state;
    if (flg == 1) {
        // Opening again after an end lets the old device start over with a fresh upload.
        next = TakeoverState::Open;
    } else if (state == TakeoverState::Open) {
        next = TakeoverState::Ended;
    } else if (state == TakeoverState::Ended) {
        reply = "al";
    }
    // Only flag 1 (?4 = 1) replaces the version and clears downloaded on an existing row. A
    // takeover opened with version 5 and ended with version 7 keeps 5.
    Statement write(mDb,
                    "INSERT INTO takeovers (user_id, state, data_version, downloaded) VALUES (?1, ?2, ?3, 0) "
                    "ON CONFLICT (user_id) DO UPDATE SET state = ?2, "
                    "data_version = CASE WHEN ?4 THEN ?3 ELSE data_version END, "
                    "downloaded = CASE WHEN ?4 THEN 0 ELSE downloaded END");
    write.Bind(1, userId)
        .Bind(2, static_cast<int64_t>(next))
        .Bind(3, static_cast<int64_t>(dataVersion))
        .Bind(4, static_cast<int64_t>(flg == 1 ? 1 : 0))
        .Run();
    transaction.Commit();
    return reply;
}

TakeoverState ServerState::Takeover(std::string_view userId) {
    std::lock_guard lock(mMutex);
    Statement select(mDb, "SELECT state FROM takeovers WHERE user_id = ?");
    select.Bind(1, userId);
    // No row counts as Closed. The enum's numbers are stored in the file, so changing them would
    // change the meaning of saved rows.
    return select.Step() ? static_cast<TakeoverState>(select.Int(0)) : TakeoverState::Closed;
}

std::optional<std::vector<uint8_t>> ServerState::TakeSaveFile(std::string_view userId,
                                                              std::string_view fileName, int dataVersion) {
    std::lock_guard lock(mMutex);
    Transaction transaction(mDb);
    // All conditions sit in one query, so a wrong name, version or state gives nothing and doesn't
    // use up the download.
    Statement select(mDb,
                     "SELECT f.data FROM save_files f JOIN takeovers t ON t.user_id = f.user_id "
                     "WHERE f.user_id = ? AND f.file_name = ? AND t.state = ? AND t.data_version = ? "
                     "AND t.downloaded = 0");
    select.Bind(1, userId)
        .Bind(2, fileName)
        .Bind(3, static_cast<int64_t>(TakeoverState::Open))
        .Bind(4, static_cast<int64_t>(dataVersion));
    if (!select.Step()) return std::nullopt;
    std::vector<uint8_t> data = select.Blob(0);
    // The mark belongs to the takeover row and not to the file, so one download closes the way to
    // the user's other files too, until flag 1 clears it.
    Statement mark(mDb, "UPDATE takeovers SET downloaded = 1 WHERE user_id = ?");
    mark.Bind(1, userId).Run();
    // Committed before the bytes are returned: if this throws, the caller gets no data and the
    // mark is rolled back.
    transaction.Commit();
    return data;
}

bool ServerState::PutSaveFile(std::string_view userId, std::string_view fileName, const std::string& bytes) {
    std::lock_guard lock(mMutex);
    Transaction transaction(mDb);
    // The schema declares no foreign key, so this check is what keeps out files of unknown users.
    // The takeover state isn't consulted, and a file of the same name is replaced.
    Statement user(mDb, "SELECT 1 FROM users WHERE user_id = ?");
    user.Bind(1, userId);
    if (!user.Step()) return false;
    Statement insert(mDb, "INSERT OR REPLACE INTO save_files (user_id, file_name, data) VALUES (?, ?, ?)");
    insert.Bind(1, userId).Bind(2, fileName).BindBlob(3, bytes).Run();
    transaction.Commit();
    return true;
}

// Doesn't look up the user, so an entry can be queued under an id that has no users row.
void ServerState::AddCompensation(std::string_view userId, std::string_view json) {
    std::lock_guard lock(mMutex);
    Statement insert(mDb, "INSERT INTO compensations (user_id, body) VALUES (?, ?)");
    insert.Bind(1, userId).Bind(2, json).Run();
}

bool ServerState::HasCompensation(std::string_view userId) {
    std::lock_guard lock(mMutex);
    Statement select(mDb, "SELECT 1 FROM compensations WHERE user_id = ?");
    select.Bind(1, userId);
    return select.Step();
}

std::optional<std::string> ServerState::TakeCompensation(std::string_view userId) {
    std::lock_guard lock(mMutex);
    Transaction transaction(mDb);
    // With ids 3 and 7 waiting, the first call returns and deletes 3, the next one 7. Reading and
    // deleting share a transaction, so a failed delete or commit leaves the entry queued.
    Statement select(mDb, "SELECT id, body FROM compensations WHERE user_id = ? ORDER BY id LIMIT 1");
    select.Bind(1, userId);
    if (!select.Step()) return std::nullopt;
    int64_t id = select.Int(0);
    std::string body = select.Text(1);
    Statement remove(mDb, "DELETE FROM compensations WHERE id = ?");
    remove.Bind(1, id).Run();
    transaction.Commit();
    return body;
}

std::optional<std::string> ServerState::Setting(std::string_view key) {
    std::lock_guard lock(mMutex);
    Statement select(mDb, "SELECT value FROM settings WHERE key = ?");
    select.Bind(1, key);
    // A missing key gives nothing, which differs from a key stored with an empty value.
    if (!select.Step()) return std::nullopt;
    return select.Text(0);
}

void ServerState::PutSetting(std::string_view key, std::string_view value) {
    std::lock_guard lock(mMutex);
    Statement insert(mDb, "INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    insert.Bind(1, key).Bind(2, value).Run();
}

// SQLite reports a single "ok" row or else a list of problems, so the first row decides. The lock
// is held during the whole scan, and other calls wait for it.
bool ServerState::IsIntact() {
    std::lock_guard lock(mMutex);
    Statement check(mDb, "PRAGMA integrity_check");
    return check.Step() && check.Text(0) == "ok";
}

} // namespace devserver
