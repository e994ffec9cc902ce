/*
 * Gives a test a private directory that lives as long as the object. Copying is disabled because
 * two owners would both remove the same path.
 */
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine::testing {

// A fresh directory under the system temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string.
        std::string pattern = (std::filesystem::temp_directory_path() / "platform-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        mPath = pattern;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec, not by a filesystem
        // exception escaping the destructor.
        std::filesystem::remove_all(mPath, ec);
    }

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return mPath / rel; }

private:
    std::filesystem::path mPath;
};

} // namespace engine::testing
