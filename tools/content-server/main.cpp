// quarvel-content-server --root DIR [--host 127.0.0.1] [--port N]
// Serves a published content package folder until interrupted.
#include "tools/content-server/ContentServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Reads the options, starts a ContentServer on the root folder, then keeps the main thread asleep
// in short steps until SIGINT or SIGTERM sets g_stop, and stops the server. The exit code is 2 for
// a bad command line, 1 when Start fails and 0 after a stop or --help. The signal handler does
// nothing but set this flag, since very little else is allowed inside one.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }

int Usage(std::ostream& out, int code) {
    out << "usage: quarvel-content-server --root DIR [--host 127.0.0.1] [--port N]\n"
           "  --root DIR    the folder to serve (a package made by quarvel-packer)\n"
           "  --host ADDR   address to listen on (default 127.0.0.1, loopback only)\n"
           "  --port N      port (default 0: any free port); the address is printed\n"
           "GET and HEAD with byte ranges. A request head must arrive within 10 s, an answer must\n"
           "be read at 1 KB/s or more over every 10 s, a connection idle for 15 s is closed, at most\n"
           "64 connections are served and 32 of one client address; when full, a new connection\n"
           "takes the place of one quiet for a second (else 503). At most 16 ranges in one request\n"
           "(more: 416); paths out of the folder answer 403.\n";
    return code;
}

} // namespace

int main(int argc, char** argv) {
    std::string root, host = "127.0.0.1";
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i], value;
        const auto eq = a.find('=');
        if (a.rfind("--", 0) == 0 && eq != std::string::npos) {
            // Taken before a is shortened. Only the first '=' splits, so "--root=/x=y" gives the
            // folder "/x=y".
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
        } else if ((a == "--root" || a == "--host" || a == "--port") && i + 1 < argc) {
            value = argv[++i];
        }
        if (a == "--help") return Usage(std::cout, 0);
        // An option with an empty value matches none of these branches and ends in the error
        // below.
        if (a == "--root" && !value.empty()) root = value;
        else if (a == "--host" && !value.empty()) host = value;
        else if (a == "--port" && !value.empty()) {
            char* end = nullptr;
            const long p = std::strtol(value.c_str(), &end, 10);
            // *end catches trailing text such as "80x"; a number too big for long comes back
            // clamped, so the range check refuses it too.
            if (!end || *end || p < 0 || p > 65535) {
                std::cerr << "quarvel-content-server: bad port '" << value << "'\n";
                return 2;
            }
            port = int(p);
        } else {
            std::cerr << "quarvel-content-server: unknown or incomplete option '" << argv[i] << "' (see --help)\n";
            return 2;
        }
    }
    if (root.empty()) {
        std::cerr << "quarvel-content-server: --root is required (see --help)\n";
        return 2;
    }
    Quarvel::ContentServer server(root);
    std::string error;
    if (!server.Start(host, port, error)) {
        std::cerr << "quarvel-content-server: " << error << "\n";
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // endl flushes, so a program reading this through a pipe learns the chosen port at once.
    std::cout << "quarvel-content-server: serving " << root << " on " << server.Address() << std::endl;
    while (!g_stop) {
        struct timespec ts {
            0, 100 * 1000 * 1000
        };
        // A signal handled on this thread cuts the sleep short; otherwise the flag is seen within
        // about 100 ms.
        nanosleep(&ts, nullptr);
    }
    server.Stop();
    return 0;
}
