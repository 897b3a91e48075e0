// HttpClient in the browser: only the URL helper. Transfers go through WebFetch; the
// blocking calls of the desktop client have no place on the page's only thread.
#include "Framework/resource/HttpClient.h"

#include <cctype>

namespace Framework {

void HttpClient::GlobalInit() {}

} // namespace Framework
