/*
 * Turns a parsed request into an Answer: a ready head plus a list of segments, each some text
 * followed by a stretch of the open file. RequestHead::Parse splits the head; Respond checks the
 * method, decodes the path, has Locate map it to a regular file under the root, opens it, and then
 * picks between 304, 200, 206 and 416. The file's bytes are not read here: the Answer carries the
 * descriptor and the offsets, and the caller does the reading. Refusals are built by Error, whose
 * segment is text alone.
 */
#include "tools/content-server/StaticFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <filesystem>

namespace Quarvel {

namespace fs = std::filesystem;

namespace {

const char* Reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 206: return "Partial Content";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 416: return "Range Not Satisfiable";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Also strips a trailing CR, so lines split at LF come out the same whether they ended in CRLF or
// LF.
std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path part of the target, percent-decoded; false when it cannot be.
bool DecodePath(const std::string& target, std::string& path) {
    // Cut before decoding, so an encoded question mark stays part of the file name: /a%3Fb?x=1
    // gives /a?b.
    const std::string raw = target.substr(0, target.find_first_of("?#"));
    path.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '%') {
            path += raw[i];
            continue;
        }
        if (i + 2 >= raw.size() || Hex(raw[i + 1]) < 0 || Hex(raw[i + 2]) < 0) return false;
        const char c = char(Hex(raw[i + 1]) * 16 + Hex(raw[i + 2]));
        // A zero byte would end the name early once it reaches open() as a C string.
        if (c == '\0') return false;
        path += c;
        i += 2;
    }
    return !path.empty() && path[0] == '/';
}

std::string ContentType(const std::string& file) {
    static const std::pair<const char*, const char*> kTypes[] = {{".json", "application/json"},
                                                                 {".png", "image/png"},
                                                                 {".wav", "audio/wav"},
                                                                 {".ogg", "audio/ogg"},
                                                                 {".version", "text/plain; charset=utf-8"},
                                                                 {".txt", "text/plain; charset=utf-8"},
                                                                 {".qs", "text/plain; charset=utf-8"},
                                                                 {".html", "text/html; charset=utf-8"},
                                                                 {".js", "text/javascript"},
                                                                 {".wasm", "application/wasm"},
                                                                 {".webmanifest", "application/manifest+json"},
                                                                 {".svg", "image/svg+xml"},
                                                                 {".css", "text/css"}};
    const std::string ext = Lower(fs::path(file).extension().string());
    for (const auto& [e, type] : kTypes)
        if (ext == e) return type;
    return "application/octet-stream";
}

std::string Head(int status, const std::vector<std::string>& fields, uint64_t length, bool close) {
    std::string h = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\n";
    for (const std::string& f : fields) h += f + "\r\n";
    h += "Content-Length: " + std::to_string(length) + "\r\n";
    h += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
    return h;
}

// The validator of the file as served (the gzip copy has its own): its size and last
// change, so a browser revalidating a file it has (every "no-cache" answer is
// revalidated) gets a bodiless 304 while the file is unchanged.
std::string EntityTag(const struct stat& st) {
    char tag[64];
    // Both numbers are hex, the time in nanoseconds: 255 bytes changed one second after the epoch
    // gives "ff-3b9aca00", quotes included. Two full 64-bit values take 36 characters with the
    // terminator, so 64 is enough.
    std::snprintf(tag, sizeof tag, "\"%llx-%llx\"", static_cast<unsigned long long>(st.st_size),
                  static_cast<unsigned long long>(st.st_mtim.tv_sec) * 1000000000ull +
                      static_cast<unsigned long long>(st.st_mtim.tv_nsec));
    return tag;
}

// If-None-Match: "*" or a list of tags, weak ones compared by their opaque part.
bool NoneMatchHolds(const std::string& header, const std::string& tag) {
    size_t i = 0;
    while (i < header.size()) {
        while (i < header.size() && (header[i] == ' ' || header[i] == '\t' || header[i] == ',')) ++i;
        size_t j = header.find(',', i);
        if (j == std::string::npos) j = header.size();
        std::string one = header.substr(i, j - i);
        while (!one.empty() && (one.back() == ' ' || one.back() == '\t')) one.pop_back();
        // With the W/ gone, W/"ff-1" matches the tag "ff-1"; the quotes are compared too.
        if (one.rfind("W/", 0) == 0) one.erase(0, 2);
        if (one == "*" || one == tag) return true;
        i = j;
    }
    return false;
}

std::string RangeText(const ByteRange& r, uint64_t size) {
    return "bytes " + std::to_string(r.first) + "-" + std::to_string(r.last) + "/" + std::to_string(size);
}

} // namespace

