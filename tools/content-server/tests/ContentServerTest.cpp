// quarvel-content-server over real sockets on an ephemeral port: files, ranges,
// paths out of the root, and clients that are slow, idle, too many or greedy.
#include "tools/content-server/ContentServer.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Quarvel::ContentServer;
using Quarvel::ServerLimits;

namespace {

struct Tmp {
    fs::path path;
    Tmp() {
        std::string t = (fs::temp_directory_path() / "quarvel-cs-XXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~Tmp() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    void Write(const std::string& rel, const std::string& text) const {
        fs::create_directories((path / rel).parent_path());
        std::ofstream(path / rel, std::ios::binary) << text;
    }
};

// A client socket whose reads give up after `seconds` (so a blocked server fails
// the test instead of hanging it).
int Connect(int port, double seconds = 5.0) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Whole seconds and the rest go in separately: 2.5 becomes 2 seconds and 500000 microseconds.
    timeval tv{long(seconds), long((seconds - long(seconds)) * 1e6)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// MSG_NOSIGNAL matters because the slow-header test keeps writing to connections the server has
// dropped; a SIGPIPE there would kill the whole test process.
void Send(int fd, const std::string& text) { (void)!::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }

struct Reply {
    int status = 0;
    std::string head, body;
    bool closed = false; // the server hung up (or the read timed out)
};

// Reads one answer: the head, then Content-Length bytes (none for HEAD). Bytes
// past it (the next pipelined answer) stay in buf.
Reply Read(int fd, std::string& buf, bool headOnly = false) {
    Reply r;
    char chunk[65536];
    size_t headEnd = std::string::npos, want = 0;
    while (true) {
        // The buffer is examined before the socket is read, so an answer already left in buf by an
        // earlier call is returned without waiting. Once the head is cut off, buf holds body bytes
        // only.
        if (headEnd == std::string::npos && (headEnd = buf.find("\r\n\r\n")) != std::string::npos) {
            r.head = buf.substr(0, headEnd + 4);
            // "HTTP/1.1 " is nine characters long, so the digits start at offset 9, and atoi stops
            // at the space after them.
            r.status = std::atoi(r.head.c_str() + 9);
            const size_t cl = r.head.find("Content-Length: ");
            // The header name with its colon and space takes 16 characters. Without that header,
            // or for HEAD, want is 0 and the reply returns at once with an empty body.
            want = cl == std::string::npos || headOnly ? 0 : std::strtoull(r.head.c_str() + cl + 16, nullptr, 10);
            buf.erase(0, headEnd + 4);
        }
        if (headEnd != std::string::npos && buf.size() >= want) {
            r.body = buf.substr(0, want);
            buf.erase(0, want);
            return r;
        }
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // Zero means the server hung up, and a negative result includes the receive timeout set in
        // Connect. The bytes that did arrive are kept as the body so a failing test can show them.
        if (n <= 0) {
            r.closed = true;
            r.body = buf;
            return r;
        }
        buf.append(chunk, size_t(n));
    }
}

// For connections that yield one answer: the buffer dies with the call, and any bytes of a
// following answer die with it. Pipelined reads must share a buffer through the other overload.
Reply Read(int fd) {
    std::string buf;
    return Read(fd, buf);
}

// The path is sent exactly as given, so "/../" and "%2e%2e" reach the server unresolved. extra is
// pasted between two headers and so must be whole lines, each ending in "\r\n".
Reply Get(int port, const std::string& path, const std::string& extra = "") {
    const int fd = Connect(port);
    Send(fd, "GET " + path + " HTTP/1.1\r\nHost: x\r\n" + extra + "Connection: close\r\n\r\n");
    Reply r = Read(fd);
    ::close(fd);
    return r;
}

// True when the server closes fd within `seconds` (reading whatever it sends first).
bool ClosedBy(int fd, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char c[512];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{fd, POLLIN, 0};
        // Waiting in slices of 100 ms lets the loop look at the deadline again even when nothing
        // arrives.
        if (::poll(&p, 1, 100) > 0) {
            const ssize_t n = ::recv(fd, c, sizeof c, MSG_DONTWAIT);
            // Received data is thrown away and the wait goes on, so a 408 or 503 answer does not
            // count as closing. An orderly end reads as 0, and a reset shows up as an error other
            // than EAGAIN.
            if (n == 0 || (n < 0 && errno != EAGAIN)) return true;
        }
    }
    return false;
}

// Each byte follows from its offset, so a slice can be checked without the file: offsets 0 and 26
// both hold 'a'.
std::string Pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = char('a' + i % 26);
    return s;
}

class ContentServerTest : public ::testing::Test {
protected:
    // Each test calls this itself because the limits have to be known when the server is
    // constructed.
    void Serve(ServerLimits limits = {}) {
        root.Write("manifest.json", "{\"format\":1}");
        root.Write("sub/a.txt", "0123456789");
        root.Write("big.bin", Pattern(1 << 20));
        outside.Write("secret.txt", "secret");
        // Two links lead out of the root, one to a file and one to a directory, and a third stays
        // inside. The table of cases expects 403 for the first two and 200 for the third.
        fs::create_symlink(outside.path / "secret.txt", root.path / "out.txt");
        fs::create_symlink(outside.path, root.path / "outdir");
        fs::create_symlink(root.path / "sub/a.txt", root.path / "in.txt");
        server = std::make_unique<ContentServer>(root.path.string(), limits);
        std::string error;
        ASSERT_TRUE(server->Start("127.0.0.1", 0, error)) << error;
        // Port 0 leaves the choice to the system, so the real number is known only after Start.
        port = server->Port();
    }
    // Members are destroyed in reverse order, so the server goes before the directories it serves
    // from.
    Tmp root, outside;
    std::unique_ptr<ContentServer> server;
    int port = 0;
};

} // namespace

