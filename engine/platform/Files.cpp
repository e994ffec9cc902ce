/*
 * Reads whole files, replaces files atomically, and deletes or sweeps up what is left over. Both
 * writing and copying go through ReplaceAtomically, which fills a TempFile beside the target,
 * flushes it, runs the test hook and renames it into place. TempFile owns the descriptor and the
 * name, so an exception on the way removes the partial file and leaves the target as it was. The
 * hook and the durability switch are shared by the whole process.
 */
#include "engine/platform/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"

namespace engine {
namespace {

std::mutex sHookMutex;
Files::FaultHook sFaultHookBeforeRename;
std::atomic<bool> sDurableWrites{true};

std::string ErrnoText(int err) { return std::strerror(err); }

[[noreturn]] void ThrowIo(const std::string& what, const std::filesystem::path& path, int err) {
    throw IoError(what + " " + path.string() + ": " + ErrnoText(err));
}

// One write may take fewer bytes than asked, so the loop moves on by what was accepted: if 40000
// of 65536 bytes go out, the next call offers the remaining 25536. The target is passed for error
// texts, as the temporary name would mean little to a reader.
void WriteAll(int fd, const uint8_t* data, std::size_t size, const std::filesystem::path& target) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            ThrowIo("cannot write", target, errno);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Closes and unlinks the temporary file unless it was handed over by rename.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& target) : mTarget(target) {
        std::filesystem::path dir = target.parent_path();
        // A bare file name has an empty parent, which here means the current directory: "save"
        // gives "./.save.tmp-XXXXXX". The temporary file must sit beside its target, because
        // rename cannot cross file systems.
        if (dir.empty()) dir = ".";
        std::string pattern = (dir / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
        // mkstemp overwrites the six X characters in place, so the path is taken from the pattern
        // only after the call. If it fails, the constructor throws and there is no file to clean
        // up.
        mFd = ::mkstemp(pattern.data());
        if (mFd < 0) ThrowIo("cannot create a temporary file for", target, errno);
        mPath = pattern;
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (mFd >= 0) ::close(mFd);
        if (mOwned) ::unlink(mPath.c_str());
    }

    int Fd() const { return mFd; }

    void SyncAndClose() {
        // The data must reach the disk before the rename does; otherwise a power loss could leave
        // the target's name on incomplete contents.
        if (sDurableWrites && ::fsync(mFd) != 0) ThrowIo("cannot flush", mTarget, errno);
        int fd = mFd;
        // Cleared before closing, so that the destructor does not close the same number again when
        // close reports an error. By then it could belong to another open file.
        mFd = -1;
        if (::close(fd) != 0) ThrowIo("cannot close", mTarget, errno);
    }

    // A crash simulated by the hook must leave the temporary file where a real one would.
    void Abandon() { mOwned = false; }

    void RenameOverTarget() {
        // On failure ownership is kept, and the destructor unlinks the temporary file.
        if (::rename(mPath.c_str(), mTarget.c_str()) != 0) ThrowIo("cannot replace", mTarget, errno);
        mOwned = false;
    }

private:
    std::filesystem::path mTarget;
    std::string mPath;
    int mFd = -1;
    bool mOwned = true;
};

void SyncDirectory(const std::filesystem::path& target) {
    if (!sDurableWrites) return;
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has happened; a failed directory sync only weakens durability across power loss.
    if (fd < 0 || ::fsync(fd) != 0) {
        Debug::LogError("cannot sync directory " + dir.string() + ": " + ErrnoText(errno));
    }
    if (fd >= 0) ::close(fd);
}

// Runs the whole replace; writeBody gets the open descriptor and reports trouble by throwing.
// Until the rename the target is untouched, and after it nothing here throws on a failed directory
// sync.
template <class WriteBody>
void ReplaceAtomically(const std::filesystem::path& target, WriteBody&& writeBody) {
    TempFile temp(target);
    writeBody(temp.Fd());
    temp.SyncAndClose();
    Files::FaultHook hook;
    {
        std::lock_guard lock(sHookMutex);
        // Copied under the lock and called outside it, so a hook may install or remove a hook
        // without deadlock.
        hook = sFaultHookBeforeRename;
    }
    if (hook) {
        try {
            hook(target);
        } catch (...) {
            temp.Abandon();
            throw;
        }
    }
    temp.RenameOverTarget();
    SyncDirectory(target);
}

// Reads into a string or a byte vector. An empty file gives an empty container, which callers can
// tell from nullopt for a missing or unreadable one.
template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Container data;
    // The size is only a hint for reserving memory; the loop below reads to the real end, even if
    // the file changes length meanwhile.
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) data.reserve(static_cast<std::size_t>(size));
    char buffer[64 * 1024];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read usually comes up short and fails the stream, yet gcount still tells how
        // much arrived: 100000 bytes come as 65536 and then 34464.
        data.insert(data.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return data;
}

} // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::string> Files::ReadAllText(const std::filesystem::path& path) {
    return ReadWhole<std::string>(path);
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::filesystem::path& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

