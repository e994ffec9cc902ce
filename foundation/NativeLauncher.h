#pragma once

#include <filesystem>
#include <string_view>

// Opens web pages in the system browser. Only http and https addresses are opened, through the
// engine's launcher, which starts the browser without a shell; anything else is logged and dropped.
class NativeLauncher {
public:
    static NativeLauncher& Instance();

    // Whether the browser was asked to open the page.
    bool OpenWebPage(std::string_view url);
    // Opens a folder the game keeps in its data directory (such as its saved screenshots) in the
    // desktop's file manager; any other path is logged and dropped.
    bool OpenDataFolder(const std::filesystem::path& folder);

private:
    NativeLauncher() = default;
};
