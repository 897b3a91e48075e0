/*
 * Runs an HTTP server on one background thread: Start binds a listener and launches Loop, which
 * polls the sockets, accepts connections and moves each between reading a request head and sending
 * an answer. Received bytes gather in Connection::in, NextRequest cuts one head from them and gets
 * an Answer from StaticFiles, Begin queues it, and Write sends it piece by piece. Sockets are
 * non-blocking, so Read and Write do what they can and keep their place for the next pass. The
 * connection list belongs to the loop thread; Stop wakes that thread through a pipe and joins it
 * before closing what is left.
 */
#include "tools/content-server/ContentServer.h"

#include "tools/content-server/StaticFiles.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <list>
#include <thread>
#include <vector>

namespace Quarvel {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr size_t kChunk = 64 * 1024;

void NonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

// readingHead picks the state: true while bytes gather in the buffer, false from Begin until Write
// has sent the last segment. Loop polls for input only in the first state, so a client's further
// requests wait while an answer goes out.
struct Connection {
    int fd = -1;
    std::string in; // received, not yet answered
    Clock::time_point lastActivity;
    Clock::time_point headStart; // first byte of the request being read
    bool readingHead = true;
    int requests = 0;

    // The answer being sent.
    Answer answer;
    size_t segment = 0;
    size_t textSent = 0;
    // Counts bytes read from the file into pending, so it can run ahead of what the socket took by
    // up to one chunk.
    uint64_t fileSent = 0;
    std::string pending; // file bytes read but not yet sent
    size_t pendingSent = 0;
    bool closing = false;          // close once the answer is out
    bool eof = false;              // the client has stopped sending
    std::string peer;              // client address
    uint64_t sentTotal = 0;        // bytes sent on this connection
    Clock::time_point windowStart; // the send-rate window of the answer in progress
    uint64_t windowSent = 0;       // sentTotal when that window began
};

// The port is left out, so connections from one address compare equal in Accept. Another address
// family gives an empty string.
std::string PeerOf(const sockaddr_storage& ss) {
    char text[INET6_ADDRSTRLEN] = {0};
    if (ss.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(ss).sin_addr, text, sizeof text);
    else if (ss.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(ss).sin6_addr, text, sizeof text);
    return text;
}

} // namespace

struct ContentServer::Impl {
    ServerLimits limits;
    int listener = -1;
    int wake[2] = {-1, -1};
    std::thread thread;
    std::list<Connection> connections;
    // Atomic because OpenConnections reads it from other threads, which must not touch the list.
    std::atomic<int> open{0};

    void Loop(const StaticFiles& files);
    void Accept();
    bool Read(Connection& c);
    bool Write(Connection& c);
    void Begin(Connection& c, Answer a);
    bool NextRequest(Connection& c, const StaticFiles& files);
};

ContentServer::ContentServer(std::string root, ServerLimits limits)
    : m_root(std::move(root)), m_impl(std::make_unique<Impl>()) {
    m_impl->limits = limits;
}

ContentServer::~ContentServer() { Stop(); }

std::string ContentServer::Resolve(const std::string& root, const std::string& requestPath) {
    std::string file;
    return StaticFiles::Locate(root, requestPath, file) == StaticFiles::Lookup::Found ? file : std::string();
}

void ContentServer::Impl::Begin(Connection& c, Answer a) {
    c.answer = std::move(a);
    // The head becomes segment 0 with text and no file bytes, so Write needs no special case for
    // it.
    c.answer.body.insert(c.answer.body.begin(), Segment{c.answer.head, 0, 0});
    c.segment = 0;
    c.textSent = 0;
    c.fileSent = 0;
    c.pending.clear();
    c.pendingSent = 0;
    c.readingHead = false;
    c.closing = c.answer.close || c.eof || ++c.requests >= limits.maxRequestsPerConnection;
    c.windowStart = Clock::now();
    c.windowSent = c.sentTotal;
}

