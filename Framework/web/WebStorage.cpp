#include "Framework/web/WebStorage.h"

#include <emscripten.h>

namespace Framework {

namespace {
// The page's JavaScript: kept out of the C++ format.
// clang-format off
EM_JS(void, quarvel_storage_flush, (), {
    if (Module["quarvelFlushStorage"]) Module["quarvelFlushStorage"]();
});
// clang-format on
} // namespace

const char* WebStorage::MountPoint() { return "/persist"; }

void WebStorage::Flush() { quarvel_storage_flush(); }

} // namespace Framework
