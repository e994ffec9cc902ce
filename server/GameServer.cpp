/*
 * Serves a game's HTTP protocol on loopback, with lasting data in ServerState and test data
 * (queued injections, recorded requests) in memory. A game request goes through the Get or Post
 * wrapper, which records it, lets a due injection delay or answer it, and otherwise calls the
 * route's handler. Admin routes skip both steps, so a test can still steer the server while game
 * paths are disturbed. The mutex guards the injections, the records and the stop flag; the config
 * and the banner are fixed after construction and read without it. The order is construct, Bind,
 * Run, with Stop called while Run blocks.
 */
#include "server/GameServer.h"

#include "server/BannerPicture.h"
#include "server/ServerState.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

namespace devserver {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* TEXT_TYPE = "text/plain; charset=utf-8";
constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
// The save file the new device downloads is the one the old device uploaded for the takeover.
constexpr const char* TAKEOVER_FILE_NAME = "sendgamedata";
// Beyond this many the oldest record is dropped, so a long test run does not grow without bound.
constexpr std::size_t MAX_RECORDED_REQUESTS = 1000;
// A delayed or stalled request holds its worker for the whole wait. With 16 workers, 15 stalled
// requests still leave one for admin calls; a sixteenth would leave none.
constexpr int THREAD_COUNT = 16;

// Compares plain ASCII ranges, so the result does not depend on the locale, and the bytes of a
// multi-byte UTF-8 character do not match.
bool IsIdChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

std::string RandomLetters(std::size_t count) {
    std::string text;
    while (text.size() < count) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("no random bytes");
        // Bytes 234 to 255 are thrown away and drawn again. Without that, the 22 leftover values
        // would make a to v come up more often than w to z. For example, 27 gives 27 % 26 = 1, so
        // 'b'.
        if (byte < 234) text.push_back(static_cast<char>('a' + byte % 26)); // 234 = 9 × 26
    }
    return text;
}

std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first, so 0xaf becomes "af"; the 32 bytes of a digest
        // give 64 lowercase digits.
        text.push_back(HEX[digest[i] >> 4]);
        text.push_back(HEX[digest[i] & 15]);
    }
    return text;
}

