/*
 * Hands each flush to a JavaScript hook on the Module object; without that hook, Flush does
 * nothing.
 */
#include "Framework/web/WebStorage.h"

#include <emscripten.h>

namespace Framework {

namespace {
EM_JS(void, quarvel_storage_flush, (), {
    if (Module["quarvelFlushStorage"]) Module["quarvelFlushStorage"]();
});
} // namespace

const char* WebStorage::MountPoint() { return "/persist"; }

void WebStorage::Flush() { quarvel_storage_flush(); }

} // namespace Framework