void Files::WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    WriteAllBytesAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void Files::WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    ReplaceAtomically(path, [&](int fd) { WriteAll(fd, bytes.data(), bytes.size(), path); });
}

void Files::CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) ThrowIo("cannot open", from, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    struct stat st {};
    if (::fstat(in, &st) != 0) ThrowIo("cannot read", from, errno);
    // Checked on the open descriptor, so the answer is about the very file that is read. It comes
    // before ReplaceAtomically, so a bad source creates no temporary file.
    if (!S_ISREG(st.st_mode)) throw IoError("not a regular file: " + from.string());
    ReplaceAtomically(to, [&](int out) {
        uint8_t buffer[64 * 1024];
        for (;;) {
            ssize_t n = ::read(in, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowIo("cannot read", from, errno);
            }
            if (n == 0) break;
            WriteAll(out, buffer, static_cast<std::size_t>(n), to);
        }
    });
}

bool Files::Delete(const std::filesystem::path& path) {
    std::error_code ec;
    bool removed = std::filesystem::remove(path, ec);
    if (ec) throw IoError("cannot delete " + path.string() + ": " + ec.message());
    return removed;
}

std::uintmax_t Files::DeleteRecursive(const std::filesystem::path& path) {
    std::error_code ec;
    std::uintmax_t count = std::filesystem::remove_all(path, ec);
    if (ec) throw IoError("cannot delete " + path.string() + ": " + ec.message());
    return count;
}

void Files::CreateDirectories(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) throw IoError("cannot create directory " + path.string() + ": " + ec.message());
}

bool Files::IsAtomicTemporaryName(std::string_view name) {
    constexpr std::string_view MARK = ".tmp-";
    constexpr std::size_t RANDOM_LENGTH = 6;
    // '.', at least one character of the target's name, the mark, the six characters of mkstemp.
    if (name.size() < 1 + 1 + MARK.size() + RANDOM_LENGTH || name.front() != '.') return false;
    // For ".a.tmp-Ab12Cd", 13 characters and the shortest match, the mark starts at 13 - 6 - 5 =
    // 2. Counting from the end lets the target's own name contain dots or even the mark.
    const std::size_t mark = name.size() - RANDOM_LENGTH - MARK.size();
    if (name.substr(mark, MARK.size()) != MARK) return false;
    for (char c : name.substr(name.size() - RANDOM_LENGTH)) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

std::uintmax_t Files::RemoveStaleTemporaryFiles(const std::filesystem::path& dir) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a folder given as a link is not entered.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(dir, ec))) return 0;
    std::uintmax_t removed = 0;
    std::filesystem::recursive_directory_iterator it(
        dir, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::filesystem::directory_entry& entry = *it;
        // Entries of dir have depth 0 and those of its sub-folders depth 1. Stopping the descent
        // at 1 means depth 2 is not visited.
        if (it.depth() >= 1) it.disable_recursion_pending();
        // is_regular_file follows links, hence the second test: a link to a regular file is left
        // alone.
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        if (!IsAtomicTemporaryName(entry.path().filename().string())) continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) {
            ++removed;
            Debug::Log("removed a stale temporary file " + entry.path().string());
        } else if (removeError) {
            Debug::LogError("cannot remove a stale temporary file " + entry.path().string() + ": " +
                            removeError.message());
        }
    }
    if (ec) Debug::LogError("cannot look through " + dir.string() + ": " + ec.message());
    return removed;
}

std::optional<int64_t> Files::LastWriteTimeUtc(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    // Whole milliseconds: 12 s and 345678901 ns give 12000 + 345 = 12345.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

void Files::SetFaultHookBeforeRename(FaultHook hook) {
    std::lock_guard lock(sHookMutex);
    sFaultHookBeforeRename = std::move(hook);
}

void Files::SetDurableWrites(bool on) { sDurableWrites = on; }

} // namespace engine
