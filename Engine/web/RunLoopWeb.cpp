// The browser main loop: the page's animation frames drive Step(); the engine never
// blocks the page (a blocking loop would freeze it, and making the whole program
// resumable costs half again the code size and uneven frames).
#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Engine/web/WebPage.h"

#include <emscripten.h>

// Resolves on the next animation frame (Engine/web/frame_wait.js). Only the automation
// script's call chain is made resumable for it (see the link options), so normal play
// pays nothing.
extern "C" void quarvel_next_animation_frame() noexcept;

namespace Engine {

namespace {

struct Loop {
    Application* app = nullptr;
    int64_t maxFrames = -1;
    int64_t frames = 0;
};
Loop g_loop;

// In the browser, scripts' taps and drags reach the game as the phone's touches do,
// whichever loop (the page's or a script's) steps the frames.
const bool g_touchRoute = (Input::SetPointerRoute(&WebPage::DispatchTouch), true);

void OneFrame(void*) {
    Application& app = *g_loop.app;
    if (app.IsQuitting() || (g_loop.maxFrames >= 0 && g_loop.frames >= g_loop.maxFrames)) {
        emscripten_cancel_main_loop();
        WebPage::ReportExit(app.ExitCode());
        return;
    }
    WebPage::RefreshSafeArea();
    const double start = emscripten_get_now();
    app.Step();
    WebPage::ReportFrame(emscripten_get_now() - start);
    ++g_loop.frames;
}

} // namespace

bool Application::CanQuit() { return false; }

int Application::Run(int64_t maxFrames) {
    g_loop.app = this;
    g_loop.maxFrames = maxFrames;
    g_loop.frames = 0;
    // 0 fps: one call per animation frame; true: unwind to the page instead of returning.
    emscripten_set_main_loop_arg(OneFrame, nullptr, 0, true);
    return m_exitCode; // not reached
}

void Application::WaitForNextFrame() noexcept {
    quarvel_next_animation_frame();
    WebPage::RefreshSafeArea();
}

} // namespace Engine
