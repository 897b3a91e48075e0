#pragma once
// A content server on 127.0.0.1 for download tests: serves files from memory and
// misbehaves on request (corrupt answers, a dropped connection, a stall, 404,
// endless bytes, a trickle under a huge Content-Length).
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    struct Request {
        std::string path;
        std::string range;
    };

    LoopbackServer() {
        server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    void Put(const std::string& path, const std::string& body) {
        std::lock_guard<std::mutex> l(mutex);
        files[path] = body;
    }
    // The next n answers for path carry wrong bytes of the right length.
    void CorruptNext(const std::string& path, int n) {
        std::lock_guard<std::mutex> l(mutex);
        corrupt[path] = n;
    }
    // The next answer for path sends half the body and drops the connection.
    void DropOnce(const std::string& path) {
        std::lock_guard<std::mutex> l(mutex);
        drop.insert(path);
    }
    // Every answer for path waits this long before its first byte.
    void Stall(const std::string& path, int milliseconds) {
        std::lock_guard<std::mutex> l(mutex);
        stall[path] = milliseconds;
    }
    // Every answer for path streams bytes without end (no Content-Length).
    void Endless(const std::string& path) {
        std::lock_guard<std::mutex> l(mutex);
        endless.insert(path);
    }
    // Every answer for path claims claimedLength bytes and sends bytesPerSecond.
    void Trickle(const std::string& path, size_t bytesPerSecond, size_t claimedLength) {
        std::lock_guard<std::mutex> l(mutex);
        trickle[path] = {bytesPerSecond, claimedLength};
    }
    std::vector<Request> Requests() {
        std::lock_guard<std::mutex> l(mutex);
        return requests;
    }
    int Count(const std::string& path) {
        int n = 0;
        for (const auto& r : Requests()) n += r.path == path;
        return n;
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        std::string body;
        int corruptLeft = 0, stallMs = 0;
        bool dropNow = false, endlessNow = false;
        std::pair<size_t, size_t> trickleNow{0, 0};
        {
            std::lock_guard<std::mutex> l(mutex);
            requests.push_back({req.path, req.get_header_value("Range")});
            auto it = files.find(req.path);
            if (it == files.end()) {
                res.status = 404;
                res.set_content("not found", "text/plain");
                return;
            }
            body = it->second;
            if (auto c = corrupt.find(req.path); c != corrupt.end() && c->second > 0) corruptLeft = c->second--;
            dropNow = drop.erase(req.path) > 0;
            if (auto s = stall.find(req.path); s != stall.end()) stallMs = s->second;
            endlessNow = endless.count(req.path) > 0;
            if (auto t = trickle.find(req.path); t != trickle.end()) trickleNow = t->second;
        }
        if (endlessNow) {
            res.set_chunked_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                static const std::string block(64 << 10, 'x');
                return server.is_running() && sink.write(block.data(), block.size());
            });
            return;
        }
        if (trickleNow.first) {
            const size_t rate = trickleNow.first;
            // The file's own bytes (over again past its end), a tenth of the rate
            // every tenth of a second.
            res.set_content_provider(trickleNow.second, "application/octet-stream",
                                     [this, rate, body](size_t offset, size_t length, httplib::DataSink& sink) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                         std::string piece;
                                         for (size_t i = 0; i < std::min(length, std::max<size_t>(rate / 10, 1)); ++i)
                                             piece += body.empty() ? 'y' : body[(offset + i) % body.size()];
                                         return server.is_running() && sink.write(piece.data(), piece.size());
                                     });
            return;
        }
        if (stallMs) std::this_thread::sleep_for(std::chrono::milliseconds(stallMs));
        if (corruptLeft)
            for (char& ch : body) ch = char(ch ^ 0x5a);
        if (dropNow) {
            const size_t half = body.size() / 2;
            res.set_content_provider(body.size(), "application/octet-stream",
                                     [body, half](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= half) return false; // drop the connection
                                         sink.write(body.data() + offset, half - offset);
                                         return true;
                                     });
            return;
        }
        res.set_content(body, "application/octet-stream"); // ranges are served by httplib
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, int> corrupt;
    std::set<std::string> drop;
    std::map<std::string, int> stall;
    std::set<std::string> endless;
    std::map<std::string, std::pair<size_t, size_t>> trickle;
    std::vector<Request> requests;
};
