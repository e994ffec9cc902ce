/*
 * Writes rows to an SQLite file inside one transaction on its own connection, and offers a
 * process-wide switch that makes SQLite's disk flushes do nothing. The transaction begins in the
 * constructor, reuses one compiled statement across Execute calls, and ends either in Commit or in
 * the destructor's rollback. Statement errors go through Throw, which sorts storage faults from
 * other faults by exception type; IsStorageFailure makes that split for exceptions from elsewhere.
 * The switch is a VFS that wraps the default one and forwards to it everything but xSync, so Flush
 * exists to put a file on disk explicitly.
 */
#include "data/start/MargeTransaction.h"

#include "data/sqlite/SqliteDatabase.h"
#include "engine/core/GameError.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool IsStorageCode(int rc) {
    // The low byte holds the primary result code, so extended codes match too: SQLITE_IOERR_FSYNC
    // is 1034, and 1034 & 0xff is 10, which is SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void Throw(sqlite3* handle, int rc, const std::string& what, std::string_view query) {
    std::string message =
        what + " (" + (handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)) + ")";
    if (IsStorageCode(rc)) {
        throw SqliteIoException(message, std::string(query));
    }
    throw SqliteException(message, std::string(query));
}

} // namespace

class MargeTransaction::Impl {
public:
    explicit Impl(const std::string& path) : mPath(path) {
        // Without SQLITE_OPEN_CREATE a missing file is an error here instead of turning into a
        // new, empty database.
        int rc = sqlite3_open_v2(path.c_str(), &mHandle, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open usually still hands back a handle, which carries the message and must
            // be closed; the text is copied into reason before that.
            std::string reason = mHandle != nullptr ? sqlite3_errmsg(mHandle) : sqlite3_errstr(rc);
            sqlite3_close_v2(mHandle);
            mHandle = nullptr;
            throw SqliteIoException("Could not open database file: " + path + " (" + reason + ")");
        }
        try {
            // IMMEDIATE takes the write lock now, so a competing writer shows up as a busy error
            // here and not halfway through the rows.
            Run("BEGIN IMMEDIATE;");
        } catch (...) {
            // The destructor does not run for an object whose constructor threw, so the handle is
            // closed by hand.
            sqlite3_close_v2(mHandle);
            throw;
        }
    }

