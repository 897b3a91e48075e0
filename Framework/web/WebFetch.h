#pragma once
// WebFetch: one GET through the browser's fetch (emscripten_fetch), answered on the
// page's event loop into memory. The owner polls Done(); destroying a running fetch
// aborts it, and a late answer for it is dropped, so nothing outlives the owner.
// Requests go to the page's own origin (the content server serves the page too).
#include "Framework/resource/HttpClient.h"

#include <cstdint>
#include <string>

struct emscripten_fetch_t;

namespace Framework {

class WebFetch {
public:
    // timeoutSeconds <= 0: no whole-request limit.
    WebFetch(const std::string& url, float timeoutSeconds, uint64_t maxBytes);
    ~WebFetch();
    WebFetch(const WebFetch&) = delete;
    WebFetch& operator=(const WebFetch&) = delete;

    bool Done() const { return m_done; }
    // Valid once Done(); body holds the bytes on success.
    const HttpResult& Result() const { return m_result; }
    HttpResult& Result() { return m_result; }
    uint64_t ReceivedBytes() const { return m_received; }

private:
    static void OnSuccess(emscripten_fetch_t* f);
    static void OnError(emscripten_fetch_t* f);
    static void OnProgress(emscripten_fetch_t* f);
    void Finish(emscripten_fetch_t* f, bool ok);

    std::string m_url;
    uint64_t m_maxBytes;
    emscripten_fetch_t* m_fetch = nullptr;
    HttpResult m_result;
    uint64_t m_received = 0;
    bool m_done = false;
};

} // namespace Framework
