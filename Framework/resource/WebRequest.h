#pragma once
// WebRequest: one text GET on a worker thread (in the browser: the page's fetch),
// finished on the main loop. The owner polls IsDone() (or awaits GetTextAsync);
// destroying a running request aborts the transfer and joins its thread, so
// nothing outlives the owner.
#include "Framework/async/Task.h"
#include "Framework/resource/HttpClient.h"

#include <atomic>
#include <string>
#include <thread>

namespace Framework {

class WebFetch;

class WebRequest {
public:
    WebRequest(std::string url, float timeoutSeconds);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const;
    // Valid once IsDone().
    const HttpResult& Result() const { return m_result; }

    // Completes on a later frame with the answer (never throws for network errors).
    static Task<HttpResult> GetTextAsync(std::string url, float timeoutSeconds);

    // Number of requests started in this process (tests check that offline play
    // makes none).
    static uint64_t StartedCount();

private:
    std::string m_url;
    HttpResult m_result;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_done{false};
    std::thread m_thread;
    WebFetch* m_fetch = nullptr; // the browser's transfer (owned); null on the desktop
};

} // namespace Framework