bool RequestHead::Parse(const std::string& text, RequestHead& out) {
    RequestHead r;
    size_t eol = text.find('\n');
    const std::string line = Trim(text.substr(0, eol));
    // The first and the last space bound the target, so spaces inside it are kept. A single space
    // means a part is missing.
    const size_t s1 = line.find(' '), s2 = line.rfind(' ');
    if (s1 == std::string::npos || s2 == s1) return false;
    r.method = line.substr(0, s1);
    r.target = line.substr(s1 + 1, s2 - s1 - 1);
    r.version = line.substr(s2 + 1);
    if (r.method.empty() || r.target.empty() || r.version.compare(0, 7, "HTTP/1.") != 0 || r.version.size() != 8)
        return false;
    while (eol != std::string::npos && eol + 1 < text.size()) {
        const size_t start = eol + 1;
        eol = text.find('\n', start);
        const std::string field = Trim(text.substr(start, eol == std::string::npos ? std::string::npos : eol - start));
        if (field.empty()) continue;
        const size_t colon = field.find(':');
        if (colon == std::string::npos || colon == 0) return false;
        // Names are stored in lower case, so Header's plain comparison needs its name argument in
        // lower case.
        r.headers.emplace_back(Lower(Trim(field.substr(0, colon))), Trim(field.substr(colon + 1)));
    }
    // out is written only on success; a false return leaves it as it was.
    out = std::move(r);
    return true;
}

// Gives the first value when a field is repeated; count lets the caller notice the repeats. When
// the field is absent, value is left alone and count is set to 0.
bool RequestHead::Header(const std::string& name, std::string& value, int* count) const {
    int n = 0;
    for (const auto& [k, v] : headers)
        if (k == name) {
            if (n++ == 0) value = v;
        }
    if (count) *count = n;
    return n > 0;
}

Answer StaticFiles::Error(int status, const std::string& message, bool close) {
    Answer a;
    a.status = status;
    a.close = close;
    const std::string body = message + "\n";
    a.head = Head(status, {"Content-Type: text/plain; charset=utf-8"}, body.size(), close);
    a.body.push_back({body, 0, 0});
    return a;
}

StaticFiles::Lookup StaticFiles::Locate(const std::string& root, const std::string& requestPath, std::string& file) {
    std::error_code ec;
    // The root is resolved too, so a root that is itself reached through a link still equals the
    // start of the real path below.
    const fs::path base = fs::canonical(root, ec);
    if (ec || requestPath.find('\0') != std::string::npos) return Lookup::NotFound;
    // Leading slashes must go: joining base with an absolute path would replace base.
    std::string rel = requestPath;
    while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
    if (rel.empty()) return Lookup::NotFound;
    // Compared part by part, so a name like a..b passes while a .. part anywhere is refused before
    // the file is looked up.
    for (const auto& part : fs::path(rel))
        if (part == "..") return Lookup::Forbidden;
    const fs::path candidate = base / rel;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return Lookup::NotFound;
    // canonical() follows every link on the way, so a link out of the root is seen.
    const fs::path real = fs::canonical(candidate, ec);
    if (ec) return Lookup::NotFound; // a dangling link
    // Whole path parts are compared: with root /srv/site, a file under /srv/site2 differs at the
    // last part of the root and is refused, where a string prefix test would let it through.
    if (std::mismatch(base.begin(), base.end(), real.begin(), real.end()).first != base.end()) return Lookup::Forbidden;
    if (!fs::is_regular_file(real, ec)) return Lookup::NotFound;
    file = real.string();
    return Lookup::Found;
}

