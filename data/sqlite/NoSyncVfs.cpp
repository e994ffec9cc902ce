#include "data/sqlite/NoSyncVfs.h"

#include "engine/core/GameError.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A file of the flush-skipping VFS: our header followed by the base VFS's own file object.
struct NoSyncFile {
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
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    own->real->pMethods = nullptr;
    int rc = sBaseVfs->xOpen(sBaseVfs, name, own->real, flags, outFlags);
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

NoSyncVfsScope::NoSyncVfsScope() {
    if (sNoSyncActive) {
        throw engine::GameError("only one NoSyncVfsScope at a time");
    }
    sBaseVfs = sqlite3_vfs_find(nullptr);
    if (sBaseVfs == nullptr) {
        throw engine::GameError("no SQLite file system");
    }
    sNoSyncVfs = sqlite3_vfs{};
    sNoSyncVfs.iVersion = 2;
    sNoSyncVfs.szOsFile = static_cast<int>(sizeof(NoSyncFile)) + sBaseVfs->szOsFile;
    sNoSyncVfs.mxPathname = sBaseVfs->mxPathname;
    sNoSyncVfs.zName = "no-sync";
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
    if (sqlite3_vfs_register(&sNoSyncVfs, 1) != SQLITE_OK) {
        throw engine::GameError("could not register the no-sync file system");
    }
    sNoSyncActive = true;
}

NoSyncVfsScope::~NoSyncVfsScope() {
    sqlite3_vfs_register(sBaseVfs, 1);
    sqlite3_vfs_unregister(&sNoSyncVfs);
    sNoSyncActive = false;
}

void NoSyncVfsScope::Flush(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw engine::IoError("cannot open " + file.string() + " to flush it: " + std::strerror(errno));
    }
    int rc = ::fsync(fd);
    int error = errno;
    ::close(fd);
    if (rc != 0) {
        throw engine::IoError("cannot flush " + file.string() + ": " + std::strerror(error));
    }
}
