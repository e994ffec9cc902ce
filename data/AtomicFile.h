#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// Replaces a file so that a crash leaves either the old or the new content, never a mix:
// write a temporary file beside it, flush it to disk, rename it over the target, flush the folder.
class AtomicFile {
public:
    // Throws engine::IoError; the target is untouched on failure.
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static void Copy(const std::filesystem::path& source, const std::filesystem::path& target);
};
