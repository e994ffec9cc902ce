/*
 * Writes files by replacement: the bytes go to a temporary file, which takes the target's name
 * only after they have been flushed and the file closed. Up to the rename, each failure removes
 * the temporary file and throws, and Copy uses the same path for its output.
 */
#include "data/AtomicFile.h"

#include "engine/core/GameError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Takes the error code as a value, so a caller can save errno before cleanup calls change it.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error)
{
    throw engine::IoError(what + " " + path.string() + ": " + std::strerror(error));
}

// A single write may take only part of the data: if 4096 of 10000 bytes go out, the next call
// starts at 4096 with 5904 left. An empty span writes nothing.
void WriteFully(int fd, std::span<const uint8_t> bytes, const std::filesystem::path& path)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same range is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            Fail("could not write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

void AtomicFile::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes)
{
    std::filesystem::path temp = path;
    // Appends to the whole name, so "save.db" becomes "save.db.tmp" in the same folder. A rename
    // is atomic only within one file system.
    temp += ".tmp";
    // O_TRUNC drops the content of a leftover temporary file. A newly created file is open to its
    // owner only, and the target takes over that mode through the rename.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail("could not create", temp, errno);
    }
    try {
        WriteFully(fd, bytes, temp);
        // Has to come before the rename; otherwise a crash could leave the target's name on data
        // that never reached the disk.
        if (::fsync(fd) != 0) {
            Fail("could not flush", temp, errno);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        // Saved first because unlink may overwrite errno.
        int error = errno;
        ::unlink(temp.c_str());
        Fail("could not close", temp, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("could not replace", path, error);
    }
    // A bare file name has an empty parent path, which stands for the current folder.
    std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Errors are not reported from here on: the target is already replaced, and an exception would
    // tell the caller that it was untouched.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// Reads the whole source into memory before the target is written.
void AtomicFile::Copy(const std::filesystem::path& source, const std::filesystem::path& target)
{
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        Fail("could not open", source, errno);
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail("could not read", source, errno);
    }
    WriteAllBytes(target, bytes);
}
