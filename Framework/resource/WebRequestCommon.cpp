// The request's members that do not depend on the platform's transfer code (a worker
// thread on the desktop in WebRequest.cpp, the browser's fetch in web/WebRequestWeb.cpp).
#include "Framework/resource/WebRequest.h"

#include "Framework/async/Async.h"

#include <memory>

namespace Framework {

Task<HttpResult> WebRequest::GetTextAsync(std::string url, float timeoutSeconds) {
    // Owned by this frame: if the task is ended early the request is aborted (its
    // destructor cancels and, on the desktop, joins the worker).
    auto request = std::make_unique<WebRequest>(std::move(url), timeoutSeconds);
    WebRequest* r = request.get();
    co_await Async::WaitUntil([r] { return r->IsDone(); });
    co_return r->Result();
}

} // namespace Framework