Answer StaticFiles::Respond(const RequestHead& req) const {
    std::string connection;
    req.Header("connection", connection);
    // HTTP/1.0 closes unless asked otherwise; 1.1 keeps the connection unless asked.
    const bool close = Lower(connection) == "close" || (req.version == "HTTP/1.0" && Lower(connection) != "keep-alive");
    const bool head = req.method == "HEAD";
    if (req.method != "GET" && !head) {
        Answer a = Error(405, "only GET and HEAD", close);
        a.head.insert(a.head.find("\r\n") + 2, "Allow: GET, HEAD\r\n");
        return a;
    }
    std::string path;
    if (!DecodePath(req.target, path)) return Error(400, "bad request path", true);
    // A folder's index page: the web build's site is served from here too.
    if (!path.empty() && path.back() == '/') path += "index.html";
    std::string file;
    switch (Locate(m_root, path, file)) {
    case Lookup::Forbidden: return Error(403, "forbidden", close);
    case Lookup::NotFound: return Error(404, "not found", close);
    case Lookup::Found: break;
    }
    std::string rangeHeader;
    int rangeCount = 0;
    // The count matters here: two Range headers are refused further down, and even one turns off
    // the gzip copy and the 304.
    req.Header("range", rangeHeader, &rangeCount);
    // A whole-file request from a client that takes gzip gets the gzip file made beside
    // it, when there is one (the web site's program, font and text files).
    std::string accepts, gz;
    // extra starts with one entry. The gzip branch adds more and leaves the content type last,
    // which is how the code below finds it.
    std::vector<std::string> extra = {"Cache-Control: no-cache"}; // version and manifest must be current
    if (rangeCount == 0 && req.Header("accept-encoding", accepts) && accepts.find("gzip") != std::string::npos &&
        Locate(m_root, path + ".gz", gz) == Lookup::Found) {
        extra.push_back("Content-Encoding: gzip");
        extra.push_back("Vary: Accept-Encoding");
        // Taken from the plain name before file changes; the .gz name would give
        // application/octet-stream.
        extra.push_back("Content-Type: " + ContentType(file));
        file = gz;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // No owner holds the descriptor yet, so it is closed by hand.
        if (fd >= 0) ::close(fd);
        return Error(404, "not found", close);
    }
    Answer a;
    a.close = close;
    // From here the descriptor closes when the last copy of the pointer goes, which covers the
    // early returns below as well as an answer dropped while being sent.
    a.file = std::shared_ptr<int>(new int(fd), [](int* p) {
        ::close(*p);
        delete p;
    });
    // Size and tag come from the descriptor that will be read, not from a second look at the path,
    // so with a gzip copy they are the copy's.
    const uint64_t size = uint64_t(st.st_size);
    const std::string type = extra.size() > 1 ? extra.back() : "Content-Type: " + ContentType(file);
    if (extra.size() > 1) extra.pop_back();
    const std::string tag = EntityTag(st);
    std::string noneMatch;
    if (rangeCount == 0 && req.Header("if-none-match", noneMatch) && NoneMatchHolds(noneMatch, tag)) {
        // Not modified: no body, so no Content-Length of one either.
        Answer nm;
        nm.status = 304;
        nm.close = close;
        nm.head = "HTTP/1.1 304 Not Modified\r\nETag: " + tag + "\r\n";
        for (const std::string& f : extra) nm.head += f + "\r\n";
        nm.head += close ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
        return nm;
    }
    extra.push_back("ETag: " + tag);

    ByteRanges ranges;
    if (rangeCount > 1) ranges.kind = ByteRanges::Kind::Overlapping; // two Range headers: no single reading
    else if (rangeCount == 1) ranges = ByteRanges::Parse(rangeHeader, size, m_maxRanges);

    switch (ranges.kind) {
    case ByteRanges::Kind::Whole:
        // A gzip answer's bytes are not the file's: no ranges are offered on it.
        if (file != gz) extra.push_back("Accept-Ranges: bytes");
        extra.insert(extra.begin(), type);
        a.head = Head(200, extra, size, close);
        // Content-Length above is the file's size for HEAD too; only the segment is left out.
        // Empty text with offset 0 sends the file from its start.
        if (!head) a.body.push_back({"", 0, size});
        return a;
    case ByteRanges::Kind::Unsatisfiable:
    case ByteRanges::Kind::TooMany:
    case ByteRanges::Kind::Overlapping: {
        const std::string why = ranges.kind == ByteRanges::Kind::TooMany
                                    ? "more than " + std::to_string(m_maxRanges) + " ranges in one request"
                                : ranges.kind == ByteRanges::Kind::Overlapping ? "overlapping ranges"
                                                                               : "range not satisfiable";
        Answer e = Error(416, why, close);
        // The * stands for no range; the size lets the client ask again with one that fits.
        e.head.insert(e.head.find("\r\n") + 2, "Content-Range: bytes */" + std::to_string(size) + "\r\n");
        return e;
    }
    case ByteRanges::Kind::Ranges: break;
    }
    a.status = 206;
    if (ranges.ranges.size() == 1) {
        const ByteRange& r = ranges.ranges[0];
        a.head = Head(206, {type, "Accept-Ranges: bytes", "Content-Range: " + RangeText(r, size), "ETag: " + tag},
                      r.Length(), close);
        if (!head) a.body.push_back({"", r.first, r.Length()});
        return a;
    }
    static std::atomic<uint64_t> counter{0};
    // Atomic, as several servers in one process may answer on their own threads; each multipart
    // answer gets a new number.
    const std::string boundary = "quarvel-parts-" + std::to_string(++counter);
    uint64_t length = 0;
    for (const ByteRange& r : ranges.ranges) {
        // Each part is its own header text followed by its stretch of the file, so the order asked
        // is kept and the length can be summed without reading the file.
        Segment s{"\r\n--" + boundary + "\r\n" + type + "\r\nContent-Range: " + RangeText(r, size) + "\r\n\r\n",
                  r.first, r.Length()};
        length += s.text.size() + s.length;
        a.body.push_back(std::move(s));
    }
    a.body.push_back({"\r\n--" + boundary + "--\r\n", 0, 0});
    length += a.body.back().text.size();
    a.head = Head(206, {"Content-Type: multipart/byteranges; boundary=" + boundary, "Accept-Ranges: bytes"}, length,
                  close);
    // Cleared only after the length is summed, so HEAD reports what GET would send.
    if (head) a.body.clear();
    return a;
}

} // namespace Quarvel