// Parses the next complete request head in c.in, if there is one.
bool ContentServer::Impl::NextRequest(Connection& c, const StaticFiles& files) {
    size_t end = c.in.find("\r\n\r\n");
    size_t skip = 4;
    if (end == std::string::npos) {
        end = c.in.find("\n\n");
        skip = 2;
    }
    if (end == std::string::npos) {
        if (c.in.size() > limits.maxHeadBytes) Begin(c, StaticFiles::Error(431, "request head too large", true));
        // True only when the 431 above was begun, since Begin clears readingHead; otherwise the
        // head is still incomplete.
        return !c.readingHead;
    }
    if (end > limits.maxHeadBytes) {
        Begin(c, StaticFiles::Error(431, "request head too large", true));
        return true;
    }
    RequestHead req;
    const bool ok = RequestHead::Parse(c.in.substr(0, end), req);
    c.in.erase(0, end + skip);
    std::string value;
    // No request of ours has a body; one that says it has is not read, so the
    // connection cannot be reused.
    const bool body = req.Header("content-length", value) ? value != "0" : req.Header("transfer-encoding", value);
    if (!ok) Begin(c, StaticFiles::Error(400, "bad request", true));
    else if (body) Begin(c, StaticFiles::Error(400, "request bodies are not accepted", true));
    else Begin(c, files.Respond(req));
    return true;
}

bool ContentServer::Impl::Read(Connection& c) {
    char buf[4096];
    while (true) {
        const ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
        if (n == 0) {
            // A client may send its request and shut its side: answer what came.
            c.eof = true;
            return !c.in.empty();
        }
        // Nothing left to read, or an interrupted call, is no failure: poll reports the socket
        // again when there is more.
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        c.lastActivity = Clock::now();
        // Set only by the first byte into an empty buffer, so sending a head one byte at a time
        // does not push its deadline back.
        if (c.readingHead && c.in.empty()) c.headStart = c.lastActivity;
        c.in.append(buf, size_t(n));
        // The 4 is the longer blank line: a head of exactly maxHeadBytes still fits with its CR LF
        // CR LF.
        if (c.in.size() > limits.maxHeadBytes + 4) break; // enough to decide
    }
    return true;
}

// Sends as much of the answer as the socket takes. False: close the connection.
bool ContentServer::Impl::Write(Connection& c) {
    auto& body = c.answer.body;
    while (c.segment < body.size()) {
        Segment& s = body[c.segment];
        if (c.textSent < s.text.size()) {
            const ssize_t n = ::send(c.fd, s.text.data() + c.textSent, s.text.size() - c.textSent, MSG_NOSIGNAL);
            if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            c.textSent += size_t(n);
            c.sentTotal += uint64_t(n);
            c.lastActivity = Clock::now();
            continue;
        }
        if (c.pendingSent < c.pending.size()) {
            const ssize_t n = ::send(c.fd, c.pending.data() + c.pendingSent, c.pending.size() - c.pendingSent,
                                     MSG_NOSIGNAL);
            if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            c.pendingSent += size_t(n);
            c.sentTotal += uint64_t(n);
            c.lastActivity = Clock::now();
            continue;
        }
        // Reached only when pending is fully sent. A length of 150000 goes out as reads of 65536,
        // 65536 and 18928 bytes when each read is filled; a short read just means another round.
        if (c.fileSent < s.length) {
            const size_t want = size_t(std::min<uint64_t>(kChunk, s.length - c.fileSent));
            c.pending.resize(want);
            const ssize_t n = ::pread(*c.answer.file, c.pending.data(), want, off_t(s.offset + c.fileSent));
            if (n <= 0) return false; // the file shrank under us: the length promised cannot be kept
            c.pending.resize(size_t(n));
            c.pendingSent = 0;
            c.fileSent += uint64_t(n);
            continue;
        }
        ++c.segment;
        c.textSent = 0;
        c.fileSent = 0;
        c.pending.clear();
        c.pendingSent = 0;
    }
    // The whole answer is out.
    if (c.closing) return false;
    // Dropping the answer releases its file, whose deleter closes the descriptor.
    c.answer = Answer();
    c.readingHead = true;
    if (!c.in.empty()) c.headStart = Clock::now(); // a pipelined request already waits
    return true;
}

