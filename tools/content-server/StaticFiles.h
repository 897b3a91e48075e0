#pragma once
// StaticFiles: turns one HTTP request head into the answer for a file below the
// root folder: 200 with the file, 206 with a byte range (or several, as
// multipart/byteranges), 403 for a path that leaves the root (.., or a symbolic
// link pointing out of it), 404, 405, 416. The body is a list of segments (text,
// or a slice of the open file) so a large file is streamed, never held in memory.
// A folder path answers with its index.html, and a whole-file GET from a client that
// takes gzip gets a "<file>.gz" made beside the file (the web build's site). Every
// file is tagged (ETag); a whole-file request whose If-None-Match holds gets a 304.
// Owns the root path; each Answer owns the file it opened.
#include "tools/content-server/ByteRanges.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel {

struct RequestHead {
    std::string method, target, version;                      // "GET", "/a/b?x", "HTTP/1.1"
    std::vector<std::pair<std::string, std::string>> headers; // names lower-cased

    // Parses the text before the blank line. False for a malformed head.
    static bool Parse(const std::string& text, RequestHead& out);
    // The value of the one header of that (lower-case) name; false when absent.
    // count says how many there were.
    bool Header(const std::string& name, std::string& value, int* count = nullptr) const;
};

struct Segment {
    std::string text;    // sent first
    uint64_t offset = 0; // then length bytes of the file from offset
    uint64_t length = 0;
};

struct Answer {
    int status = 200;
    std::string head;          // status line and headers, with the blank line
    std::vector<Segment> body; // empty for HEAD
    std::shared_ptr<int> file; // open file descriptor, closed with the last copy
    bool close = false;        // close the connection after sending
};

class StaticFiles {
public:
    enum class Lookup { Found, NotFound, Forbidden };

    StaticFiles(std::string root, size_t maxRanges) : m_root(std::move(root)), m_maxRanges(maxRanges) {}

    Answer Respond(const RequestHead& request) const;
    // A short answer with a plain-text body.
    static Answer Error(int status, const std::string& message, bool close);

    // The regular file a request path names inside root.
    static Lookup Locate(const std::string& root, const std::string& requestPath, std::string& file);

private:
    std::string m_root;
    size_t m_maxRanges;
};

} // namespace Quarvel
