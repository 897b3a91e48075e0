#pragma once
// ContentServer: serves the files of one folder over HTTP GET and HEAD (with byte
// ranges), for development and tests. Loopback unless told otherwise; a request
// for a path outside the root (.., or through a symbolic link out of it) is
// refused with 403.
//
// One thread serves every connection from a poll loop, so a slow or stalled
// client only holds its own connection, and each connection is bounded: its
// request head must arrive within the header timeout, an answer must be read at a
// minimum rate, a connection that moves no byte for the idle timeout is closed, and
// a request with more ranges than the cap is answered 416. One client address holds
// at most its share of the connections. When the server (or the address's share) is
// full, a new connection takes the place of the one that has moved nothing for the
// longest (stalled clients cannot keep new ones out by reopening at once); only when
// every connection is busy is it answered 503 and closed.
// Owns the listening socket, the connections and the thread.
#include <memory>
#include <string>

namespace Quarvel {

struct ServerLimits {
    double headerTimeoutSeconds = 10.0; // from a request's first byte to its blank line
    double idleTimeoutSeconds = 15.0;   // no byte received or sent
    int maxConnections = 64;
    int maxPerAddress = 32;         // connections of one client address: half, the rest for others
    double evictAfterSeconds = 1.0; // a connection this quiet gives its place to a new one
    // An answer in progress must be read at least this fast over every window: a
    // client that reads a byte now and then holds nothing for long.
    double minSendBytesPerSecond = 1024.0;
    double sendWindowSeconds = 10.0;
    int maxRanges = 16;              // byte ranges in one request
    size_t maxHeadBytes = 16 * 1024; // request line and headers
    int maxRequestsPerConnection = 1000;
};

class ContentServer {
public:
    explicit ContentServer(std::string root, ServerLimits limits = {});
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds host:port (port 0: any free port) and serves on a thread.
    bool Start(const std::string& host, int port, std::string& error);
    void Stop();
    int Port() const { return m_port; }
    // Connections open now (as of the serving loop's last pass).
    int OpenConnections() const;
    std::string Address() const; // "http://host:port"

    // The file a request path names inside root, or "" when it is not a regular
    // file inside root.
    static std::string Resolve(const std::string& root, const std::string& requestPath);

private:
    struct Impl;
    std::string m_root;
    std::string m_host;
    int m_port = 0;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Quarvel
