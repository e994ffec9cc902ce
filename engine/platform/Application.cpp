/*
 * Connects the program to the desktop: the user's language, the sleep time-out, a quit flag, and
 * opening web addresses or data folders with xdg-open. Settings sit in one State guarded by its
 * mutex, while the quit flag is a separate atomic. Both open calls check their argument, then go
 * through Launch, which uses the installed launcher or else starts a process. Reset returns all of
 * this to its defaults.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <cerrno>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/GameError.h"
#include "engine/platform/Paths.h"

extern char** environ;

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> languageOverride;
    int sleepTimeout = Application::SLEEP_TIMEOUT_SYSTEM;
    Application::Launcher launcher;
};

State& GetState() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static State state;
    return state;
}

std::atomic<bool> sQuitRequested{false};

bool SpawnDetached(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // posix_spawnp wants non-const pointers but does not change the strings. They are borrowed
    // from args, which outlives the call.
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Returns the error number directly instead of setting errno, and looks the program up in
    // PATH.
    int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        Debug::LogError("cannot start " + args[0]);
        return false;
    }
    // The browser launcher exits on its own; reaping it elsewhere keeps the frame loop free and
    // leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        // Waits again only when a signal interrupted it; any other failure ends the loop.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

// Through the test's recorder when one is installed.
bool Launch(const std::vector<std::string>& argv) {
    Application::Launcher launcher;
    {
        State& s = GetState();
        std::lock_guard lock(s.mutex);
        // Copied under the lock and called after it is released: a launcher that calls back into
        // Application would otherwise block on the mutex this thread already holds.
        launcher = s.launcher;
    }
    return launcher ? launcher(argv) : SpawnDetached(argv);
}

// Only s is lowered, so prefix has to be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

} // namespace

std::string Application::LanguageFromLocale(std::string_view locale) {
    // ja_JP.UTF-8 is cut to ja and zh-TW to zh. Without a separator the whole text is kept, so C
    // becomes c and ends as unknown.
    std::size_t end = locale.find_first_of("_.@-");
    std::string code(locale.substr(0, end));
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code == "ja") return LANGUAGE_JAPANESE;
    if (code == "en") return LANGUAGE_ENGLISH;
    if (code == "ko") return LANGUAGE_KOREAN;
    if (code == "zh") return LANGUAGE_CHINESE;
    return LANGUAGE_UNKNOWN;
}

std::string Application::SystemLanguage() {
    {
        State& s = GetState();
        std::lock_guard lock(s.mutex);
        if (s.languageOverride) return *s.languageOverride;
    }
    // The same precedence the C library uses for the messages category.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is not empty decides, even when its language is not recognised:
        // LC_ALL=C beside LANG=ja_JP.UTF-8 gives LANGUAGE_UNKNOWN.
        if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
    }
    return LANGUAGE_UNKNOWN;
}

void Application::SetSystemLanguageOverride(std::optional<std::string> language) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.languageOverride = std::move(language);
}

void Application::SetSleepTimeout(int timeout) {
    // Zero and above count as seconds; of the negative values, just the named constants pass.
    if (timeout < 0 && timeout != SLEEP_TIMEOUT_NEVER && timeout != SLEEP_TIMEOUT_SYSTEM) {
        throw ArgumentError("sleep time-out " + std::to_string(timeout) +
                            " is neither seconds nor a special value");
    }
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.sleepTimeout = timeout;
}

int Application::GetSleepTimeout() {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.sleepTimeout;
}

void Application::Quit() { sQuitRequested = true; }

bool Application::IsQuitRequested() { return sQuitRequested; }

bool Application::IsOpenableUrl(std::string_view url) {
    std::size_t schemeLength;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() == schemeLength || url[schemeLength] == '/') return false;
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        // Refuses spaces and control characters. Bytes from 0x80 up pass, so an address may hold
        // unescaped UTF-8.
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // The address itself may carry ids or tokens, so it stays out of the log.
        Debug::LogError("OpenUrl ignored an address that is not a plain http or https address");
        return false;
    }
    // The address is an argument of its own and SpawnDetached uses no shell, so characters such as
    // & and ? need no quoting.
    return Launch({"xdg-open", std::string(url)});
}

bool Application::OpenDataFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    // The root is resolved as well, since the comparison below is purely textual and a link in
    // either path would spoil it.
    const std::filesystem::path root = std::filesystem::canonical(Paths::PersistentDataPath(), ec);
    if (ec) {
        Debug::LogError("OpenDataFolder: the data directory cannot be resolved");
        return false;
    }
    // Resolving every link and ".." first means the check below sees where the folder really is.
    const std::filesystem::path resolved = std::filesystem::canonical(folder, ec);
    if (ec || !std::filesystem::is_directory(resolved, ec)) {
        Debug::LogError("OpenDataFolder ignored a path that is not an existing folder");
        return false;
    }
    // With the root /data/app, /data/app/logs gives logs and the root itself gives a single dot,
    // and both pass. /data/app2 gives ../app2 and is refused, though a plain prefix comparison
    // would accept it.
    const std::filesystem::path inside = resolved.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") {
        Debug::LogError("OpenDataFolder ignored a folder outside the app's data directory");
        return false;
    }
    std::string url = "file://";
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (char c : resolved.string()) {
        const auto u = static_cast<unsigned char>(c);
        // These characters stand for themselves in a URL, and the slash must survive as separator.
        // Any other byte becomes % and two hex digits, so a space (0x20) turns into %20.
        if (std::isalnum(u) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += c;
        } else {
            url += '%';
            url += HEX[u >> 4];
            url += HEX[u & 0x0F];
        }
    }
    return Launch({"xdg-open", url});
}

void Application::SetLauncher(Launcher launcher) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    s.launcher = std::move(launcher);
}

void Application::Reset() {
    {
        State& s = GetState();
        std::lock_guard lock(s.mutex);
        s.languageOverride.reset();
        s.sleepTimeout = SLEEP_TIMEOUT_SYSTEM;
        // With no launcher installed, Launch starts real processes again.
        s.launcher = nullptr;
    }
    sQuitRequested = false;
}

} // namespace engine
