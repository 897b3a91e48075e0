#include "Framework/web/WebFetch.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <unordered_map>

namespace Framework {

namespace {
// Fetches still owned by a WebFetch. A callback for one that is not here belongs to
// an owner already gone and is ignored.
std::unordered_map<emscripten_fetch_t*, WebFetch*>& Live() {
    static std::unordered_map<emscripten_fetch_t*, WebFetch*> live;
    return live;
}

// Every answer is checked with the server, never taken from the HTTP cache: the
// version and manifest must be current, and content files are verified anyway.
const char* const kHeaders[] = {"Cache-Control", "no-cache", nullptr};
} // namespace

WebFetch::WebFetch(const std::string& url, float timeoutSeconds, uint64_t maxBytes) : m_url(url), m_maxBytes(maxBytes) {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.requestHeaders = kHeaders;
    attr.timeoutMSecs = timeoutSeconds > 0.f ? unsigned(timeoutSeconds * 1000.f) : 0;
    attr.onsuccess = &WebFetch::OnSuccess;
    attr.onerror = &WebFetch::OnError;
    attr.onprogress = &WebFetch::OnProgress;
    attr.userData = this;
    m_fetch = emscripten_fetch(&attr, m_url.c_str());
    if (!m_fetch) {
        m_result.error = "GET " + m_url + ": the browser refused the request";
        m_done = true;
        return;
    }
    Live()[m_fetch] = this;
}

WebFetch::~WebFetch() {
    if (!m_fetch) return;
    Live().erase(m_fetch);
    emscripten_fetch_close(m_fetch); // aborts a transfer still running
}

void WebFetch::OnSuccess(emscripten_fetch_t* f) {
    auto it = Live().find(f);
    if (it != Live().end()) it->second->Finish(f, true);
}

void WebFetch::OnError(emscripten_fetch_t* f) {
    auto it = Live().find(f);
    if (it != Live().end()) it->second->Finish(f, false);
}

void WebFetch::OnProgress(emscripten_fetch_t* f) {
    auto it = Live().find(f);
    if (it != Live().end()) it->second->m_received = f->dataOffset + f->numBytes;
}

void WebFetch::Finish(emscripten_fetch_t* f, bool ok) {
    m_result.status = f->status;
    if (ok && uint64_t(f->numBytes) > m_maxBytes) {
        m_result.error = "GET " + m_url + ": the answer is larger than " + std::to_string(m_maxBytes) + " bytes";
    } else if (ok && f->status >= 200 && f->status < 300) {
        m_result.ok = true;
        m_result.body.assign(f->data, size_t(f->numBytes));
        m_received = uint64_t(f->numBytes);
    } else if (f->status == 0) {
        m_result.error = "GET " + m_url + ": no answer (network error or timeout)";
    } else {
        m_result.error = "GET " + m_url + ": HTTP " + std::to_string(f->status);
    }
    Live().erase(f);
    emscripten_fetch_close(f);
    m_fetch = nullptr;
    m_done = true;
}

} // namespace Framework
