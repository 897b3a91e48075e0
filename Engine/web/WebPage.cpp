#include "Engine/web/WebPage.h"

#include "Engine/app/Application.h"
#include "Engine/app/Logger.h"
#include "Engine/render/Screen.h"

#include <emscripten.h>

#include <cmath>
#include <string>

namespace Engine {

namespace {

// Insets in CSS pixels of the canvas edges (top, right, bottom, left) and the canvas's
// CSS width; the page computes them from env(safe-area-inset-*) and the canvas box.
// The page's JavaScript: kept out of the C++ format.
// clang-format off
EM_JS(int, quarvel_page_insets, (float* out), {
    var f = Module["quarvelSafeInsets"];
    var v = f ? f() : null;
    if (!v) return 0;
    for (var i = 0; i < 5; ++i) HEAPF32[(out >> 2) + i] = v[i];
    return 1;
});

EM_JS(void, quarvel_page_exit, (int code), {
    if (Module["quarvelOnExit"]) Module["quarvelOnExit"](code);
});

EM_JS(void, quarvel_page_frame, (double ms), {
    var f = Module["quarvelFrames"] || (Module["quarvelFrames"] = { at: [], work: [] });
    if (f.at.length < 10) f.at.push(performance.now());
    f.work.push(ms);
    if (f.work.length > 20000) f.work.splice(0, 10000);
});
// clang-format on

// One finger (identifier 1) on the canvas at output pixel (x, y); phase 0 start,
// 1 move, 2 end. The touch list is what a phone sends: the finger while it is down.
// clang-format off
EM_JS(int, quarvel_page_touch, (int phase, float x, float y), {
    var c = Module["canvas"];
    if (!c || typeof Touch !== "function" || typeof TouchEvent !== "function") return 0;
    var r = c.getBoundingClientRect();
    if (!(c.width > 0 && c.height > 0)) return 0;
    var cx = r.left + x * r.width / c.width, cy = r.top + y * r.height / c.height;
    var t;
    try {
        t = new Touch({ identifier: 1, target: c, clientX: cx, clientY: cy, pageX: cx, pageY: cy, screenX: cx, screenY: cy });
    } catch (e) { return 0; }
    var type = phase == 0 ? "touchstart" : phase == 1 ? "touchmove" : "touchend";
    var down = phase == 2 ? [] : [t];
    c.dispatchEvent(new TouchEvent(type, { touches: down, targetTouches: down, changedTouches: [t], bubbles: true, cancelable: true }));
    return 1;
});
// clang-format on

Rect g_last{-1.f, -1.f, -1.f, -1.f};

} // namespace

void WebPage::RefreshSafeArea() {
    float v[5] = {0, 0, 0, 0, 0};
    if (!quarvel_page_insets(v) || v[4] <= 0.f) return;
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const float k = w / v[4]; // output pixels per CSS pixel
    const float top = std::round(v[0] * k), right = std::round(v[1] * k);
    const float bottom = std::round(v[2] * k), left = std::round(v[3] * k);
    Rect safe{left, top, std::max(1.f, w - left - right), std::max(1.f, h - top - bottom)};
    if (safe == g_last) return;
    g_last = safe;
    Screen::SetSafeArea(safe);
    Logger::Write(LogLevel::Debug, "Safe area " + std::to_string(int(safe.x)) + "," + std::to_string(int(safe.y)) +
                                       " " + std::to_string(int(safe.width)) + "x" + std::to_string(int(safe.height)) +
                                       " of " + std::to_string(int(w)) + "x" + std::to_string(int(h)));
}

void WebPage::ReportExit(int exitCode) { quarvel_page_exit(exitCode); }

void WebPage::ReportFrame(double workMs) { quarvel_page_frame(workMs); }

bool WebPage::DispatchTouch(PointerAction action, Vector2 screen) {
    // A gesture is a touch from its down to its up when it starts where a finger can
    // (the browser then clamps it to the canvas, as a phone does); one that starts beyond
    // the screen (a script aiming at a planet out of view), or in a browser that cannot
    // make touch events, is queued whole instead.
    static bool byTouch = false;
    if (action == PointerAction::Down) {
        const bool onScreen = screen.x >= 0.f && screen.y >= 0.f && screen.x < float(Screen::Width()) &&
                              screen.y < float(Screen::Height());
        byTouch = onScreen && quarvel_page_touch(0, screen.x, screen.y) != 0;
        return byTouch;
    }
    if (!byTouch) return false;
    quarvel_page_touch(action == PointerAction::Move ? 1 : 2, screen.x, screen.y);
    return true;
}

} // namespace Engine

// The page's reports, called between frames (and while the game is hidden, when no
// frame runs): the tab hidden or shown, and the phone's back gesture.
extern "C" {
EMSCRIPTEN_KEEPALIVE void quarvel_page_hidden(int hidden) { Engine::Application::Instance().SetHidden(hidden != 0); }
EMSCRIPTEN_KEEPALIVE void quarvel_page_back() { Engine::Input::InjectKeyPress("AC Back"); }
}
