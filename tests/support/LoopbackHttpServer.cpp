/*
 * Runs an httplib server on its own thread, answers from a table of exact paths and keeps a record
 * of what arrived. Both constructors end in Start, which installs catch-all GET and POST handlers
 * that share one step: store the request, look up its handler, run it. Callers change routes and
 * read the record from other threads, so one mutex guards the routes, the record and the release
 * flag. A handler may block in Stall until Release or its time limit.
 */
#include "tests/support/LoopbackHttpServer.h"

#include "engine/core/GameError.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <thread>

namespace testsupport {

struct LoopbackHttpServer::Impl {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    std::map<std::string, Handler> routes;
    std::vector<Request> received;
};

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Form decoding as a server does it: "+" is a blank, %XX a byte.
std::string FormDecode(std::string_view text) {
    // "a%2Bb+c" becomes "a+b c", as 2 * 16 + 11 is 43, the code of "+". A percent sign without two
    // hex digits after it, as in "50%", is kept as it is.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits before decoding, so an encoded %26 or %3D stays inside its name or value. "a=1&b" gives a
// with "1" and b with an empty value. A trailing "&" adds a part with an empty name, because the
// loop also runs when start equals the size.
std::vector<LoopbackHttpServer::Part> ParseUrlEncoded(std::string_view body) {
    std::vector<LoopbackHttpServer::Part> parts;
    if (body.empty()) return parts;
    std::size_t start = 0;
    while (start <= body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) end = body.size();
        std::string_view pair = body.substr(start, end - start);
        std::size_t eq = pair.find('=');
        LoopbackHttpServer::Part part;
        part.name = FormDecode(pair.substr(0, eq));
        if (eq != std::string_view::npos) part.value = FormDecode(pair.substr(eq + 1));
        parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer() : mImpl(std::make_unique<Impl>()) {
    mImpl->server = std::make_unique<httplib::Server>();
    Start();
}

LoopbackHttpServer::LoopbackHttpServer(const std::filesystem::path& certificate,
                                       const std::filesystem::path& key)
    : mImpl(std::make_unique<Impl>()), mTls(true) {
    mImpl->server = std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
    if (!mImpl->server->is_valid())
        throw engine::GameError("the test HTTPS server cannot use its certificate");
    Start();
}

void LoopbackHttpServer::Start() {
    httplib::Server& server = *mImpl->server;
    // One request per connection: a stopped server then never waits for idle keep-alive clients.
    server.set_keep_alive_max_count(1);
    auto record = [this](const httplib::Request& req, Request request, httplib::Response& res) {
        request.method = req.method;
        request.path = req.path;
        auto q = req.target.find('?');
        if (q != std::string::npos) request.query = req.target.substr(q + 1);
        request.contentType = req.get_header_value("Content-Type");
        Handler handler;
        {
            // The request is stored before its handler runs, so Received shows it even while the
            // handler stalls. The handler is copied out and run after the lock ends, because it
            // may call Stall, On or Release, which lock this same non-recursive mutex.
            std::lock_guard lock(mImpl->mutex);
            mImpl->received.push_back(request);
            auto it = mImpl->routes.find(req.path);
            if (it != mImpl->routes.end()) handler = it->second;
        }
        Reply reply{404, "not found", "text/plain"};
        if (handler) reply = handler(request);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    };
    server.Get(
        ".*", [record](const httplib::Request& req, httplib::Response& res) { record(req, Request{}, res); });
    server.Post(".*", [record](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader) {
        Request request;
        if (req.is_multipart_form_data()) {
            reader(
                [&](const httplib::MultipartFormData& file) {
                    // This callback opens a part at its headers; the next one may run several
                    // times for it and appends each piece to the last part.
                    request.parts.push_back(Part{file.name, "", file.filename, file.content_type});
                    return true;
                },
                [&](const char* data, size_t length) {
                    request.parts.back().value.append(data, length);
                    return true;
                });
        } else {
            reader([&](const char* data, size_t length) {
                request.body.append(data, length);
                return true;
            });
            // A body that is not multipart is split as a form whatever its content type, so the
            // JSON body "{}" yields one part named "{}". The raw text stays in body.
            request.parts = ParseUrlEncoded(request.body);
        }
        record(req, std::move(request), res);
    });
    // Binding comes before the thread starts, so the port is known and a failure can throw from
    // the constructor.
    mPort = server.bind_to_any_port("127.0.0.1");
    if (mPort <= 0) throw engine::GameError("the test HTTP server cannot bind a loopback port");
    mImpl->thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() acts only on a running server, so this wait keeps an early destruction from joining a
    // thread that goes on listening.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Stopping waits for handlers still running, and one inside Stall would hold it up until its
    // limit, so they are released first.
    Release();
    mImpl->server->stop();
    if (mImpl->thread.joinable()) mImpl->thread.join();
}

void LoopbackHttpServer::On(const std::string& path, Handler handler) {
    std::lock_guard lock(mImpl->mutex);
    mImpl->routes[path] = std::move(handler);
}

void LoopbackHttpServer::Serve(const std::string& path, std::string body, int status) {
    On(path, [body = std::move(body), status](const Request&) { return Reply{status, body, "text/plain"}; });
}

std::string LoopbackHttpServer::BaseUrl() const {
    return std::string(mTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(mPort) + "/";
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Received() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->received;
}

int LoopbackHttpServer::CountOf(const std::string& path) const {
    std::lock_guard lock(mImpl->mutex);
    int n = 0;
    for (const Request& r : mImpl->received)
        n += r.path == path ? 1 : 0;
    return n;
}

void LoopbackHttpServer::Release() {
    {
        std::lock_guard lock(mImpl->mutex);
        // The flag is never set back: after one Release, each later Stall returns at once.
        mImpl->isReleased = true;
    }
    mImpl->released.notify_all();
}

void LoopbackHttpServer::Stall(std::chrono::milliseconds limit) {
    std::unique_lock lock(mImpl->mutex);
    // The wait gives up the mutex, so other requests are still recorded. Checking the flag covers
    // spurious wakeups and a Release that came earlier.
    mImpl->released.wait_for(lock, limit, [this] { return mImpl->isReleased; });
}

LoopbackHttpServer::CertificateFiles LoopbackHttpServer::MakeSelfSignedCertificate(
    const std::filesystem::path& dir) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (key == nullptr || cert == nullptr) throw engine::GameError("cannot make a test key");
    // The version field counts from zero, so 2 means X.509 v3, which extensions need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // Clients that connect to an IP address check it against the IP entries of the alternative
    // name. CA:TRUE lets a test use this certificate as its own trust anchor.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers the fields and extensions set above, so it has to come after them.
    X509_sign(cert, key, EVP_sha256());
    CertificateFiles files{dir / "test-cert.pem", dir / "test-key.pem"};
    FILE* out = std::fopen(files.certificate.c_str(), "wb");
    PEM_write_X509(out, cert);
    std::fclose(out);
    out = std::fopen(files.key.c_str(), "wb");
    // No cipher is given, so the key is written unencrypted and loads without a passphrase.
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
    return files;
}

} // namespace testsupport
