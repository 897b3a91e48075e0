// WebRequest in the browser: the same interface over WebFetch, answered on the page's
// event loop instead of a worker thread (the browser build has no threads).
#include "Framework/resource/WebRequest.h"

#include "Framework/web/WebFetch.h"

namespace Framework {

namespace {
uint64_t g_started = 0;
constexpr uint64_t kMaxTextBytes = 64ull << 20; // as on the desktop
} // namespace

WebRequest::WebRequest(std::string url, float timeoutSeconds) : m_url(std::move(url)) {
    ++g_started;
    m_fetch = new WebFetch(m_url, timeoutSeconds, kMaxTextBytes);
}

WebRequest::~WebRequest() { delete m_fetch; } // aborts a running transfer

bool WebRequest::IsDone() const {
    if (!m_done.load() && m_fetch->Done()) {
        auto* self = const_cast<WebRequest*>(this);
        self->m_result = m_fetch->Result();
        self->m_done.store(true);
    }
    return m_done.load();
}

uint64_t WebRequest::StartedCount() { return g_started; }

} // namespace Framework
