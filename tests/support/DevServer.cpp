/*
 * Spawns the server executable, learns its port from the first line on its standard output and
 * talks plain HTTP to it over raw sockets. The constructor prepares the state folder and config,
 * then runs Start, which throws unless the server announces its address. Admin goes through
 * Request, while Log and RegistrationPass read files in the state folder. Stop and Kill share
 * mPid: whichever reaps the child first sets it to -1, and later calls leave the process alone.
 */
#include "tests/support/DevServer.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr const char* LOG_FILE_NAME = "server.log";
constexpr int START_TIMEOUT_MS = 20000;

std::string RandomLetters(std::size_t count) {
    std::random_device device;
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(static_cast<char>('a' + device() % 26));
    return text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, so Log has no error case of its own.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

fs::path DevServer::Program() { return fs::path(GAME_BUILD_DIR) / "server" / "server"; }

DevServer::DevServer(fs::path stateDir, std::string_view extraConfigJson) : mStateDir(std::move(stateDir)) {
    if (mStateDir.empty()) {
        // mkdtemp overwrites the six X characters in place, so it needs this writable string,
        // which then holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "devserver-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        mStateDir = pattern;
        mOwnsStateDir = true;
    }
    fs::create_directories(mStateDir);
    fs::path config = mStateDir / "config.json";
    if (!fs::exists(config)) {
        nlohmann::json values = {{"registrationPass", RandomLetters(8)}};
        // The caller's keys win over the generated ones, so a test can fix registrationPass by
        // passing it in extraConfigJson.
        values.update(nlohmann::json::parse(extraConfigJson));
        std::ofstream(config) << values.dump(2);
    }
    Start();
}

DevServer::~DevServer() {
    Stop();
    if (mOwnsStateDir) {
        std::error_code ignored;
        fs::remove_all(mStateDir, ignored);
    }
}

void DevServer::Start() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::string log = (mStateDir / LOG_FILE_NAME).string();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    std::string program = Program().string();
    std::string state = mStateDir.string();
    // Port 0 leaves the choice to the server, which is why the port is read back below. The
    // pointers refer to local strings that outlive the spawn call.
    std::vector<char*> argv = {program.data(),         const_cast<char*>("--state"),
                               state.data(),           const_cast<char*>("--port"),
                               const_cast<char*>("0"), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        throw std::runtime_error("cannot start " + program);
    }
    mPid = pid;
    mExitStatus = -1;
    // The first line on its output names the port once it accepts connections.
    std::string line;
    char c = 0;
    pollfd wait{pipeFds[0], POLLIN, 0};
    // The parent has closed its copy of the write end, so a server that exits early gives end of
    // file here instead of a wait for the timeout. That timeout applies to each byte anew.
    while (line.find('\n') == std::string::npos) {
        if (::poll(&wait, 1, START_TIMEOUT_MS) <= 0 || ::read(pipeFds[0], &c, 1) != 1) break;
        line.push_back(c);
    }
    ::close(pipeFds[0]);
    std::size_t colon = line.rfind(':');
    if (line.rfind("listening on http://127.0.0.1:", 0) != 0 || colon == std::string::npos) {
        // A constructor that throws gets no destructor call, so the child must be ended and reaped
        // here.
        Kill();
        throw std::runtime_error("the server did not start: " + Log());
    }
    mPort = std::stoi(line.substr(colon + 1));
}

std::string DevServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/"; }

std::string DevServer::RegistrationPass() const {
    return nlohmann::json::parse(ReadFile(mStateDir / "config.json"))
        .at("registrationPass")
        .get<std::string>();
}

int DevServer::Stop() {
    if (mPid > 0) {
        ::kill(mPid, SIGTERM);
        int status = 0;
        ::waitpid(mPid, &status, 0);
        // Death by a signal maps to 128 plus its number, as shells do: SIGTERM, 15, gives 143.
        mExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // Once the child is reaped the system may reuse its pid, so it must not be signalled
        // again.
        mPid = -1;
    }
    return mExitStatus;
}

void DevServer::Kill() {
    if (mPid > 0) {
        ::kill(mPid, SIGKILL);
        int status = 0;
        ::waitpid(mPid, &status, 0);
        mExitStatus = 128 + SIGKILL;
        mPid = -1;
    }
}

std::string DevServer::Log() const { return ReadFile(mStateDir / LOG_FILE_NAME); }

DevServer::Reply DevServer::Request(std::string_view method, std::string_view target, std::string_view body,
                                    std::string_view contentType) const {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(mPort));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("connect failed");
    }
    std::string request = std::string(method) + " " + std::string(target) +
                          " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(mPort) +
                          "\r\nConnection: close\r\n";
    if (!contentType.empty()) request += "Content-Type: " + std::string(contentType) + "\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    request += body;
    std::size_t sent = 0;
    while (sent < request.size()) {
        // MSG_NOSIGNAL turns a connection closed by the server into an error return, where SIGPIPE
        // would by default end the test process.
        ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buffer[65536];
    // The request asked for "Connection: close", so the end of the stream marks the end of the
    // reply and its Content-Length is not parsed.
    for (;;) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    Reply result;
    std::size_t space = reply.find(' ');
    std::size_t end = reply.find("\r\n\r\n");
    // A reply without a complete header comes back as status 0, which Admin treats as a failure.
    if (space == std::string::npos || end == std::string::npos) return result;
    // In "HTTP/1.1 200 OK" the first space is at index 8, so the three characters from index 9
    // give 200.
    result.status = std::stoi(reply.substr(space + 1, 3));
    result.body = reply.substr(end + 4);
    return result;
}

std::string DevServer::Admin(std::string_view name, std::string_view json) const {
    Reply reply = Request("POST", "/_dev/" + std::string(name), json, "application/json");
    if (reply.status != 200) {
        throw std::runtime_error("admin " + std::string(name) + ": " + std::to_string(reply.status) + " " +
                                 reply.body);
    }
    return reply.body;
}