    ~Impl() {
        sqlite3_finalize(mStatement);
        if (!mCommitted) {
            // The result is ignored: a destructor has no good way to report it, and if SQLite has
            // already rolled back by itself this statement merely fails.
            sqlite3_exec(mHandle, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(mHandle);
    }

    void Execute(std::string_view query, const std::vector<DbParam>& values) {
        // After Commit mQuery still holds the old text, so the comparison alone would pass with no
        // statement behind it.
        if (mStatement == nullptr || query != mQuery) {
            sqlite3_finalize(mStatement);
            mStatement = nullptr;
            mQuery.clear();
            int rc = sqlite3_prepare_v2(mHandle, query.data(), static_cast<int>(query.size()), &mStatement,
                                        nullptr);
            // An empty query or a bare comment compiles to SQLITE_OK with no statement; it is
            // reported as SQLITE_MISUSE, which Throw turns into a plain SqliteException.
            if (rc != SQLITE_OK || mStatement == nullptr) {
                Throw(mHandle, rc == SQLITE_OK ? SQLITE_MISUSE : rc, "Could not prepare SQL statement.",
                      query);
            }
            mQuery = query;
        }
        // A statement kept from the previous row has to be reset before it accepts new bindings;
        // clearing them leaves no value of that row behind.
        sqlite3_reset(mStatement);
        sqlite3_clear_bindings(mStatement);
        if (sqlite3_bind_parameter_count(mStatement) != static_cast<int>(values.size())) {
            throw SqliteException("statement takes " +
                                      std::to_string(sqlite3_bind_parameter_count(mStatement)) +
                                      " values, got " + std::to_string(values.size()),
                                  std::string(query));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            int index = static_cast<int>(i) + 1;
            int rc;
            if (const int64_t* integer = values[i].AsInteger()) {
                rc = sqlite3_bind_int64(mStatement, index, *integer);
            } else if (const std::string* text = values[i].AsText()) {
                // SQLITE_TRANSIENT makes SQLite copy the text, since the kept statement can
                // outlive the caller's values.
                rc = sqlite3_bind_text64(mStatement, index, text->data(), text->size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            } else {
                rc = sqlite3_bind_null(mStatement, index);
            }
            if (rc != SQLITE_OK) {
                Throw(mHandle, rc, "Could not bind value " + std::to_string(index), query);
            }
        }
        int rc = sqlite3_step(mStatement);
        // Only a statement that returns no row passes: a SELECT with a result stops at SQLITE_ROW
        // and is thrown as a plain SqliteException, as the reset then returns SQLITE_OK and rc is
        // used.
        if (rc != SQLITE_DONE) {
            // The step's own code only shows after the reset.
            int code = sqlite3_reset(mStatement);
            Throw(mHandle, code != SQLITE_OK ? code : rc, "Could not execute SQL statement.", query);
        }
    }

    void Commit() {
        sqlite3_finalize(mStatement);
        mStatement = nullptr;
        Run("COMMIT;");
        // Reached only when COMMIT succeeded; after a failure the flag stays false and the
        // destructor rolls back.
        mCommitted = true;
    }

private:
    void Run(const char* sql) {
        int rc = sqlite3_exec(mHandle, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Throw(mHandle, rc, "Could not run " + std::string(sql), sql);
        }
    }

    std::string mPath;
    sqlite3* mHandle = nullptr;
    sqlite3_stmt* mStatement = nullptr;
    std::string mQuery;
    bool mCommitted = false;
};

MargeTransaction::MargeTransaction(const SqliteDatabase& db) {
    if (!db.CanExQuery()) {
        throw SqliteIoException("ERROR: Can't execute the query, verify DB origin file");
    }
    mImpl = std::make_unique<Impl>(db.PathDb());
}

MargeTransaction::~MargeTransaction() = default;

void MargeTransaction::Execute(std::string_view query, const std::vector<DbParam>& values) {
    mImpl->Execute(query, values);
}

void MargeTransaction::Commit() { mImpl->Commit(); }

bool MargeTransaction::IsStorageFailure(const std::exception& error) {
    if (dynamic_cast<const SqliteIoException*>(&error) != nullptr ||
        dynamic_cast<const engine::IoError*>(&error) != nullptr) {
        return true;
    }
    const auto* sqlite = dynamic_cast<const SqliteException*>(&error);
    if (sqlite == nullptr) {
        return false;
    }
    // The per-statement layer reports SQLite's own message text in its exceptions; these are the
    // texts of the storage result codes (sqlite3_errstr), which SQLite keeps stable.
    static constexpr std::array<const char*, 10> STORAGE_TEXTS = {
        "disk I/O error",
        "database or disk is full",
        "database is locked",
        "database table is locked",
        "unable to open database file",
        "Could not open database file",
        "database disk image is malformed",
        "file is not a database",
        "attempt to write a readonly database",
        "Can't execute the query, verify DB origin file",
    };
    const std::string& message = sqlite->Message();
    for (const char* text : STORAGE_TEXTS) {
        if (message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

namespace {

// A file of the flush-skipping VFS: our header followed by the base VFS's own file object.
struct NoSyncFile {
    // Must stay the first member: SQLite passes a sqlite3_file pointer, and the casts in Real and
    // NsOpen treat that address as the NoSyncFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* sBaseVfs = nullptr;
sqlite3_vfs sNoSyncVfs;
bool sNoSyncActive = false;

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<NoSyncFile*>(file)->real; }

int NsClose(sqlite3_file* f) {
    sqlite3_file* real = Real(f);
    return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
int NsRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), b, n, o);
}
int NsWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
}
int NsTruncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
// Reports success without a flush and without asking the base file; the skipped flushes of the
// whole scope come down to this line.
int NsSync(sqlite3_file*, int) { return SQLITE_OK; }
int NsFileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int NsLock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int NsUnlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int NsCheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int NsFileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int NsSectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int NsDeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int NsShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    // NO_SYNC_METHODS claims version 3 whatever the base file supports, so methods newer than
    // version 1 check the real file's version first; without shared memory the map fails.
    return Real(f)->pMethods->iVersion >= 2 ? Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out)
                                            : SQLITE_IOERR;
}
int NsShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->iVersion >= 2 ? Real(f)->pMethods->xShmLock(Real(f), offset, n, flags)
                                            : SQLITE_IOERR;
}
void NsShmBarrier(sqlite3_file* f) {
    if (Real(f)->pMethods->iVersion >= 2) {
        Real(f)->pMethods->xShmBarrier(Real(f));
    }
}
int NsShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->iVersion >= 2 ? Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag) : SQLITE_OK;
}
int NsFetch(sqlite3_file* f, sqlite3_int64 o, int n, void** out) {
    if (Real(f)->pMethods->iVersion >= 3) {
        return Real(f)->pMethods->xFetch(Real(f), o, n, out);
    }
    *out = nullptr;
    // A null pointer with SQLITE_OK tells SQLite that no memory mapping is available, and it reads
    // through xRead instead.
    return SQLITE_OK;
}
int NsUnfetch(sqlite3_file* f, sqlite3_int64 o, void* p) {
    return Real(f)->pMethods->iVersion >= 3 ? Real(f)->pMethods->xUnfetch(Real(f), o, p) : SQLITE_OK;
}

const sqlite3_io_methods NO_SYNC_METHODS = {
    3,
    NsClose,
    NsRead,
    NsWrite,
    NsTruncate,
    NsSync,
    NsFileSize,
    NsLock,
    NsUnlock,
    NsCheckReservedLock,
    NsFileControl,
    NsSectorSize,
    NsDeviceCharacteristics,
    NsShmMap,
    NsShmLock,
    NsShmBarrier,
    NsShmUnmap,
    NsFetch,
    NsUnfetch,
};

int NsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<NoSyncFile*>(file);
    // SQLite allocated szOsFile bytes for this file, so the base VFS's object starts right behind
    // our header.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    // Cleared beforehand, so a base open that fails without setting it is seen as not open below.
    own->real->pMethods = nullptr;
    // The base VFS gets itself as first argument, not the wrapper, because its functions may read
    // their own data through that pointer.
    int rc = sBaseVfs->xOpen(sBaseVfs, name, own->real, flags, outFlags);
    // SQLite calls xClose when pMethods is set, even after a failed open, so it mirrors the base
    // file's state.
    own->base.pMethods = own->real->pMethods != nullptr ? &NO_SYNC_METHODS : nullptr;
    return rc;
}
int NsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return sBaseVfs->xDelete(sBaseVfs, name, syncDir);
}
int NsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return sBaseVfs->xAccess(sBaseVfs, name, flags, out);
}
int NsFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return sBaseVfs->xFullPathname(sBaseVfs, name, n, out);
}
void* NsDlOpen(sqlite3_vfs*, const char* name) { return sBaseVfs->xDlOpen(sBaseVfs, name); }
void NsDlError(sqlite3_vfs*, int n, char* out) { sBaseVfs->xDlError(sBaseVfs, n, out); }
void (*NsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return sBaseVfs->xDlSym(sBaseVfs, handle, symbol);
}
void NsDlClose(sqlite3_vfs*, void* handle) { sBaseVfs->xDlClose(sBaseVfs, handle); }
int NsRandomness(sqlite3_vfs*, int n, char* out) { return sBaseVfs->xRandomness(sBaseVfs, n, out); }
int NsSleep(sqlite3_vfs*, int micros) { return sBaseVfs->xSleep(sBaseVfs, micros); }
int NsCurrentTime(sqlite3_vfs*, double* out) { return sBaseVfs->xCurrentTime(sBaseVfs, out); }
int NsGetLastError(sqlite3_vfs*, int n, char* out) { return sBaseVfs->xGetLastError(sBaseVfs, n, out); }
int NsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return sBaseVfs->xCurrentTimeInt64(sBaseVfs, out);
}

} // namespace

MargeSyncScope::MargeSyncScope() {
    if (sNoSyncActive) {
        throw engine::GameError("only one MargeSyncScope at a time");
    }
    sBaseVfs = sqlite3_vfs_find(nullptr);
    if (sBaseVfs == nullptr) {
        throw SqliteIoException("no SQLite file system");
    }
    sNoSyncVfs = sqlite3_vfs{};
    sNoSyncVfs.iVersion = 2;
    // Room for both objects: with a 16-byte header on a 64-bit build and a base object of, say,
    // 120 bytes, SQLite allocates 136.
    sNoSyncVfs.szOsFile = static_cast<int>(sizeof(NoSyncFile)) + sBaseVfs->szOsFile;
    sNoSyncVfs.mxPathname = sBaseVfs->mxPathname;
    sNoSyncVfs.zName = "marge-no-sync";
    sNoSyncVfs.xOpen = NsOpen;
    sNoSyncVfs.xDelete = NsDelete;
    sNoSyncVfs.xAccess = NsAccess;
    sNoSyncVfs.xFullPathname = NsFullPathname;
    sNoSyncVfs.xDlOpen = NsDlOpen;
    sNoSyncVfs.xDlError = NsDlError;
    sNoSyncVfs.xDlSym = NsDlSym;
    sNoSyncVfs.xDlClose = NsDlClose;
    sNoSyncVfs.xRandomness = NsRandomness;
    sNoSyncVfs.xSleep = NsSleep;
    sNoSyncVfs.xCurrentTime = NsCurrentTime;
    sNoSyncVfs.xGetLastError = NsGetLastError;
    sNoSyncVfs.xCurrentTimeInt64 = NsCurrentTimeInt64;
    // Registering as default reaches connections that open without naming a VFS, as Impl does;
    // those already open keep the VFS they have.
    if (sqlite3_vfs_register(&sNoSyncVfs, 1) != SQLITE_OK) {
        throw SqliteIoException("could not register the merge's file system");
    }
    sNoSyncActive = true;
}

MargeSyncScope::~MargeSyncScope() {
    // The base VFS becomes default again before the wrapper leaves, since unregistering the
    // default lets SQLite pick an arbitrary successor.
    sqlite3_vfs_register(sBaseVfs, 1);
    sqlite3_vfs_unregister(&sNoSyncVfs);
    sNoSyncActive = false;
}

void MargeSyncScope::Flush(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw engine::IoError("cannot open " + file.string() + " to flush it: " + std::strerror(errno));
    }
    int rc = ::fsync(fd);
    // Saved before close, which may overwrite errno.
    int error = errno;
    ::close(fd);
    if (rc != 0) {
        throw engine::IoError("cannot flush " + file.string() + ": " + std::strerror(error));
    }
}