// Turns pairs of digits into raw bytes, so "4f4b" gives "OK". An odd length throws, and since the
// caller runs inside an Admin handler, the test sees that as a 400 with the message.
std::string FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd hex length");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Decodes one name or value of a URL-encoded form: "a+b%21" becomes "a b!". A percent sign without
// two hex digits after it is kept as it stands, so "100%" comes through unchanged.
std::string UrlDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            // Steps over the two digits; the loop's own increment then passes the percent sign.
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// A strict decimal integer; nothing for anything else.
std::optional<int> ParseInt(const std::string& text) {
    // Nine characters at most keep the value below the int limit of 2147483647, so the stoi at the
    // end cannot overflow. An absent form field arrives here as empty text and is refused too.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::size_t start = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits, and stoi would throw on it.
    if (start == text.size()) return std::nullopt;
    for (std::size_t i = start; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    return std::stoi(text);
}

// One uploaded part of a multipart form, with its content held whole in memory as raw bytes.
struct FilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

// A posted form with its fields in the order they were sent.
struct Form {
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<FilePart> files;

    // The first field of that name wins when it was sent twice. A missing field and an empty one
    // both give empty text, so callers cannot tell them apart.
    std::string Get(std::string_view name) const {
        for (const auto& [key, value] : fields) {
            if (key == name) return value;
        }
        return {};
    }
    // The pointer refers into this form's own list, so it is valid only while the form lives and
    // its files are not changed.
    const FilePart* File(std::string_view name) const {
        for (const FilePart& part : files) {
            if (part.field == name) return &part;
        }
        return nullptr;
    }
};

// Nothing when the body could not be read whole (over the size limit, or cut off).
std::optional<Form> ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    Form form;
    // A multipart body is split by the library; anything else is read as a URL-encoded form,
    // whatever content type it names.
    if (request.is_multipart_form_data()) {
        std::vector<FilePart> parts;
        bool read = reader(
            [&](const httplib::MultipartFormData& header) {
                parts.push_back({header.name, header.filename, header.content_type, {}});
                return true;
            },
            [&](const char* data, std::size_t length) {
                // The content of one part may come in several pieces. The header callback has
                // already added the part, so the last entry is the one being filled.
                parts.back().bytes.append(data, length);
                return true;
            });
        if (!read) return std::nullopt;
        // Parts without a file name are plain fields; their place among the fields is kept.
        for (FilePart& part : parts) {
            // Both must be empty for a plain field: a part that names a content type but no file
            // name is still kept as a file.
            if (part.fileName.empty() && part.contentType.empty()) {
                form.fields.emplace_back(part.field, std::move(part.bytes));
            } else {
                form.files.push_back(std::move(part));
            }
        }
        return form;
    }
    std::string body;
    bool read = reader([&](const char* data, std::size_t length) {
        body.append(data, length);
        return true;
    });
    if (!read) return std::nullopt;
    std::size_t start = 0;
    // Walks the pairs between ampersands. For "a=1&b" the first pair ends at 3, the next starts at
    // 4 and ends at 5, and start then becomes 6, past the size, which ends the loop. An empty body
    // gives no fields.
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string_view pair(body.data() + start, end - start);
        if (!pair.empty()) {
            std::size_t equals = pair.find('=');
            // The split is at the first equals sign, so "a=b=c" gives the value "b=c", and a name
            // without one gets an empty value. Decoding comes after the split, so an encoded "&"
            // or "=" stays part of its text.
            form.fields.emplace_back(
                UrlDecode(pair.substr(0, equals)),
                equals == std::string_view::npos ? "" : UrlDecode(pair.substr(equals + 1)));
        }
        start = end + 1;
    }
    return form;
}

// What a test asked the next requests of a path to meet instead of the normal reply.
struct Injection {
    std::string kind; // empty, error, status, body, malformed, delay, stall
    int status = 200;
    std::string body;
    int ms = 0;
    // Counts down in the queued entry as requests take it; NextInjection removes the entry when it
    // reaches zero.
    int times = 1; // 0: until cleared
};

// Rebuilds path and query for the log. Values of uid and vtid longer than four characters are cut
// whatever their shape, so "uid=ABCDEFG" is logged as "uid=ABCD…"; other values lose only what
// MaskIds recognises.
std::string LogTarget(const httplib::Request& request) {
    std::string text = MaskIds(request.path);
    char separator = '?';
    for (const auto& [key, value] : request.params) {
        text += separator;
        separator = '&';
        text += key + "=";
        text +=
            (key == "uid" || key == "vtid") && value.size() > 4 ? value.substr(0, 4) + "…" : MaskIds(value);
    }
    return text;
}

} // namespace

