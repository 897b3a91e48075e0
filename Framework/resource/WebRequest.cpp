/*
 * Runs one blocking GET on a thread that starts in the constructor and is joined in the
 * destructor.
 */
#include "Framework/resource/WebRequest.h"

namespace Framework {

namespace {
std::atomic<uint64_t> g_started{0};
} // namespace

WebRequest::WebRequest(std::string url, float timeoutSeconds) : m_url(std::move(url)) {
    g_started.fetch_add(1);
    HttpClient::GlobalInit();
    m_thread = std::thread([this, timeoutSeconds] {
        HttpOptions o;
        o.timeoutSeconds = timeoutSeconds;
        o.cancel = &m_cancel;
        // The result is written before the release store to m_done, so a caller that sees IsDone()
        // return true also sees the whole result.
        m_result = HttpClient::GetText(m_url, o);
        m_done.store(true, std::memory_order_release);
    });
}

WebRequest::~WebRequest() {
    // The flag must be set before the join, which otherwise waits for the transfer to finish by
    // itself.
    m_cancel.store(true);
    if (m_thread.joinable()) m_thread.join();
}

bool WebRequest::IsDone() const { return m_done.load(std::memory_order_acquire); }

uint64_t WebRequest::StartedCount() { return g_started.load(); }

} // namespace Framework
