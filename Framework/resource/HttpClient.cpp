/*
 * Runs blocking GETs through libcurl, collecting the answer in a string or writing it to a file.
 * Both methods use a fresh handle per call, share one set of basic options and hand libcurl a sink
 * struct that its write callback fills. A callback stops the transfer by returning fewer bytes
 * than it was offered and leaves the reason in the sink. After the transfer the sink's flags, the
 * curl code and the HTTP status together decide the result, and the sink's reason wins because
 * curl itself knows only that a write was cut short.
 */
#include "Framework/resource/HttpClient.h"

#include <cerrno>
#include <cstring>

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace Framework {

namespace {

// body points into the caller's result, which therefore has to outlive the transfer.
struct TextSink {
    std::string* body;
    uint64_t maxBytes;
    bool tooLarge = false;
};

size_t WriteText(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<TextSink*>(user);
    const size_t n = size * count;
    // The limit itself is allowed: with maxBytes 10 and 8 bytes held, a chunk of 2 is kept and a
    // chunk of 3 aborts.
    if (sink->body->size() + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0; // aborts the transfer
    }
    sink->body->append(data, n);
    return n;
}

struct FileSink {
    FILE* file = nullptr;
    uint64_t bytes = 0; // file size so far
    const std::function<void(uint64_t)>* progress = nullptr;
    bool restarted = false; // the server ignored the range
    bool writeFailed = false;
    int writeErrno = 0;
    bool tooLarge = false;
    uint64_t maxBytes = UINT64_MAX;
    CURL* curl = nullptr;
    bool checkedStatus = false;
};

size_t WriteFile(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<FileSink*>(user);
    const size_t n = size * count;
    // The headers have arrived by the first body chunk, so the status is known here and the file
    // can be repositioned before anything is written.
    if (!sink->checkedStatus) {
        sink->checkedStatus = true;
        long status = 0;
        curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &status);
        // A server that honours the range answers 206. If 500 bytes are on disk and a 200 comes,
        // the body begins at byte 0, and appending it would put a second start after the first 500
        // bytes.
        if (status == 200 && sink->bytes > 0) {
            // A full answer to a range request: start the file over.
            if (std::fflush(sink->file) != 0 || std::fseek(sink->file, 0, SEEK_SET) != 0) {
                sink->writeFailed = true;
                return 0;
            }
            sink->restarted = true;
            sink->bytes = 0;
        }
        // Reporting the chunk as consumed lets the transfer end normally, so DownloadToFile can
        // report the HTTP status instead of a write error.
        if (status < 200 || status >= 300) return n; // error bodies are not content
    }
    long status = 0;
    curl_easy_getinfo(sink->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status >= 300) return n;
    // bytes includes the resumed part, so the limit holds for the whole file and not just for this
    // transfer.
    if (sink->bytes + n > sink->maxBytes) {
        sink->tooLarge = true;
        return 0; // aborts before a byte past the limit is written
    }
    // Flushed at once, so a full disk shows on this write and not only at the close.
    if (std::fwrite(data, 1, n, sink->file) != n || std::fflush(sink->file) != 0) {
        sink->writeFailed = true;
        sink->writeErrno = errno;
        return 0;
    }
    sink->bytes += n;
    if (sink->progress && *sink->progress) (*sink->progress)(sink->bytes);
    return n;
}

// libcurl also calls this while no data arrives, so a cancel is noticed during a stall. A null
// pointer means the transfer can't be cancelled.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0; // non-zero aborts
}

void CommonOptions(CURL* c, const std::string& url, const HttpOptions& o) {
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its timeouts, which would be unsafe with transfers on
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Content comes over HTTP(S) only; a redirect to file:// or elsewhere is refused.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // The progress callback is off by default; without this line OnProgress would not run and the
    // cancel flag would have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(o.cancel));
    // Seconds become milliseconds, so 2.5 gives 2500. Zero selects libcurl's own default connect
    // limit, not an endless wait.
    const long ms = o.timeoutSeconds > 0.f ? long(o.timeoutSeconds * 1000.f) : 0L;
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, ms);
}

