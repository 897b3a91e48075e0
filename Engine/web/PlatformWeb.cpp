// The browser's Platform: the page (web/shell.js) holds a screen wake lock, guards
// the reload with the browser's own question, goes back in the history, shows the
// turn-the-phone hint and vibrates.
#include "Engine/app/Platform.h"

#include <emscripten.h>

namespace Engine {

namespace {
// The page's JavaScript: kept out of the C++ format.
// clang-format off
EM_JS(void, quarvel_page_platform, (int what, int on), {
    var f = Module["quarvelPlatform"];
    if (f) f(what, on);
});
// clang-format on
} // namespace

void Platform::KeepScreenAwake(bool on) { quarvel_page_platform(0, on ? 1 : 0); }

void Platform::GuardLeaving(bool on) { quarvel_page_platform(1, on ? 1 : 0); }

void Platform::LeaveToSystem() { quarvel_page_platform(2, 1); }

void Platform::AskUpright(bool on) { quarvel_page_platform(3, on ? 1 : 0); }

void Platform::Vibrate(int milliseconds) { quarvel_page_platform(4, milliseconds); }

} // namespace Engine