TEST_F(ContentServerTest, ServesFilesAndRangesAndRefusesPathsOutOfTheRoot) {
    Serve();
    const struct {
        std::string path, extra;
        int status;
        std::string body;
    } cases[] = {
        {"/manifest.json", "", 200, "{\"format\":1}"},
        {"/sub/a.txt", "", 200, "0123456789"},
        {"/sub/a.txt?v=2", "", 200, "0123456789"},
        {"/in.txt", "", 200, "0123456789"},
        {"/sub/a.txt", "Range: bytes=4-\r\n", 206, "456789"},
        {"/sub/a.txt", "Range: bytes=2-3\r\n", 206, "23"},
        {"/sub/a.txt", "Range: bytes=-3\r\n", 206, "789"},
        {"/sub/a.txt", "Range: bytes=10-\r\n", 416, "range not satisfiable\n"},
        {"/sub/a.txt", "Range: lines=1-2\r\n", 200, "0123456789"},
        {"/out.txt", "", 403, "forbidden\n"},
        {"/outdir/secret.txt", "", 403, "forbidden\n"},
        {"/../secret.txt", "", 403, "forbidden\n"},
        {"/sub/%2e%2e/%2e%2e/secret.txt", "", 403, "forbidden\n"},
        {"/nope.txt", "", 404, "not found\n"},
        {"/sub", "", 404, "not found\n"},
        {"/sub/a%00.txt", "", 400, "bad request path\n"},
    };
    for (const auto& c : cases) {
        const Reply r = Get(port, c.path, c.extra);
        EXPECT_EQ(r.status, c.status) << c.path << " " << c.extra << "\n" << r.head;
        EXPECT_EQ(r.body, c.body) << c.path << " " << c.extra;
    }
    EXPECT_NE(Get(port, "/sub/a.txt", "Range: bytes=4-\r\n").head.find("Content-Range: bytes 4-9/10\r\n"),
              std::string::npos);
    EXPECT_NE(Get(port, "/sub/a.txt", "Range: bytes=99-\r\n").head.find("Content-Range: bytes */10\r\n"),
              std::string::npos);

    // Several requests on one connection, HEAD without a body, other methods refused.
    const int fd = Connect(port);
    Send(fd, "GET /sub/a.txt HTTP/1.1\r\n\r\nHEAD /big.bin HTTP/1.1\r\n\r\nDELETE /sub/a.txt HTTP/1.1\r\n\r\n");
    std::string buf;
    EXPECT_EQ(Read(fd, buf).body, "0123456789");
    const Reply head = Read(fd, buf, true);
    EXPECT_EQ(head.status, 200);
    EXPECT_NE(head.head.find("Content-Length: 1048576\r\n"), std::string::npos) << head.head;
    const Reply del = Read(fd, buf);
    EXPECT_EQ(del.status, 405) << del.head << del.body;
    ::close(fd);
    EXPECT_TRUE(fs::exists(root.path / "sub/a.txt"));
}