void ContentServer::Impl::Accept() {
    const auto evictAfter = std::chrono::duration<double>(limits.evictAfterSeconds);
    while (true) {
        sockaddr_storage from{};
        socklen_t len = sizeof from;
        const int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&from), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) return;
        const std::string peer = PeerOf(from);
        int fromPeer = 0;
        for (const Connection& c : connections) fromPeer += c.peer == peer;
        // An address at its share competes only with itself: with the defaults, its 33rd
        // connection can take the place of one of its own 32 and no other, even while the server
        // has room.
        const bool peerFull = fromPeer >= limits.maxPerAddress;
        if (peerFull || int(connections.size()) >= limits.maxConnections) {
            // The quietest connection (of this address when its share is used up)
            // makes room, once it has been quiet for a while.
            const auto now = Clock::now();
            auto victim = connections.end();
            for (auto it = connections.begin(); it != connections.end(); ++it) {
                if (peerFull && it->peer != peer) continue;
                if (now - it->lastActivity < evictAfter) continue;
                if (victim == connections.end() || it->lastActivity < victim->lastActivity) victim = it;
            }
            if (victim == connections.end()) {
                // Best effort, never waiting: a full server says so and hangs up.
                static const char busy[] =
                    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 5\r\nRetry-After: 1\r\n"
                    "Connection: close\r\n\r\nbusy\n";
                (void)!::send(fd, busy, sizeof busy - 1, MSG_NOSIGNAL);
                ::close(fd);
                continue;
            }
            ::close(victim->fd);
            connections.erase(victim);
        }
        Connection c;
        c.fd = fd;
        c.peer = peer;
        c.lastActivity = c.headStart = Clock::now();
        connections.push_back(std::move(c));
    }
}

void ContentServer::Impl::Loop(const StaticFiles& files) {
    const auto headerLimit = std::chrono::duration<double>(limits.headerTimeoutSeconds);
    const auto idleLimit = std::chrono::duration<double>(limits.idleTimeoutSeconds);
    const auto sendWindow = std::chrono::duration<double>(limits.sendWindowSeconds);
    std::vector<pollfd> fds;
    while (true) {
        fds.clear();
        fds.push_back({wake[0], POLLIN, 0});
        fds.push_back({listener, POLLIN, 0});
        // The entries follow the list's order, starting at index 2; the matching below relies on
        // this.
        for (const Connection& c : connections) fds.push_back({c.fd, short(c.readingHead ? POLLIN : POLLOUT), 0});
        // Wake at least every 100 ms to apply the timeouts.
        if (::poll(fds.data(), fds.size(), 100) < 0 && errno != EINTR) return;
        if (fds[0].revents) return;
        if (fds[1].revents & POLLIN) Accept();

        open.store(int(connections.size()));
        // Stamps set later in this pass can be newer than now; the difference is then negative and
        // trips no limit.
        const auto now = Clock::now();
        size_t i = 2;
        // i moves on even when a connection is erased, since fds still holds its entry.
        for (auto it = connections.begin(); it != connections.end(); ++i) {
            Connection& c = *it;
            bool keep = true;
            // Accept may have erased or added connections after fds was filled, so positions can
            // shift or run past its end. An entry that no longer matches is skipped; poll reports
            // its event again on the next pass.
            if (i < fds.size() && fds[i].fd == c.fd && fds[i].revents) {
                if (fds[i].revents & (POLLERR | POLLNVAL)) keep = false;
                else if (c.readingHead) keep = Read(c);
                else keep = Write(c);
            }
            // Answer every request that is complete, as far as the socket takes it.
            while (keep) {
                // Alternates between sending an answer and cutting out the next request, so
                // several requests received together can be answered in one pass. Write sets
                // readingHead again once an answer is fully out.
                if (!c.readingHead) {
                    keep = Write(c);
                    if (!c.readingHead) break; // the socket is full; go on when it drains
                } else if (c.in.empty() || !NextRequest(c, files)) {
                    if (c.eof) keep = false; // nothing more will come
                    break;
                }
            }
            if (keep && c.readingHead && !c.in.empty() && now - c.headStart > headerLimit) {
                Begin(c, StaticFiles::Error(408, "request head took too long", true));
                keep = Write(c) && false;
            }
            if (keep && now - c.lastActivity > idleLimit) keep = false;
            // A reader that takes the answer too slowly over a whole window.
            if (keep && !c.readingHead && now - c.windowStart >= sendWindow) {
                const double window = std::chrono::duration<double>(now - c.windowStart).count();
                // With the defaults a window of 10 s needs 10240 bytes. sentTotal counts what the
                // socket accepted, and Begin restarts the window, so each answer is measured from
                // its own start.
                if (double(c.sentTotal - c.windowSent) < limits.minSendBytesPerSecond * window) keep = false;
                c.windowStart = now;
                c.windowSent = c.sentTotal;
            }
            if (!keep) {
                ::close(c.fd);
                it = connections.erase(it);
            } else {
                ++it;
            }
        }
    }
}

