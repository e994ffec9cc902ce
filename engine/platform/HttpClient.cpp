/*
 * Runs HTTP requests through one libcurl multi handle, advanced without blocking by Poll in the
 * engine's frame pump. Get and Post have Prepare check the address and set the options, then
 * Launch hands the transfer to libcurl and wraps it for the caller. Poll collects the finished
 * transfers and Complete fills in their results. Refused requests wait in a list of their own
 * until the next Poll, so callers handle both kinds alike. The shared state has no lock, so calls
 * must not overlap between threads.
 */
#include "engine/platform/HttpClient.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"

#include <curl/curl.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine {

// What one transfer needs until it ends. libcurl and the client state hold raw pointers to this
// object and its buffers, so it lives on the heap and keeps its address while its unique_ptr is
// moved about.
struct HttpTransfer::Impl {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    // libcurl does not copy the POST body, so it has to stay here unchanged while the transfer
    // runs.
    std::string postBody;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpResult result;
    bool done = false;
    bool inMulti = false;
    bool refused = false;

    ~Impl() {
        // The easy handle goes first, since it still refers to the mime data.
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (mime != nullptr) curl_mime_free(mime);
    }
};

namespace {

// The pointers here do not own anything; the HttpTransfer destructor takes its entry out before
// the object dies.
struct ClientState {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, HttpTransfer::Impl*> active;
    // Refused before any connection; they report at the next poll like every other transfer.
    std::vector<HttpTransfer::Impl*> refused;
    HttpClient::Timeouts timeouts;
    std::optional<std::filesystem::path> trusted;
};

// Never destroyed: transfers held by static objects may end after other statics are gone.
ClientState& State() {
    // If set-up throws, the static stays uninitialised and the next call tries again.
    static ClientState* state = [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw GameError("libcurl cannot start");
        auto* s = new ClientState();
        s->multi = curl_multi_init();
        if (s->multi == nullptr) throw GameError("libcurl cannot make a transfer set");
        Engine::AddFramePump(&HttpClient::Poll);
        return s;
    }();
    return *state;
}

// libcurl may deliver the body in many pieces, so each is appended. Returning a number other than
// the one offered would make it abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* impl = static_cast<HttpTransfer::Impl*>(user);
    impl->result.body.insert(impl->result.body.end(), reinterpret_cast<uint8_t*>(data),
                             reinterpret_cast<uint8_t*>(data) + size * count);
    return size * count;
}

struct UrlParts {
    std::string scheme;
    std::string host;
};