// CURLE_OK here means the transfer worked and the status was the failure. Otherwise the text in
// the error buffer is preferred, and the general text for the code is used when the buffer is
// empty.
std::string Describe(const std::string& url, CURLcode code, long status, const char* detail) {
    if (code == CURLE_OK) return "GET " + url + ": HTTP " + std::to_string(status);
    std::string msg = "GET " + url + ": ";
    msg += detail && *detail ? detail : curl_easy_strerror(code);
    return msg;
}

} // namespace

void HttpClient::GlobalInit() {
    static std::once_flag once;
    // Threads that arrive together wait until the first has finished the initialisation.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult HttpClient::GetText(const std::string& url, const HttpOptions& options) {
    GlobalInit();
    HttpResult r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = "GET " + url + ": cannot start a transfer";
        return r;
    }
    TextSink sink{&r.body, options.maxBytes};
    char detail[CURL_ERROR_SIZE] = {0};
    CommonOptions(c, url, options);
    // Covers the whole transfer, unlike the connect limit in CommonOptions. Without a positive
    // timeout there is no overall limit.
    if (options.timeoutSeconds > 0.f) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(options.timeoutSeconds * 1000.f));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteText);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(c);
    r.ok = code == CURLE_OK && r.status >= 200 && r.status < 300;
    r.tooLarge = sink.tooLarge;
    if (sink.tooLarge)
        r.error = "GET " + url + ": the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
    else if (!r.ok) r.error = Describe(url, code, r.status, detail);
    // A partial text or an error page is dropped, so it can't be taken for the answer.
    if (!r.ok) r.body.clear();
    return r;
}

HttpResult HttpClient::DownloadToFile(const std::string& url, const std::string& path, uint64_t resumeFrom,
                                      const HttpOptions& options, const std::function<void(uint64_t)>& progress) {
    GlobalInit();
    HttpResult r;
    // "r+b" keeps the bytes already there and needs an existing file, while "wb" creates or
    // empties it. With resumeFrom 500 the seek below places the first new byte at offset 500.
    FILE* f = std::fopen(path.c_str(), resumeFrom > 0 ? "r+b" : "wb");
    if (f && resumeFrom > 0 && std::fseek(f, long(resumeFrom), SEEK_SET) != 0) {
        std::fclose(f);
        f = nullptr;
    }
    if (!f) {
        r.error = "cannot write " + path;
        return r;
    }
    CURL* c = curl_easy_init();
    if (!c) {
        std::fclose(f);
        r.error = "GET " + url + ": cannot start a transfer";
        return r;
    }
    FileSink sink;
    sink.file = f;
    sink.bytes = resumeFrom;
    sink.progress = &progress;
    sink.maxBytes = options.maxBytes;
    sink.curl = c;
    char detail[CURL_ERROR_SIZE] = {0};
    CommonOptions(c, url, options);
    // A stalled transfer fails; a slow but moving one may take as long as it needs.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The transfer fails when it averages under one byte per second for this long. The floor of 1
    // matters because 0 would switch the check off.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(options.timeoutSeconds > 1.f ? options.timeoutSeconds : 1.f));
    if (resumeFrom > 0) curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, curl_off_t(resumeFrom));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, WriteFile);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
    curl_easy_cleanup(c);
    // Closed before the result is judged, since a write error may show up only here, and before
    // the file is resized below.
    const bool closed = std::fclose(f) == 0;
    if (!closed && !sink.writeFailed) sink.writeErrno = errno;
    r.ok = code == CURLE_OK && r.status >= 200 && r.status < 300 && closed && !sink.writeFailed && !sink.tooLarge;
    r.tooLarge = sink.tooLarge;
    r.writeFailed = sink.writeFailed || !closed;
    if (sink.tooLarge)
        r.error = "GET " + url + ": the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
    else if (r.writeFailed)
        r.error = "cannot write " + path + (sink.writeErrno ? std::string(": ") + std::strerror(sink.writeErrno) : "");
    else if (!r.ok) r.error = Describe(url, code, r.status, detail);
    // A range answer that restarted the file leaves stale bytes past the new end.
    if (r.ok && sink.restarted) {
        // "r+b" did not empty the file. If 900 bytes were on disk and the full answer had 700, the
        // last 200 are old data and are cut off here.
        std::error_code ec;
        std::filesystem::resize_file(path, sink.bytes, ec);
    }
    return r;
}

} // namespace Framework
