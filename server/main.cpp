// The development game server: `server --state DIR --port N` (0 picks a free port).

#include "server/GameServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <pthread.h>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

void Usage(std::ostream& out) {
    out << "usage: server --state DIR [--port N]\n"
           "  Serves the game's server API on 127.0.0.1 from the state folder DIR (state.db,\n"
           "  config.json, optional banner.png). --port 0 (the default) picks a free port.\n"
           "  Prints \"listening on http://127.0.0.1:PORT/\" once ready; stops on SIGINT or SIGTERM.\n";
}

} // namespace

int main(int argc, char** argv) {
    std::string stateDir;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage(std::cout);
            return 0;
        }
        if ((arg == "--state" || arg == "--port") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "--state") {
                stateDir = value;
                continue;
            }
            char* end = nullptr;
            long number = std::strtol(value.c_str(), &end, 10);
            if (end == value.c_str() || *end != '\0' || number < 0 || number > 65535) {
                std::cerr << "server: bad port " << value << '\n';
                return 2;
            }
            port = static_cast<int>(number);
            continue;
        }
        Usage(std::cerr);
        return 2;
    }
    if (stateDir.empty()) {
        Usage(std::cerr);
        return 2;
    }

    // The signals are taken by one waiting thread instead of a handler, so the stop runs as
    // ordinary code; every thread made later inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        devserver::GameServer server(stateDir);
        int bound = server.Bind(port);
        if (bound < 0) {
            std::cerr << "server: cannot listen on 127.0.0.1:" << port << '\n';
            return 1;
        }
        std::thread waiter([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            server.Stop();
        });
        std::cout << "listening on http://127.0.0.1:" << bound << "/" << std::endl;
        server.Run();
        // Run also returns when the listen loop fails; the waiter then needs a signal of its own.
        ::kill(::getpid(), SIGTERM);
        waiter.join();
        std::cerr << "server: stopped\n";
    } catch (const std::exception& error) {
        std::cerr << "server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
