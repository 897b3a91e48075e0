/*
 * Answers HTTP requests from an in-memory map and keeps a list of what was asked, so a test can
 * see which byte offset a client resumed from. The constructor binds, listens and starts the
 * thread; Loop on that thread accepts a connection, lets Serve answer it, and closes it before
 * taking the next. Put and Requests are called from the test's side and share the file map and
 * request list with Serve under one mutex. Answers carry "Connection: close", so a connection
 * serves one request.
 */
#pragma once
// RangeServer: a static content server on 127.0.0.1 for the kill tests. Serves
// files from memory with "Range: bytes=N-" answers, one connection at a time,
// and sends large bodies in paced chunks so a transfer spans many of the client's
// frames. Owns its listening socket and its thread; records every request.
// Plain sockets: the test links nothing beyond the Framework.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RangeServer {
public:
    struct Request {
        std::string path;
        std::string range; // the Range header's value, "" when none
    };

    // chunkPause: the wait after each 64 KiB of a body.
    explicit RangeServer(std::chrono::microseconds chunkPause = std::chrono::microseconds(0)) : m_pause(chunkPause) {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back below, so tests
        // running side by side do not fight over a fixed number.
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        // If one of the three calls fails, m_port stays 0 and no thread starts; Running() then
        // returns false and the destructor has nothing to join or close.
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listen, 16) != 0 ||
            ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(m_listen);
            m_listen = -1;
            return;
        }
        // Written before the thread starts and never changed afterwards, so it can be read without
        // the lock.
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { Loop(); });
    }
    // The order matters: raise the flag, join, then close. Closing first would leave Loop polling
    // a descriptor number that the process may already have reused.
    ~RangeServer() {
        m_stop.store(true);
        if (m_thread.joinable()) m_thread.join();
        if (m_listen >= 0) ::close(m_listen);
    }
    RangeServer(const RangeServer&) = delete;
    RangeServer& operator=(const RangeServer&) = delete;

    bool Running() const { return m_port != 0; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    // Stores under the decoded path, since Serve decodes before it looks up. An existing entry is
    // replaced; a transfer already running keeps sending the copy it took.
    void Put(const std::string& path, const std::string& body) {
        std::lock_guard<std::mutex> l(m_mutex);
        m_files[path] = body;
    }
    // Returns a copy, so the caller can walk it while the server thread goes on recording.
    std::vector<Request> Requests() {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_requests;
    }

private:
    void Loop() {
        while (!m_stop.load()) {
            pollfd p{m_listen, POLLIN, 0};
            // The 50 ms limit is what lets an idle loop notice m_stop; a blocking accept would
            // hang the destructor's join.
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            // A client killed mid-request must not hold the server.
            timeval tv{2, 0};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
            ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
            Serve(c);
            ::close(c);
        }
    }

    static std::string Lower(std::string s) {
        // tolower is undefined for negative values other than EOF, hence the cast for bytes above
        // 127.
        for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    }

    static std::string Decode(const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            // Needs two characters after the percent sign, else it is copied as it stands.
            // "/a%20b": at i = 2, 4 < 6 holds, "20" read as hex is 32, a space, and i moves past
            // both digits.
            if (s[i] == '%' && i + 2 < s.size()) {
                out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += s[i];
            }
        }
        return out;
    }

    bool Send(int c, const char* data, size_t n) {
        while (n > 0) {
            // send may take only part of the data, so the loop advances by what went out.
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the test process.
            const ssize_t w = ::send(c, data, n, MSG_NOSIGNAL);
            if (w <= 0) return false; // the client went away
            data += w;
            n -= size_t(w);
        }
        return true;
    }

    void Serve(int c) {
        std::string head;
        char buf[4096];
        // The head may arrive in several pieces, so reading goes on until the blank line or 16
        // KiB. A client that closes or stays silent past the receive timeout gets no answer.
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
            const ssize_t r = ::recv(c, buf, sizeof buf, 0);
            if (r <= 0) return;
            head.append(buf, size_t(r));
        }
        const size_t sp1 = head.find(' '), sp2 = head.find(' ', sp1 + 1);
        if (sp1 == std::string::npos || sp2 == std::string::npos) return;
        std::string path = Decode(head.substr(sp1 + 1, sp2 - sp1 - 1));
        std::string range;
        // Header names are case-insensitive. Lowering keeps every offset, so a position found in
        // the copy is valid in head, from which the value is cut unchanged.
        const std::string lower = Lower(head);
        if (size_t at = lower.find("\r\nrange:"); at != std::string::npos) {
            const size_t from = at + 8, end = head.find("\r\n", from);
            range = head.substr(from, end - from);
            while (!range.empty() && range.front() == ' ') range.erase(0, 1);
        }
        std::string body;
        bool found = false;
        {
            // Recording comes before the lookup, so requests for unknown paths are listed too. The
            // body is copied so that the lock is not held through a slow, paced send, which would
            // block Put and Requests.
            std::lock_guard<std::mutex> l(m_mutex);
            m_requests.push_back({path, range});
            if (auto it = m_files.find(path); it != m_files.end()) {
                body = it->second;
                found = true;
            }
        }
        if (!found) {
            const std::string r = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
            Send(c, r.data(), r.size());
            return;
        }
        size_t from = 0;
        // For "bytes=65536-" the number parser gets "65536-" and stops at the dash, giving 65536.
        if (range.rfind("bytes=", 0) == 0) from = std::stoull(range.substr(6));
        std::string status = "200 OK", extra;
        if (!range.empty()) {
            // A client that already holds all of a 100-byte file asks from 100; no byte is left,
            // so it gets 416 with the total size.
            if (from >= body.size()) {
                const std::string r = "HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" +
                                      std::to_string(body.size()) + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                Send(c, r.data(), r.size());
                return;
            }
            status = "206 Partial Content";
            // The last position is inclusive, hence size - 1. For 100 bytes asked from 40 this
            // reads "bytes 40-99/100", and Content-Length below is 60.
            extra = "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(body.size() - 1) + "/" +
                    std::to_string(body.size()) + "\r\n";
        }
        const std::string h = "HTTP/1.1 " + status + "\r\nContent-Type: application/octet-stream\r\n" + extra +
                              "Content-Length: " + std::to_string(body.size() - from) + "\r\nConnection: close\r\n\r\n";
        if (!Send(c, h.data(), h.size())) return;
        constexpr size_t kChunk = 64 << 10;
        for (size_t at = from; at < body.size(); at += kChunk) {
            if (!Send(c, body.data() + at, std::min(kChunk, body.size() - at))) return;
            // No pause follows the final chunk: 150000 bytes go out as 65536, 65536 and 18928 with
            // two pauses between them.
            if (m_pause.count() > 0 && at + kChunk < body.size()) std::this_thread::sleep_for(m_pause);
        }
    }

    std::chrono::microseconds m_pause;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    // Guards m_files and m_requests.
    std::mutex m_mutex;
    std::map<std::string, std::string> m_files;
    std::vector<Request> m_requests;
};