// Scans for 13-character ids grouped 4-4-3 by hyphens and copies everything else byte by byte:
// "x=AB12-CD34-EF5&y" becomes "x=AB12…&y". Here the id starts at index 2, after "=", and ends
// before "&", neither of which is an id character.
std::string MaskIds(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    auto isIdAt = [&](std::size_t at) {
        static constexpr int LENGTH = 13;
        if (at + LENGTH > text.size()) return false;
        // A letter or digit directly before or after means the match is a slice of a longer word,
        // which is left as it is.
        if (at > 0 && IsIdChar(text[at - 1])) return false;
        if (at + LENGTH < text.size() && IsIdChar(text[at + LENGTH])) return false;
        for (int k = 0; k < LENGTH; ++k) {
            char c = text[at + k];
            // Positions 4 and 9 must hold the hyphens, and the other eleven must be letters or
            // digits.
            if ((k == 4 || k == 9) ? c != '-' : !IsIdChar(c)) return false;
        }
        return true;
    };
    while (i < text.size()) {
        if (isIdAt(i)) {
            out.append(text.substr(i, 4));
            out.append("…");
            // Must equal LENGTH in the lambda, so that the scan goes on right after the id.
            i += 13;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

// Members are initialised in the order they are declared, and the constructor relies on it:
// LoadConfig creates the state folder while setting mConfig, before mState is given a file path
// inside that folder. Keep mConfig ahead of mState.
struct GameServer::Impl {
    fs::path mStateDir;
    json mConfig;
    ServerState mState;
    httplib::Server mServer;
    std::string mBanner;

    std::mutex mMutex;
    // Delayed and stalled requests wait on this, and Stop notifies it once mStopping is set.
    std::condition_variable mWake;
    // Never goes back to false, so a stopped server cannot be run again.
    bool mStopping = false;
    // Tells Stop whether there is a listen loop to wait for; without it, a Stop with no Run would
    // wait forever.
    bool mEntered = false;
    // Atomic because Stop polls it without holding the mutex.
    std::atomic<bool> mFinished = false;
    // Keyed by exact request path, or "*" for any path; the entries of one key are used in the
    // order they were queued.
    std::map<std::string, std::deque<Injection>> mInjections;
    std::deque<json> mRecorded;

    explicit Impl(const fs::path& stateDir)
        : mStateDir(stateDir), mConfig(LoadConfig(stateDir)), mState(stateDir / ServerState::FILE_NAME) {
        // Partners listed in the config are put into the state at each start. An entry without an
        // id or flags throws, and the server is then not constructed.
        for (const json& partner : mConfig.value("partners", json::array())) {
            mState.PutPartner(partner.at("id").get<std::string>(), partner.at("flags").get<std::string>());
        }
        std::ifstream banner(stateDir / BANNER_FILE_NAME, std::ios::binary);
        // The picture is read once here, so a changed banner file shows only after a restart.
        mBanner = banner ? std::string(std::istreambuf_iterator<char>(banner), {}) : PlaceholderBannerPng();
        // The server takes ownership of the pool returned here and deletes it.
        mServer.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
        mServer.set_payload_max_length(MAX_BODY_SIZE);
        // One request per connection: a stop then never waits for idle kept-alive connections to
        // time out, and on loopback a fresh connection costs next to nothing.
        mServer.set_keep_alive_max_count(1);
        // A reply goes out as headers then body; with Nagle on, the body waits for the client's
        // delayed acknowledgement of the headers (~40 ms a request). Accepted sockets inherit the
        // option from the listening one.
        mServer.set_tcp_nodelay(true);
        // Runs on the worker threads, so the line is put together first and written in one piece;
        // separate writes could mix with those of another request.
        mServer.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::ostringstream line;
            line << request.method << ' ' << LogTarget(request) << ' ' << response.status << '\n';
            std::cerr << line.str() << std::flush;
        });
        // Catches what a game route throws, so the game gets a plain 500 reply. Admin handlers
        // turn their own exceptions into 400 before they get here.
        mServer.set_exception_handler(
            [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
                response.status = 500;
                response.set_content("error", TEXT_TYPE);
            });
        AddGameRoutes();
        AddAdminRoutes();
    }

    static json LoadConfig(const fs::path& stateDir) {
        // Comes first because opening a file for writing does not create missing folders.
        fs::create_directories(stateDir);
        fs::path file = stateDir / CONFIG_FILE_NAME;
        json config = DefaultConfig();
        std::ifstream in(file);
        // The merge works on top-level keys only. A file holding {"versions": {"selfad": 2}}
        // replaces the whole "versions" object, so the default for "settingmenu" is gone and its
        // route answers 0. A file that is not valid JSON throws and stops the start.
        if (in) {
            // A config file need only name what it changes.
            config.update(json::parse(in));
        } else {
            std::ofstream(file) << config.dump(2) << '\n';
        }
        return config;
    }

    // Runs at each load, so the pass is drawn anew each time. It lasts across restarts because a
    // missing file is written with it; a file that leaves the pass out gets a different one at
    // each start.
    static json DefaultConfig() {
        return {
            {"registrationPass", RandomLetters(8)},
            {"zoneOffsetMinutes", 9 * 60},
            {"clockOffsetSeconds", 0},
            {"maintenance", {{"f", false}, {"t", ""}, {"m", ""}, {"u", ""}, {"v", json::array()}}},
            {"versions", {{"settingmenu", 1}, {"selfad", 1}}},
            {"settingMenu",
             {{"text", {"お知らせ", "よくある質問"}},
              {"url", {"https://example.com/news", "https://example.com/faq"}}}},
            {"userTerms", {{"url", {"https://example.com/terms", "https://example.com/privacy"}}}},
            {"selfAd", {{"t", "https://example.com/another-game"}}},
            {"partners", json::array()},
        };
    }

    // The game zone's wall clock, shifted by the test offset.
    std::string ServerClockText() {
        int64_t offset = mConfig.value("clockOffsetSeconds", int64_t{0});
        // A value stored by the "clock" control wins over the config; it replaces that offset and
        // is not added to it.
        if (auto stored = mState.Setting("clockOffsetSeconds")) offset = std::stoll(*stored);
        int64_t zone = mConfig.value("zoneOffsetMinutes", int64_t{9 * 60}) * 60;
        // The zone and the offset are added to the UTC seconds, and the sum is then formatted as
        // if it were UTC, so the host's own time zone plays no part. With the default 540 minutes,
        // 32400 seconds are added and midnight UTC reads 09:00:00.
        std::time_t now =
            std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + zone + offset;
        std::tm parts{};
        gmtime_r(&now, &parts);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
        return text;
    }

    json Maintenance() {
        json notice = mConfig.value("maintenance", json::object());
        // A stored notice replaces the configured one whole; the two are not merged.
        if (auto stored = mState.Setting("maintenance")) notice = json::parse(*stored);
        // Builds the reply from fixed keys, so a notice that lacks some still gives a complete
        // answer, and "d" is worked out anew for each call.
        return {{"f", notice.value("f", false)}, {"t", notice.value("t", "")},
                {"m", notice.value("m", "")},    {"u", notice.value("u", "")},
                {"d", ServerClockText()},        {"v", notice.value("v", json::array())}};
    }

    // Takes the injection due for this path, if any.
    std::optional<Injection> NextInjection(const std::string& path) {
        std::lock_guard lock(mMutex);
        // An injection for the exact path goes before one for "*". An empty queue counts as none,
        // so the search goes on to "*".
        for (const std::string& key : {path, std::string("*")}) {
            auto found = mInjections.find(key);
            if (found == mInjections.end() || found->second.empty()) continue;
            Injection injection = found->second.front();
            // The copy is taken before the count changes. With times 2, the first request leaves 1
            // and the second leaves 0 and removes the entry. An entry with times 0 is never
            // counted down, so anything queued behind it waits until "clear".
            if (injection.times > 0 && --found->second.front().times == 0) found->second.pop_front();
            return injection;
        }
        return std::nullopt;
    }

    // True when the injection answered the request in place of the route.
    bool ApplyInjection(const httplib::Request& request, httplib::Response& response) {
        // The lock is released again before any waiting starts, so one held request does not block
        // the others.
        std::optional<Injection> injection = NextInjection(request.path);
        if (!injection) return false;
        const std::string& kind = injection->kind;
        if (kind == "delay") {
            std::unique_lock lock(mMutex);
            // The wait gives up the mutex while it sleeps and ends early on a stop. Returning
            // false afterwards lets the real route answer, only later.
            mWake.wait_for(lock, std::chrono::milliseconds(injection->ms), [&] { return mStopping; });
            return false;
        }
        if (kind == "stall") {
            // Holds the request without a reply until the time is up or the server stops.
            std::unique_lock lock(mMutex);
            auto until = [&] { return mStopping; };
            // An ms of 0 means no time limit: the request is held until Stop.
            if (injection->ms > 0) {
                mWake.wait_for(lock, std::chrono::milliseconds(injection->ms), until);
            } else {
                mWake.wait(lock, until);
            }
            response.status = 503;
            response.set_header("Connection", "close");
            return true;
        }
        // A status set in the injection counts only for "status" and "body"; the other kinds that
        // reach this point reply with 200.
        response.status = kind == "status" || kind == "body" ? injection->status : 200;
        if (kind == "error") {
            response.set_content("error", TEXT_TYPE);
        } else if (kind == "malformed") {
            // JSON cut off in the middle of a word, so a parser is sure to reject it.
            response.set_content("{\"f\":tru", TEXT_TYPE);
        } else if (kind == "status" || kind == "body") {
            response.set_content(injection->body, TEXT_TYPE);
        } else {
            // Reached by the kind "empty", since the "inject" control refuses names it does not
            // know.
            response.set_content("", TEXT_TYPE);
        }
        return true;
    }

    // A null form marks a request without a body to show, and its entry then has no "fields" or
    // "files" keys at all.
    void Record(const httplib::Request& request, const Form* form) {
        json entry = {{"method", request.method},
                      {"target", request.target},
                      {"contentType", request.get_header_value("Content-Type")}};
        if (form != nullptr) {
            // Kept as a list of name and value pairs, since a JSON object would lose the order and
            // any repeated name.
            json fields = json::array();
            for (const auto& [name, value] : form->fields)
                fields.push_back({name, value});
            entry["fields"] = fields;
            json files = json::array();
            // Size and hash stand in for the content, which keeps the records small and still lets
            // a test check that the right bytes arrived.
            for (const FilePart& part : form->files) {
                files.push_back({{"field", part.field},
                                 {"fileName", part.fileName},
                                 {"contentType", part.contentType},
                                 {"size", part.bytes.size()},
                                 {"sha256", Sha256Hex(part.bytes)}});
            }
            entry["files"] = files;
        }
        // Taken only once the entry is complete, so hashing a large upload does not hold up other
        // requests.
        std::lock_guard lock(mMutex);
        mRecorded.push_back(std::move(entry));
        if (mRecorded.size() > MAX_RECORDED_REQUESTS) mRecorded.pop_front();
    }

    using GetHandler = std::function<void(const httplib::Request&, httplib::Response&)>;
    using PostHandler = std::function<void(const httplib::Request&, const Form&, httplib::Response&)>;

    void Get(const std::string& pattern, GetHandler handler) {
        mServer.Get(pattern, [this, handler](const httplib::Request& request, httplib::Response& response) {
            // Recording comes before the injection, so a test also sees the requests that were
            // answered in place of the route.
            Record(request, nullptr);
            if (!ApplyInjection(request, response)) handler(request, response);
        });
    }

    void Post(const std::string& pattern, PostHandler handler) {
        mServer.Post(pattern, [this, handler](const httplib::Request& request, httplib::Response& response,
                                              const httplib::ContentReader& reader) {
            // The body is read before anything else, so a delay or stall starts only after the
            // upload has arrived.
            std::optional<Form> form = ReadForm(request, reader);
            if (!form) {
                // Part of the body may still be unread on the socket, where it would be taken for
                // the next request. This path returns before Record, so the request is not listed
                // and uses up no injection.
                response.set_header("Connection", "close");
                return Text(response, "error", 413);
            }
            Record(request, &*form);
            if (!ApplyInjection(request, response)) handler(request, *form, response);
        });
    }

    static void Text(httplib::Response& response, const std::string& text, int status = 200) {
        response.status = status;
        response.set_content(text, TEXT_TYPE);
    }

    // Leaves the status alone, so one set earlier still holds.
    static void Json(httplib::Response& response, const json& value) {
        response.set_content(value.dump(), JSON_TYPE);
    }

    // Most refusals here are the text "error" with status 200, so a client has to read the body to
    // notice them. The lookups of compensation and special flags use 404 for "nothing there"
    // instead.
    void AddGameRoutes() {
        Get("/resources/maintenanceinfo_android.php",
            [this](const httplib::Request&, httplib::Response& response) { Json(response, Maintenance()); });
        Get("/resources/version_android.json", [this](const httplib::Request&, httplib::Response& response) {
            json versions = mConfig.value("versions", json::object());
            Json(response, {{"settingmenu", versions.value("settingmenu", 0)},
                            {"selfad", versions.value("selfad", 0)}});
        });
        Get("/resources/settingmenu_android.json",
            [this](const httplib::Request&, httplib::Response& response) {
                Json(response, mConfig.value("settingMenu", json::object()));
            });
        Get("/resources/userterms_android.json",
            [this](const httplib::Request&, httplib::Response& response) {
                Json(response, mConfig.value("userTerms", json::object()));
            });
        Get("/selfad/getadinfo_android.json", [this](const httplib::Request& request,
                                                     httplib::Response& response) {
            // The picture lives on this server, at the address the game reached it by.
            std::string picture = "http://" + request.get_header_value("Host") + "/selfad/banner.png";
            Json(response, {{"i", picture}, {"t", mConfig.value("selfAd", json::object()).value("t", "")}});
        });
        Get("/selfad/banner.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(mBanner, "image/png");
        });
        Get(R"(/userdata/data/([^/]+)/compensationdata)",
            [this](const httplib::Request& request, httplib::Response& response) {
                if (mState.HasCompensation(request.matches[1].str())) {
                    Text(response, "1");
                } else {
                    Text(response, "", 404);
                }
            });
        Get("/userdata/getcompensation.php", [this](const httplib::Request& request,
                                                    httplib::Response& response) {
            std::optional<std::string> compensation = mState.TakeCompensation(request.get_param_value("uid"));
            if (compensation) {
                // Sent exactly as stored. Text added through the control's "raw" key need not be
                // valid JSON, although the content type says so.
                response.set_content(*compensation, JSON_TYPE);
            } else {
                Text(response, "", 404);
            }
        });
        Get(R"(/userdata/data/([^/]+)/specialFlgs)",
            [this](const httplib::Request& request, httplib::Response& response) {
                std::optional<std::string> flags = mState.SpecialFlags(request.matches[1].str());
                Text(response, flags.value_or(""), flags ? 200 : 404);
            });
        Post("/userdata/postnewuser.php",
             [this](const httplib::Request&, const Form& form, httplib::Response& response) {
                 // Checked before AddUser, so a wrong pass leaves no user behind.
                 if (form.Get("pass") != mConfig.value("registrationPass", ""))
                     return Text(response, "error");
                 std::optional<ServerState::NewUser> user = mState.AddUser(form.Get("name"), form.Get("uid"));
                 if (!user) return Text(response, "error");
                 // Two lines, the user id first and the public id second, with no newline at the
                 // end.
                 Text(response, user->userId + "\n" + user->publicId);
             });
        Post("/userdata/postveltraceuserid.php",
             [this](const httplib::Request&, const Form& form, httplib::Response& response) {
                 Text(response, mState.SetPartner(form.Get("uid"), form.Get("vtid")) ? "ok" : "error");
             });
        Post("/userdata/postdatatakeoverid.php",
             [this](const httplib::Request&, const Form& form, httplib::Response& response) {
                 std::optional<int> flg = ParseInt(form.Get("flg"));
                 std::optional<int> version = ParseInt(form.Get("dataVersion"));
                 // Both numbers must parse before the state is touched; a missing one refuses the
                 // whole request.
                 if (!flg || !version) return Text(response, "error");
                 Text(response, mState.PostTakeoverFlag(form.Get("uid"), *flg, *version));
             });
        Post("/userdata/postgamedata.php", [this](const httplib::Request&, const Form& form,
                                                  httplib::Response& response) {
            const FilePart* file = form.File("file");
            // The null check has to come first. The empty name is tested as well, because ReadForm
            // keeps a part without a file name as a file when it names a content type. Names may
            // have 1 to 64 bytes.
            if (file == nullptr || file->fileName.empty() || file->fileName.size() > 64)
                return Text(response, "error");
            Text(response, mState.PutSaveFile(form.Get("uid"), file->fileName, file->bytes) ? "1" : "error");
        });
        Get("/userdata/getgamedata.php",
            [this](const httplib::Request& request, httplib::Response& response) {
                std::optional<int> version = ParseInt(request.get_param_value("dataVersion"));
                std::optional<std::vector<uint8_t>> data;
                // A missing or malformed version never reaches the state. The file name is fixed,
                // so this route hands out no save stored under another name.
                if (version)
                    data = mState.TakeSaveFile(request.get_param_value("uid"), TAKEOVER_FILE_NAME, *version);
                if (!data) return Text(response, "error");
                // Passes the length explicitly, since a save may contain zero bytes.
                response.set_content(reinterpret_cast<const char*>(data->data()), data->size(),
                                     "application/octet-stream");
            });
        Post("/userdata/updateusername.php",
             [this](const httplib::Request&, const Form& form, httplib::Response& response) {
                 Text(response, mState.SetUserName(form.Get("uid"), form.Get("name")) ? "ok" : "error");
             });
    }

    // Test controls take a JSON body and answer "ok" or an error text with status 400.
    void Admin(const std::string& name, std::function<void(const json&, httplib::Response&)> handler) {
        // Registered on the server directly rather than through the Post wrapper above.
        mServer.Post(std::string(ADMIN_PREFIX) + name,
                     [handler](const httplib::Request& request, httplib::Response& response) {
                         if (request.remote_addr != "127.0.0.1" && request.remote_addr != "::1") {
                             return Text(response, "forbidden", 403);
                         }
                         // An empty body counts as an empty object, so controls without arguments
                         // need none. The false makes a syntax error come back as a discarded
                         // value instead of an exception.
                         json body = json::parse(request.body.empty() ? "{}" : request.body, nullptr, false);
                         if (body.is_discarded() || !body.is_object())
                             return Text(response, "not a JSON object", 400);
                         try {
                             // The default reply is set first. A handler with an answer of its own
                             // overwrites it, and so does the catch below when a key is missing or
                             // has the wrong type.
                             Text(response, "ok");
                             handler(body, response);
                         } catch (const std::exception& error) {
                             Text(response, error.what(), 400);
                         }
                     });
    }

    void AddAdminRoutes() {
        Admin("inject", [this](const json& body, httplib::Response&) {
            Injection injection{body.at("kind").get<std::string>(), body.value("status", 200),
                                body.value("body", ""), body.value("ms", 0), body.value("times", 1)};
            // Bytes that are not text (a damaged save file) come as hexadecimal.
            if (body.contains("hex")) injection.body = FromHex(body.at("hex").get<std::string>());
            static const std::vector<std::string> KINDS = {"empty",     "error", "status", "body",
                                                           "malformed", "delay", "stall"};
            // Checked before queuing, as ApplyInjection would otherwise treat an unknown kind like
            // "empty".
            if (std::find(KINDS.begin(), KINDS.end(), injection.kind) == KINDS.end()) {
                throw std::invalid_argument("unknown kind");
            }
            std::lock_guard lock(mMutex);
            // Without a path the injection goes under "*". The path is compared with the request
            // path alone, so it must not include a query.
            mInjections[body.value("path", "*")].push_back(injection);
        });
        // Drops queued injections and records but does not wake a request that is already being
        // held; that one waits out its time or a stop.
        Admin("clear", [this](const json&, httplib::Response&) {
            std::lock_guard lock(mMutex);
            mInjections.clear();
            mRecorded.clear();
        });
        Admin("compensation", [this](const json& body, httplib::Response&) {
            std::string uid = body.at("uid").get<std::string>();
            if (body.contains("raw")) {
                mState.AddCompensation(uid, body.at("raw").get<std::string>());
            } else {
                mState.AddCompensation(
                    uid,
                    json{{"kind", body.at("kind")}, {"id", body.at("id")}, {"num", body.at("num")}}.dump());
            }
        });
        Admin("maintenance", [this](const json& body, httplib::Response&) {
            // Starts from the notice now in force, so {"f": true} switches the flag and keeps the
            // texts that were set before.
            json notice = Maintenance();
            // This is the time of the call, not a setting, so it is not stored.
            notice.erase("d");
            for (const char* key : {"f", "t", "m", "u", "v"}) {
                if (body.contains(key)) notice[key] = body[key];
            }
            mState.PutSetting("maintenance", notice.dump());
        });
        Admin("clock", [this](const json& body, httplib::Response&) {
            // Negative values move the clock back. Sending 0 gives the zone's real time, even when
            // the config sets an offset.
            mState.PutSetting("clockOffsetSeconds", std::to_string(body.at("offsetSeconds").get<int64_t>()));
        });
        Admin("partner", [this](const json& body, httplib::Response&) {
            mState.PutPartner(body.at("id").get<std::string>(), body.at("flags").get<std::string>());
        });
        Admin("requests", [this](const json&, httplib::Response& response) {
            // Held while the list is copied into the reply, as workers may be adding to it.
            std::lock_guard lock(mMutex);
            Json(response, json(mRecorded));
        });
        Admin("check", [this](const json&, httplib::Response& response) {
            Json(response, {{"intact", mState.IsIntact()}});
        });
        Admin("user", [this](const json& body, httplib::Response& response) {
            std::string uid = body.at("uid").get<std::string>();
            Json(response, {{"exists", mState.UserExists(uid)},
                            {"takeover", static_cast<int>(mState.Takeover(uid))},
                            {"compensation", mState.HasCompensation(uid)}});
        });
    }
};

