#pragma once
// HttpClient: blocking HTTP GETs over libcurl, for worker threads only (the main
// loop never waits on the network: WebRequest and Downloader run these on their
// own threads). Owns nothing between calls; curl stays out of this header.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Framework {

struct HttpResult {
    bool ok = false;          // transfer completed with a 2xx status
    long status = 0;          // HTTP status, 0 when no answer came
    std::string body;         // GetText only
    std::string error;        // one line naming the URL when !ok
    bool tooLarge = false;    // stopped for passing maxBytes
    bool writeFailed = false; // the file could not be written (a full disk): no retry helps
};

struct HttpOptions {
    // Whole-transfer limit for a text GET; for a file, the connect limit and the
    // longest stall (no byte received) tolerated.
    float timeoutSeconds = 60.f;
    // A text answer larger than this is refused; a file download stops (failed)
    // as soon as the file would grow past it.
    uint64_t maxBytes = 64ull << 20;
    const std::atomic<bool>* cancel = nullptr; // set from another thread to abort
};

class HttpClient {
public:
    // Initialises libcurl once per process (thread safe).
    static void GlobalInit();

    static HttpResult GetText(const std::string& url, const HttpOptions& options);

    // Appends the body to path, asking for the bytes from resumeFrom on (a Range
    // request when resumeFrom > 0). A server that ignores the range restarts the
    // file from 0. progress gets the file's byte count as it grows.
    static HttpResult DownloadToFile(const std::string& url, const std::string& path, uint64_t resumeFrom,
                                     const HttpOptions& options, const std::function<void(uint64_t fileBytes)>& progress);

    // base + "/" + relative, with each path segment percent-encoded.
    static std::string JoinUrl(const std::string& base, const std::string& relative);
};

} // namespace Framework
