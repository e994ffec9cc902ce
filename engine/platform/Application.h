#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The app's view of its device: language, screen sleep, quitting, opening web pages.
class Application {
public:
    // Names of SystemLanguage(): the languages the game has texts for. Any other language, and a
    // locale that names none ("C", "POSIX", unset), gives LANGUAGE_UNKNOWN.
    static constexpr const char* LANGUAGE_JAPANESE = "Japanese";
    static constexpr const char* LANGUAGE_ENGLISH = "English";
    static constexpr const char* LANGUAGE_KOREAN = "Korean";
    static constexpr const char* LANGUAGE_CHINESE = "Chinese";
    static constexpr const char* LANGUAGE_UNKNOWN = "Unknown";

    // From LC_ALL, then LC_MESSAGES, then LANG (the first one set and non-empty), unless overridden.
    static std::string SystemLanguage();
    // nullopt: back to the environment.
    static void SetSystemLanguageOverride(std::optional<std::string> language);
    // "ja_JP.UTF-8" → "Japanese"; "C" → "Unknown".
    static std::string LanguageFromLocale(std::string_view locale);

    // Screen sleep time-out in seconds, or one of the two special values. Recorded for the
    // front-end, which keeps the screen awake while it is SLEEP_TIMEOUT_NEVER.
    static constexpr int SLEEP_TIMEOUT_NEVER = -1;
    static constexpr int SLEEP_TIMEOUT_SYSTEM = -2;
    // Throws engine::ArgumentError for a negative value other than the two above.
    static void SetSleepTimeout(int timeout);
    static int GetSleepTimeout();

    // Asks the front-end to end the app after the current frame.
    static void Quit();
    static bool IsQuitRequested();

    // Opens an http: or https: address in the system browser ("xdg-open" started with an argument
    // vector, never through a shell). Anything else is logged (without the address) and ignored.
    // Returns whether the launcher was started.
    static bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);

    // Opens a folder of the app's own data (the persistent data directory or a folder inside it) in
    // the desktop's file manager: "xdg-open" with a percent-encoded file: address of the resolved
    // folder, started without a shell. A file, a missing folder, or a folder that resolves (through
    // "..", or a link) to somewhere outside the data directory is logged (without the path) and
    // ignored. Returns whether the launcher was started.
    static bool OpenDataFolder(const std::filesystem::path& folder);

    // Starts a program from an argument vector (argv[0] looked up in PATH); false on failure.
    // Tests install a recorder so no browser starts; nullptr restores the real launcher.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);

    // Language override, sleep setting, quit request and launcher back to their defaults.
    static void Reset();
};

} // namespace engine
