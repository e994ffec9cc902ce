/*
 * Finds files shipped with the app and hands their contents to a listener. The two read tasks take
 * the path from GetShippedAssetsFilePath, read the whole file and call the listener once, with
 * empty data after a logged error if reading failed.
 */
#include "data/start/ShippedAssetsDataManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace {

// Asset roots are folders on this platform; a package address would need a fetch, which the
// platform does not offer, so such a path reads as unreadable rather than blocking.
bool IsPackagePath(const std::string& path) { return path.find("://") != std::string::npos; }

} // namespace

std::string ShippedAssetsDataManager::GetShippedAssetsFilePath(std::string_view fileName) {
    std::vector<std::filesystem::path> roots = engine::Paths::AssetRoots();
    for (const std::filesystem::path& root : roots) {
        if (engine::Files::Exists(root / fileName)) {
            return (root / fileName).string();
        }
    }
    // With no match the path under the first root is returned, or the bare name without roots, so
    // callers must not take the result as proof that the file exists.
    return (roots.empty() ? std::filesystem::path(fileName) : roots.front() / fileName).string();
}

// fileName is taken by value so the task owns it; the listener is held by reference and has to
// outlive the task.
engine::Task ShippedAssetsDataManager::ReadAsciiData(std::string fileName,
                                                     ShippedAssetsDataManagerListener& listener) {
    std::string path = GetShippedAssetsFilePath(fileName);
    std::optional<std::string> text = IsPackagePath(path) ? std::nullopt : engine::Files::ReadAllText(path);
    if (!text) {
        engine::Debug::LogError("ShippedAssetsDataManager: cannot read " + path);
    }
    listener.OnReadAsciiData(text.value_or(std::string()));
    co_return;
}

engine::Task ShippedAssetsDataManager::ReadBinaryData(std::string fileName,
                                                      ShippedAssetsDataManagerListener& listener) {
    std::string path = GetShippedAssetsFilePath(fileName);
    std::optional<std::vector<uint8_t>> bytes =
        IsPackagePath(path) ? std::nullopt : engine::Files::ReadAllBytes(path);
    if (!bytes) {
        engine::Debug::LogError("ShippedAssetsDataManager: cannot read " + path);
    }
    listener.OnReadBinaryData(bytes.value_or(std::vector<uint8_t>()));
    co_return;
}
