#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// A real HTTP (or HTTPS) server on a free loopback port, running on its own thread for the life of
// the object. Tests register routes and read back what the server received, in the order it came.
class LoopbackHttpServer {
public:
    struct Part {
        std::string name;
        std::string value; // text field value or file content
        std::string fileName;
        std::string contentType;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string query; // raw, without "?"
        std::string contentType;
        std::string body;        // raw body of non-multipart requests
        std::vector<Part> parts; // urlencoded fields or multipart parts, in the order received
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
    };

    using Handler = std::function<Reply(const Request&)>;

    // Plain HTTP on 127.0.0.1.
    LoopbackHttpServer();
    // HTTPS with the given PEM certificate and key files.
    LoopbackHttpServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Routes match the path exactly (GET and POST).
    void On(const std::string& path, Handler handler);
    // A route that always answers with `body`.
    void Serve(const std::string& path, std::string body, int status = 200);

    // "http://127.0.0.1:<port>/" (or https).
    std::string BaseUrl() const;
    int Port() const { return mPort; }

    std::vector<Request> Received() const;
    int CountOf(const std::string& path) const;

    // Handlers that stall wait on this; the destructor releases them too.
    void Release();
    // Blocks a handler until Release or `limit`.
    void Stall(std::chrono::milliseconds limit);

    // A self-signed certificate for 127.0.0.1 and its key, written as PEM files into `dir`.
    struct CertificateFiles {
        std::filesystem::path certificate;
        std::filesystem::path key;
    };
    static CertificateFiles MakeSelfSignedCertificate(const std::filesystem::path& dir);

private:
    struct Impl;
    void Start();

    std::unique_ptr<Impl> mImpl;
    int mPort = 0;
    bool mTls = false;
};

} // namespace testsupport
