#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File helpers for the player's state. Replacing a file is atomic: a reader (or the next start
// after a crash) sees either the whole old file or the whole new one, never a mix.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);

    // Nothing when the file is missing, is a directory or cannot be read.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);

    // Temporary file in the target's directory, write, fsync, rename over the target, fsync the
    // directory. The parent directory must exist. Throws engine::IoError and leaves the old file.
    static void WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text);
    static void WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    // Copies `from` over `to` with the same guarantee; throws engine::IoError.
    static void CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to);

    // Removes one file (or empty directory); false when there was nothing to remove. Throws
    // engine::IoError when it cannot (a non-empty directory, no permission).
    static bool Delete(const std::filesystem::path& path);
    // Removes a file or a directory tree without following links; returns how many entries went.
    // Missing is not an error; a failure throws engine::IoError.
    static std::uintmax_t DeleteRecursive(const std::filesystem::path& path);
    // Creates the directory and its parents; throws engine::IoError on failure.
    static void CreateDirectories(const std::filesystem::path& path);

    // Whether a file name is one of the temporary files an atomic replace makes beside its target
    // (".<name>.tmp-XXXXXX", six letters or digits).
    static bool IsAtomicTemporaryName(std::string_view fileName);
    // A replace cut short by a kill leaves its temporary file behind. Removes such files (and only
    // those) from `dir` and its direct sub-folders, without following links; returns how many
    // went. A missing folder is not an error; each removal is logged. Deeper folders are left
    // alone: the game writes only into its folders and their own sub-folders.
    static std::uintmax_t RemoveStaleTemporaryFiles(const std::filesystem::path& dir);

    // Milliseconds since the Unix epoch (UTC); nothing when the file is missing.
    static std::optional<int64_t> LastWriteTimeUtc(const std::filesystem::path& path);

    // Test hook called during an atomic replace between writing the temporary file and renaming it
    // over the target. An exception from the hook propagates as is and leaves the temporary file
    // behind, which is what a kill at that moment does. Pass nullptr to remove.
    using FaultHook = std::function<void(const std::filesystem::path& target)>;
    static void SetFaultHookBeforeRename(FaultHook hook);

    // On by default. Test harnesses that save many times may switch the fsync calls off: the
    // rename still makes every replace atomic for the process, only durability across a power
    // loss is given up.
    static void SetDurableWrites(bool on);
};

} // namespace engine
