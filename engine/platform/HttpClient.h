#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Named text fields and file parts of a POST, kept in the order they were added. Without a file
// part it is sent as application/x-www-form-urlencoded, otherwise as multipart/form-data.
class HttpForm {
public:
    struct Part {
        std::string name;
        std::string value;          // text fields
        std::vector<uint8_t> bytes; // file parts
        std::string fileName;
        std::string contentType;
        bool isFile = false;
    };

    void AddField(std::string name, std::string value);
    // Integers are sent as decimal text.
    void AddField(std::string name, int64_t value);
    void AddField(std::string name, int value) { AddField(std::move(name), static_cast<int64_t>(value)); }
    void AddField(std::string name, const char* value) { AddField(std::move(name), std::string(value)); }
    void AddFile(std::string field, std::vector<uint8_t> bytes, std::string fileName,
                 std::string contentType);

    const std::vector<Part>& Parts() const { return mParts; }
    bool HasFile() const;
    // "name=value&..." with both sides percent-encoded (text fields only).
    std::string UrlEncoded() const;

private:
    std::vector<Part> mParts;
};

// What a finished transfer reports.
struct HttpResult {
    // 0 when no reply status arrived.
    long status = 0;
    // As received, also for error statuses and cut-off transfers.
    std::vector<uint8_t> body;
    // Empty exactly when the transfer succeeded with a status below 400; otherwise a short text
    // saying what failed (the transport's own message, a refusal, or "HTTP <status>").
    std::string error;

    bool IsError() const { return !error.empty(); }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};

// One request in flight. It advances only inside HttpClient::Poll (the frame loop), so its result
// is read on the main thread. Destroying it before it is done cancels the transfer.
class HttpTransfer {
public:
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool IsDone() const;
    // Valid once IsDone().
    const HttpResult& Result() const;

    // Made only by HttpClient (Impl is private to it).
    struct Impl;
    explicit HttpTransfer(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> mImpl;
};

// The game's HTTP client over libcurl's multi interface, driven from the frame loop with no threads
// of its own. TLS peer and host verification are always on; plain http is allowed only to loopback
// addresses (127.0.0.0/8, ::1); only http and https are spoken; redirects are not followed.
class HttpClient {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{10'000};
        std::chrono::milliseconds total{60'000};
        // Uploads of save files and downloads of pictures and save data.
        std::chrono::milliseconds fileTotal{300'000};
    };

    enum class Kind { Ordinary, File };

    static std::unique_ptr<HttpTransfer> Get(std::string_view url, Kind kind = Kind::Ordinary);
    // A form with a file part counts as a file transfer.
    static std::unique_ptr<HttpTransfer> Post(std::string_view url, const HttpForm& form);

    // Advances every transfer and completes the finished ones. The engine calls it at the start
    // of each frame; code without a running engine may call it itself.
    static void Poll();
    // Transfers started and not yet done.
    static int InFlight();

    static void SetTimeouts(const Timeouts& timeouts);
    static Timeouts GetTimeouts();

    // Certificates (PEM) to trust instead of the system's bundle; nullopt: the system's again.
    static void SetTrustedCertificates(std::optional<std::filesystem::path> pemFile);

    // Whether a request to `url` would be attempted; otherwise `why` tells the reason.
    static bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);
    static bool IsLoopbackHost(std::string_view host);

    // RFC 3986 percent-encoding: letters, digits and "-._~" stay, every other byte becomes %XX.
    static std::string PercentEncode(std::string_view value);
    // `url` followed by "?" (or "&" when it already has a query) and the encoded pairs.
    static std::string WithQuery(std::string url,
                                 const std::vector<std::pair<std::string, std::string>>& query);

    // Timeouts and trusted certificates back to their defaults (tests).
    static void ResetSettings();
};

} // namespace engine