// A browser revalidates every answer it keeps (they are all "no-cache"): an unchanged
// file costs a bodiless 304, a changed one comes whole with a new tag.
TEST_F(ContentServerTest, AnUnchangedFileIsRevalidatedWithoutItsBody) {
    Serve();
    root.Write("app.js", "var x = 1;");
    root.Write("app.js.gz", "pretend-gzip");
    auto tagOf = [](const Reply& r) {
        const size_t at = r.head.find("ETag: ");
        return at == std::string::npos ? std::string() : r.head.substr(at + 6, r.head.find("\r\n", at) - at - 6);
    };
    const Reply first = Get(port, "/sub/a.txt");
    const std::string tag = tagOf(first);
    ASSERT_FALSE(tag.empty()) << first.head;
    const struct {
        std::string header;
        int status;
    } cases[] = {
        {tag, 304}, {"W/" + tag, 304}, {"\"other\", " + tag, 304}, {"*", 304}, {"\"other\"", 200}, {"", 200},
    };
    for (const auto& c : cases) {
        const Reply r = Get(port, "/sub/a.txt", c.header.empty() ? "" : "If-None-Match: " + c.header + "\r\n");
        EXPECT_EQ(r.status, c.status) << c.header << "\n" << r.head;
        EXPECT_EQ(r.body, c.status == 304 ? "" : "0123456789") << c.header;
        if (c.status == 304) {
            EXPECT_EQ(tagOf(r), tag);
            EXPECT_EQ(r.head.find("Content-Length"), std::string::npos) << r.head;
            EXPECT_NE(r.head.find("Cache-Control: no-cache\r\n"), std::string::npos) << r.head;
        }
    }
    // A range is served whatever the tag says.
    EXPECT_EQ(Get(port, "/sub/a.txt", "If-None-Match: " + tag + "\r\nRange: bytes=8-\r\n").body, "89");

    // The gzip copy is another representation with its own tag.
    const Reply plain = Get(port, "/app.js"), packed = Get(port, "/app.js", "Accept-Encoding: gzip\r\n");
    ASSERT_EQ(packed.body, "pretend-gzip");
    EXPECT_NE(tagOf(plain), tagOf(packed));
    EXPECT_EQ(Get(port, "/app.js", "Accept-Encoding: gzip\r\nIf-None-Match: " + tagOf(plain) + "\r\n").status, 200);
    const Reply same = Get(port, "/app.js", "Accept-Encoding: gzip\r\nIf-None-Match: " + tagOf(packed) + "\r\n");
    EXPECT_EQ(same.status, 304);
    EXPECT_NE(same.head.find("Vary: Accept-Encoding\r\n"), std::string::npos) << same.head;

    // Changed: the whole new file under a new tag.
    root.Write("sub/a.txt", "0123456789abc");
    const Reply changed = Get(port, "/sub/a.txt", "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(changed.status, 200);
    EXPECT_EQ(changed.body, "0123456789abc");
    EXPECT_NE(tagOf(changed), tag);
}

TEST_F(ContentServerTest, ManyRangesAreRefusedWithASmallAnswerAndAFewAreServedExactly) {
    Serve();
    std::string many = "Range: bytes=0-";
    for (int i = 1; i < 400; ++i) many += ",0-";
    const Reply r = Get(port, "/big.bin", many + "\r\n");
    EXPECT_EQ(r.status, 416);
    EXPECT_LT(r.head.size() + r.body.size(), 1024u);
    EXPECT_NE(r.body.find("more than 16 ranges"), std::string::npos) << r.body;

    EXPECT_EQ(Get(port, "/big.bin", "Range: bytes=0-99,50-149\r\n").status, 416); // overlapping

    const Reply parts = Get(port, "/big.bin", "Range: bytes=0-2,26-28,-2\r\n");
    ASSERT_EQ(parts.status, 206) << parts.head;
    EXPECT_NE(parts.head.find("multipart/byteranges; boundary="), std::string::npos);
    EXPECT_FALSE(parts.closed); // Content-Length matched what came
    const std::string big = Pattern(1 << 20);
    for (const std::string& slice : {std::string("Content-Range: bytes 0-2/1048576\r\n\r\nabc"),
                                     std::string("Content-Range: bytes 26-28/1048576\r\n\r\nabc"),
                                     "Content-Range: bytes 1048574-1048575/1048576\r\n\r\n" + big.substr(big.size() - 2)})
        EXPECT_NE(parts.body.find(slice), std::string::npos) << slice;
    EXPECT_LT(parts.body.size(), 600u);
}

TEST_F(ContentServerTest, SlowHeadersBlockNoOtherClientAndAreCutOff) {
    ServerLimits limits;
    limits.headerTimeoutSeconds = 3;
    Serve(limits);
    // Twenty clients sending their request head one byte every two seconds.
    std::vector<int> slow;
    slow.reserve(20);
    for (int i = 0; i < 20; ++i) slow.push_back(Connect(port));
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        const std::string head = "GET /big.bin HTTP/1.1\r\nHost: x\r\n\r\n";
        for (size_t b = 0; b < head.size() && !stop; ++b) {
            for (int fd : slow) Send(fd, head.substr(b, 1));
            for (int t = 0; t < 20 && !stop; ++t) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Reply other = Get(port, "/sub/a.txt");
    EXPECT_EQ(other.status, 200);
    EXPECT_EQ(other.body, "0123456789");
    // Each slow client is answered 408 and dropped once its head is late.
    for (int fd : slow) {
        EXPECT_TRUE(ClosedBy(fd, 10.0));
        ::close(fd);
    }
    stop = true;
    trickle.join();
}

TEST_F(ContentServerTest, IdleConnectionsCloseAndConnectionsBeyondTheLimitAre503) {
    ServerLimits limits;
    limits.maxConnections = 4;
    limits.idleTimeoutSeconds = 1;
    Serve(limits);
    std::vector<int> idle;
    idle.reserve(4);
    for (int i = 0; i < 4; ++i) idle.push_back(Connect(port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the server take them all
    const Reply busy = Get(port, "/sub/a.txt");
    EXPECT_EQ(busy.status, 503) << busy.head;
    for (int fd : idle) {
        EXPECT_TRUE(ClosedBy(fd, 10.0));
        ::close(fd);
    }
    // A kept-alive connection that goes quiet after its answer is closed as well.
    const int fd = Connect(port);
    Send(fd, "GET /sub/a.txt HTTP/1.1\r\n\r\n");
    EXPECT_EQ(Read(fd).body, "0123456789");
    EXPECT_TRUE(ClosedBy(fd, 10.0));
    ::close(fd);
    EXPECT_EQ(Get(port, "/sub/a.txt").status, 200);
}

// 64 clients that each send one header byte, or 64 downloads that are never read,
// used to fill the server and get every other client a 503 for 10 to 15 s, and an
// attacker could reopen them at once. Now the quietest connection gives its place to
// a new one, one address holds only its share, and a reader that takes an answer too
// slowly is dropped.
TEST_F(ContentServerTest, StalledClientsCannotKeepNewOnesOut) {
    ServerLimits limits;
    limits.maxConnections = 64;
    limits.maxPerAddress = 64;
    limits.evictAfterSeconds = 0.5;
    limits.minSendBytesPerSecond = 64 * 1024;
    limits.sendWindowSeconds = 1;
    Serve(limits);
    struct Case {
        const char* what;
        std::string send; // what each stalled client sends, then nothing more
    };
    const Case cases[] = {
        {"one header byte each", "G"},
        {"downloads never read", "GET /big.bin HTTP/1.1\r\nHost: x\r\n\r\n"},
    };
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) { // the attacker reopens at once
            std::vector<int> stalled;
            for (int i = 0; i < 64; ++i) {
                stalled.push_back(Connect(port));
                Send(stalled.back(), c.send);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            const auto start = std::chrono::steady_clock::now();
            const Reply other = Get(port, "/sub/a.txt");
            EXPECT_EQ(other.status, 200) << c.what << ", round " << round << ": " << other.head;
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
            for (int fd : stalled) ::close(fd);
        }
    }
    // A download read a few bytes at a time is closed within a window or two (a file
    // far larger than what the kernel's socket buffers take at once; sparse).
    root.Write("huge.bin", "");
    fs::resize_file(root.path / "huge.bin", 256u << 20);
    const int slow = Connect(port);
    Send(slow, "GET /huge.bin HTTP/1.1\r\nHost: x\r\n\r\n");
    int rcvbuf = 4096;
    ::setsockopt(slow, SOL_SOCKET, SO_RCVBUF, &rcvbuf, sizeof rcvbuf);
    char buf[16];
    bool dropped = false;
    for (int i = 0; i < 50 && !dropped; ++i) { // up to 5 s at 160 bytes a second
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)!::recv(slow, buf, sizeof buf, MSG_DONTWAIT);
        dropped = server->OpenConnections() == 0;
    }
    EXPECT_TRUE(dropped) << server->OpenConnections() << " connections still open";
    ::close(slow);
}

// One address holds at most its share: beyond it, with none of its connections
// quiet long enough to give way, the answer is 503 while other connections stay.
TEST_F(ContentServerTest, OneAddressHoldsOnlyItsShare) {
    ServerLimits limits;
    limits.maxPerAddress = 4;
    limits.evictAfterSeconds = 30;
    Serve(limits);
    std::vector<int> held;
    held.reserve(4);
    for (int i = 0; i < 4; ++i) held.push_back(Connect(port));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(Get(port, "/sub/a.txt").status, 503);
    for (int fd : held) ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Get(port, "/sub/a.txt").status, 200);
}
