#pragma once
// ContentServer: serves the files of one folder over HTTP GET (with byte ranges),
// for development and tests, and the web build's site (index page, content types,
// gzip files made beside the big binary ones). Loopback unless told otherwise; a request for a path
// outside the root (.., absolute, through a symbolic link) is refused with 403.
// Owns its listening thread; cpp-httplib stays in the .cpp.
#include <memory>
#include <string>

namespace Quarvel {

class ContentServer {
public:
    explicit ContentServer(std::string root);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds host:port (port 0: any free port) and serves on a thread.
    bool Start(const std::string& host, int port, std::string& error);
    void Stop();
    int Port() const { return m_port; }
    std::string Address() const;  // "http://host:port"

    // The file a request path names inside root, or "" when it is not a regular
    // file inside root.
    static std::string Resolve(const std::string& root, const std::string& requestPath);
    // The Content-Type for a file, by its extension.
    static std::string ContentType(const std::string& file);

private:
    struct Impl;
    std::string m_root;
    std::string m_host;
    int m_port = 0;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Quarvel