bool ContentServer::Start(const std::string& host, int port, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(m_root, ec)) {
        error = "not a folder: " + m_root;
        return false;
    }
    if (m_impl->thread.joinable()) {
        error = "already serving";
        return false;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) {
        error = "cannot listen on " + host + ": unknown address";
        return false;
    }
    int fd = -1;
    // A name can resolve to several addresses; the first that both binds and listens is kept, and
    // a failed one leaves fd at -1 so the loop goes on.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) != 0 || ::listen(fd, 128) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0) {
        error = "cannot listen on " + host + ":" + service + ": " + std::strerror(errno);
        return false;
    }
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
    // Read back from the socket because port 0 lets the system choose; the port is stored in
    // network byte order.
    m_port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    if (::pipe2(m_impl->wake, O_CLOEXEC) != 0) {
        ::close(fd);
        error = std::string("cannot start: ") + std::strerror(errno);
        return false;
    }
    // Accept loops until accept4 fails; on a blocking listener it would hang the serving thread
    // once the queue is empty.
    NonBlocking(fd);
    m_impl->listener = fd;
    m_host = host;
    // Started last, when the listener and the pipe are in place. The thread owns its StaticFiles
    // but only borrows Impl, which outlives it because the destructor calls Stop, which joins.
    m_impl->thread = std::thread(
        [impl = m_impl.get(), files = StaticFiles(m_root, size_t(m_impl->limits.maxRanges))] { impl->Loop(files); });
    return true;
}

void ContentServer::Stop() {
    if (!m_impl || !m_impl->thread.joinable()) return;
    (void)!::write(m_impl->wake[1], "x", 1);
    m_impl->thread.join();
    // After the join no other thread uses the list or the descriptors, so they can be closed here.
    for (Connection& c : m_impl->connections) ::close(c.fd);
    m_impl->connections.clear();
    ::close(m_impl->listener);
    ::close(m_impl->wake[0]);
    ::close(m_impl->wake[1]);
    m_impl->listener = m_impl->wake[0] = m_impl->wake[1] = -1;
}

int ContentServer::OpenConnections() const { return m_impl ? m_impl->open.load() : 0; }

std::string ContentServer::Address() const {
    // A colon in the host means an IPv6 address, which needs brackets to keep its colons apart
    // from the port's.
    const bool v6 = m_host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + m_host + "]" : m_host) + ":" + std::to_string(m_port);
}

} // namespace Quarvel