// Splits out scheme and host, or says in `why` that it could not. No flags are passed, so an
// address without a scheme is not completed by guessing but rejected.
std::optional<UrlParts> ParseUrl(std::string_view url, std::string& why) {
    CURLU* handle = curl_url();
    if (handle == nullptr) throw GameError("libcurl cannot parse addresses");
    std::optional<UrlParts> parts;
    const std::string text(url);
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(handle, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK ||
        curl_url_get(handle, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
        curl_url_get(handle, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        why = "not a valid address";
    } else {
        parts = UrlParts{scheme, host};
    }
    // Both pointers may still be null after a failed step, which curl_free accepts. When parsing
    // succeeded, the strings have already been copied into `parts`.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(handle);
    return parts;
}

// Records the error but does not set done; Poll does that, so even an immediate failure shows up
// as a transfer still in flight first.
void Fail(HttpTransfer::Impl& impl, std::string error) {
    impl.result.error = std::move(error);
    impl.refused = true;
    State().refused.push_back(&impl);
}

std::unique_ptr<HttpTransfer::Impl> Prepare(std::string_view url, HttpClient::Kind kind) {
    auto impl = std::make_unique<HttpTransfer::Impl>();
    std::string why;
    // A refused request returns without an easy handle, so callers must test `refused` before
    // setting further options.
    if (!HttpClient::IsAllowedUrl(url, &why)) {
        // Without the address: it may carry a user id.
        Debug::LogError("HTTP request refused: " + why);
        Fail(*impl, "refused: " + why);
        return impl;
    }
    ClientState& state = State();
    impl->easy = curl_easy_init();
    if (impl->easy == nullptr) throw GameError("libcurl cannot make a transfer");
    CURL* e = impl->easy;
    const std::string text(url);
    // libcurl copies this string, so the local may go out of scope.
    curl_easy_setopt(e, CURLOPT_URL, text.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect would lead to an address that IsAllowedUrl has not seen. A 3xx answer is
    // therefore handed to the caller as it is, with its status and no error.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, impl->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, impl.get());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(state.timeouts.connect.count()));
    const auto total = kind == HttpClient::Kind::File ? state.timeouts.fileTotal : state.timeouts.total;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(total.count()));
    // When no file is set, libcurl keeps its own default certificates.
    if (state.trusted) curl_easy_setopt(e, CURLOPT_CAINFO, state.trusted->c_str());
    std::string ignored;
    if (auto parts = ParseUrl(url, ignored); parts && HttpClient::IsLoopbackHost(parts->host)) {
        // The local server is reached directly even where a proxy is configured.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "*");
    }
    return impl;
}

std::unique_ptr<HttpTransfer> Launch(std::unique_ptr<HttpTransfer::Impl> impl);

} // namespace

HttpTransfer::HttpTransfer(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

// Dropping a transfer early cancels it. The easy handle must leave the multi handle before Impl's
// destructor cleans it up, and the entries in the shared state must go too, or Poll would touch
// freed memory.
HttpTransfer::~HttpTransfer() {
    if (!mImpl) return;
    ClientState& state = State();
    if (mImpl->inMulti) {
        curl_multi_remove_handle(state.multi, mImpl->easy);
        state.active.erase(mImpl->easy);
    }
    std::erase(state.refused, mImpl.get());
}

bool HttpTransfer::IsDone() const { return mImpl->done; }

const HttpResult& HttpTransfer::Result() const {
    // The result may be half filled while the transfer runs, so callers test IsDone first.
    if (!mImpl->done) throw GameError("HTTP result read before the transfer finished");
    return mImpl->result;
}

namespace {

std::unique_ptr<HttpTransfer> Launch(std::unique_ptr<HttpTransfer::Impl> impl) {
    if (!impl->refused) {
        ClientState& state = State();
        if (curl_multi_add_handle(state.multi, impl->easy) != CURLM_OK) {
            // This transfer has an easy handle but is not in the multi handle; inMulti stays
            // false, so the destructor does not try to detach it.
            Fail(*impl, "the transfer could not be started");
        } else {
            impl->inMulti = true;
            state.active.emplace(impl->easy, impl.get());
        }
    }
    return std::unique_ptr<HttpTransfer>(new HttpTransfer(std::move(impl)));
}

// The status stays 0 if no response came. A status and an error can both be present: a 404 gives
// "HTTP 404", and a connection lost after a 200 header keeps 200 beside libcurl's error text.
void Complete(HttpTransfer::Impl& impl, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(impl.easy, CURLINFO_RESPONSE_CODE, &status);
    impl.result.status = status;
    if (code != CURLE_OK) {
        // The buffer holds the more detailed message, but libcurl may leave it empty; then the
        // general text for the code is used.
        impl.result.error = impl.errorBuffer[0] != '\0' ? impl.errorBuffer : curl_easy_strerror(code);
    } else if (status >= 400) {
        impl.result.error = "HTTP " + std::to_string(status);
    }
    impl.done = true;
}

} // namespace

void HttpForm::AddField(std::string name, std::string value) {
    Part part;
    part.name = std::move(name);
    part.value = std::move(value);
    mParts.push_back(std::move(part));
}

void HttpForm::AddField(std::string name, int64_t value) { AddField(std::move(name), std::to_string(value)); }

void HttpForm::AddFile(std::string field, std::vector<uint8_t> bytes, std::string fileName,
                       std::string contentType) {
    Part part;
    part.name = std::move(field);
    part.bytes = std::move(bytes);
    part.fileName = std::move(fileName);
    part.contentType = std::move(contentType);
    part.isFile = true;
    mParts.push_back(std::move(part));
}

bool HttpForm::HasFile() const {
    return std::any_of(mParts.begin(), mParts.end(), [](const Part& p) { return p.isFile; });
}

// Encodes names and values separately, so a '&' or '=' inside them cannot be taken for a
// separator: name "a b" with value "1&2" becomes "a%20b=1%262". File parts are left out.
std::string HttpForm::UrlEncoded() const {
    std::string body;
    for (const Part& part : mParts) {
        if (part.isFile) continue;
        if (!body.empty()) body += '&';
        body += HttpClient::PercentEncode(part.name);
        body += '=';
        body += HttpClient::PercentEncode(part.value);
    }
    return body;
}

std::unique_ptr<HttpTransfer> HttpClient::Get(std::string_view url, Kind kind) {
    auto impl = Prepare(url, kind);
    if (!impl->refused) curl_easy_setopt(impl->easy, CURLOPT_HTTPGET, 1L);
    return Launch(std::move(impl));
}

std::unique_ptr<HttpTransfer> HttpClient::Post(std::string_view url, const HttpForm& form) {
    // One file part turns the whole form into multipart and selects the longer-named fileTotal
    // limit; otherwise the form is sent URL-encoded.
    const bool multipart = form.HasFile();
    auto impl = Prepare(url, multipart ? Kind::File : Kind::Ordinary);
    if (impl->refused) return Launch(std::move(impl));
    CURL* e = impl->easy;
    if (!multipart) {
        impl->postBody = form.UrlEncoded();
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(impl->postBody.size()));
        // Only the pointer is stored, so postBody is filled before this and not changed
        // afterwards.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, impl->postBody.c_str());
    } else {
        impl->mime = curl_mime_init(e);
        for (const HttpForm::Part& p : form.Parts()) {
            curl_mimepart* part = curl_mime_addpart(impl->mime);
            curl_mime_name(part, p.name.c_str());
            if (p.isFile) {
                // curl_mime_data copies the bytes, so the caller's form need not outlive this
                // call. The explicit size lets them contain zeros.
                curl_mime_data(part, reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
                curl_mime_filename(part, p.fileName.c_str());
                curl_mime_type(part, p.contentType.c_str());
            } else {
                curl_mime_data(part, p.value.data(), p.value.size());
            }
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, impl->mime);
    }
    return Launch(std::move(impl));
}

// Does what can be done now and returns. Without repeated calls no transfer moves on or becomes
// done.
void HttpClient::Poll() {
    ClientState& state = State();
    if (!state.active.empty()) {
        int running = 0;
        curl_multi_perform(state.multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(state.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = state.active.find(msg->easy_handle);
            if (it == state.active.end()) continue;
            HttpTransfer::Impl* impl = it->second;
            // Read before the handle is removed, because removal invalidates the message.
            const CURLcode code = msg->data.result;
            state.active.erase(it);
            curl_multi_remove_handle(state.multi, impl->easy);
            // The easy handle itself stays alive for Complete to query and is freed with the
            // transfer.
            impl->inMulti = false;
            Complete(*impl, code);
        }
    }
    for (HttpTransfer::Impl* impl : state.refused)
        impl->done = true;
    state.refused.clear();
}

int HttpClient::InFlight() {
    ClientState& state = State();
    // Finished transfers are in neither container, so they no longer count even while the caller
    // still holds them.
    return static_cast<int>(state.active.size() + state.refused.size());
}

// Prepare reads the limits when a request is made, so transfers already started keep their old
// ones.
void HttpClient::SetTimeouts(const Timeouts& timeouts) { State().timeouts = timeouts; }

HttpClient::Timeouts HttpClient::GetTimeouts() { return State().timeouts; }

void HttpClient::SetTrustedCertificates(std::optional<std::filesystem::path> pemFile) {
    State().trusted = std::move(pemFile);
}

void HttpClient::ResetSettings() {
    State().timeouts = Timeouts{};
    State().trusted.reset();
}

bool HttpClient::IsLoopbackHost(std::string_view host) {
    std::string text(host);
    // An IPv6 host in an address is written in brackets, which inet_pton does not take: "[::1]"
    // becomes "::1".
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    in_addr v4{};
    if (inet_pton(AF_INET, text.c_str(), &v4) == 1) {
        // The whole 127 block counts as loopback, not one address: in host byte order 0x7F000001
        // >> 24 is 127.
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) {
        return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    }
    // Names are not trusted to resolve to this machine.
    return false;
}

bool HttpClient::IsAllowedUrl(std::string_view url, std::string* why) {
    std::string reason;
    auto parts = ParseUrl(url, reason);
    if (parts) {
        std::string scheme = parts->scheme;
        // Lower-cased so that the comparisons below do not depend on how the scheme was written.
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (scheme == "https") return true;
        if (scheme == "http") {
            if (IsLoopbackHost(parts->host)) return true;
            reason = "plain http is allowed only to loopback addresses";
        } else {
            reason = "only http and https addresses are requested";
        }
    }
    // Written only on refusal; an allowed address leaves the caller's string alone.
    if (why != nullptr) *why = reason;
    return false;
}

// Works on bytes, so a UTF-8 "é" (C3 A9) becomes "%C3%A9", and a space becomes "%20" rather than
// '+'.
std::string HttpClient::PercentEncode(std::string_view value) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Unsigned, so that bytes from 0x80 up shift to an index between 0 and 15 instead of a
    // negative one.
    for (unsigned char c : value) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

std::string HttpClient::WithQuery(std::string url,
                                  const std::vector<std::pair<std::string, std::string>>& query) {
    if (query.empty()) return url;
    // Continues a query that is already there: "p?a=1" with b=2 gives "p?a=1&b=2", while "p" gives
    // "p?b=2".
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : query) {
        url += separator;
        url += PercentEncode(key);
        url += '=';
        url += PercentEncode(value);
        separator = '&';
    }
    return url;
}

} // namespace engine