GameServer::GameServer(const fs::path& stateDir) : mImpl(std::make_unique<Impl>(stateDir)) {}

// Defined here because Impl is complete only in this file, and unique_ptr needs the full type to
// delete it.
GameServer::~GameServer() = default;

int GameServer::Bind(int port) {
    if (port == 0) return mImpl->mServer.bind_to_any_port("127.0.0.1");
    return mImpl->mServer.bind_to_port("127.0.0.1", port) ? port : -1;
}

void GameServer::Run() {
    {
        // The check and the mark share one lock with Stop. Either Run sees mStopping and returns
        // without listening, or Stop sees mEntered and waits for the loop to end.
        std::lock_guard lock(mImpl->mMutex);
        if (mImpl->mStopping) return;
        mImpl->mEntered = true;
    }
    mImpl->mServer.listen_after_bind();
    // Also set when listening ends by itself or fails, so a later Stop does not wait in vain.
    mImpl->mFinished = true;
}

void GameServer::Stop() {
    bool entered = false;
    {
        std::lock_guard lock(mImpl->mMutex);
        // Set under the mutex so that a request which has just checked the flag, and is about to
        // sleep, cannot miss the wake-up that follows.
        mImpl->mStopping = true;
        entered = mImpl->mEntered;
    }
    mImpl->mWake.notify_all();
    // A stop that comes while the listen loop is still starting would be lost, so it is repeated
    // until the loop has ended.
    while (entered && !mImpl->mFinished) {
        mImpl->mServer.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace devserver
