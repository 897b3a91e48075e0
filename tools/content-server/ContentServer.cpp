#include "tools/content-server/ContentServer.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace Quarvel {

namespace fs = std::filesystem;

namespace {
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

struct ContentServer::Impl {
    httplib::Server server;
    std::thread thread;
};

ContentServer::ContentServer(std::string root) : m_root(std::move(root)), m_impl(std::make_unique<Impl>()) {}

ContentServer::~ContentServer() { Stop(); }

std::string ContentServer::ContentType(const std::string& file) {
    static const std::pair<const char*, const char*> kTypes[] = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript"},      {".wasm", "application/wasm"},
        {".json", "application/json"},         {".webmanifest", "application/manifest+json"},
        {".png", "image/png"},                 {".svg", "image/svg+xml"},      {".css", "text/css"},
        {".ttf", "font/ttf"},                  {".wav", "audio/wav"},          {".ogg", "audio/ogg"},
        {".qs", "text/plain; charset=utf-8"},  {".txt", "text/plain; charset=utf-8"}};
    const std::string ext = fs::path(file).extension().string();
    for (const auto& [e, type] : kTypes)
        if (ext == e) return type;
    return "application/octet-stream";
}

std::string ContentServer::Resolve(const std::string& root, const std::string& requestPath) {
    std::error_code ec;
    const fs::path base = fs::canonical(root, ec);
    if (ec || requestPath.empty() || requestPath.find('\0') != std::string::npos) return {};
    std::string rel = requestPath;
    while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
    if (rel.empty()) return {};
    for (const auto& part : fs::path(rel))
        if (part == "..") return {};
    // canonical() follows links, so a link pointing out of the root is caught too.
    const fs::path file = fs::canonical(base / rel, ec);
    if (ec || !fs::is_regular_file(file, ec)) return {};
    auto mismatch = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (mismatch.first != base.end()) return {};
    return file.string();
}

bool ContentServer::Start(const std::string& host, int port, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(m_root, ec)) {
        error = "not a folder: " + m_root;
        return false;
    }
    const std::string root = m_root;
    m_impl->server.Get(R"(/.*)", [root](const httplib::Request& req, httplib::Response& res) {
        // A folder's index page (the web build's site is served from here too).
        std::string path = req.path;
        if (!path.empty() && path.back() == '/') path += "index.html";
        const std::string file = Resolve(root, path);
        if (file.empty()) {
            const bool outside = req.path.find("..") != std::string::npos;
            res.status = outside ? 403 : 404;
            res.set_content(outside ? "forbidden\n" : "not found\n", "text/plain");
            return;
        }
        // Always revalidated: package.version and manifest.json must be current.
        res.set_header("Cache-Control", "no-cache");
        const std::string type = ContentType(file);
        // Types the server does not compress itself are sent from a gzip file made
        // beside them, when the client takes gzip and asks for the whole file.
        const std::string gz = Resolve(root, path + ".gz");
        const std::string accepts = req.get_header_value("Accept-Encoding");
        if (!gz.empty() && !req.has_header("Range") && accepts.find("gzip") != std::string::npos) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(ReadAll(gz), type);
            return;
        }
        // cpp-httplib answers a Range header with 206 and the asked-for slice.
        res.set_content(ReadAll(file), type);
    });
    m_host = host;
    if (port == 0) {
        m_port = m_impl->server.bind_to_any_port(host.c_str());
        if (m_port <= 0) {
            error = "cannot listen on " + host;
            return false;
        }
    } else {
        if (!m_impl->server.bind_to_port(host.c_str(), port)) {
            error = "cannot listen on " + host + ":" + std::to_string(port);
            return false;
        }
        m_port = port;
    }
    m_impl->thread = std::thread([this] { m_impl->server.listen_after_bind(); });
    return true;
}

void ContentServer::Stop() {
    if (!m_impl) return;
    m_impl->server.stop();
    if (m_impl->thread.joinable()) m_impl->thread.join();
}

std::string ContentServer::Address() const { return "http://" + m_host + ":" + std::to_string(m_port); }

} // namespace Quarvel
