/*
 * Drives the engine frame by frame: Init brings up SDL, the renderer and the engine modules, Step
 * advances one frame, and Shutdown takes them down and leaves a fresh Impl so that Init can run
 * again. Within a frame, events and the clock come first, then fixed steps, per-frame phases and
 * behaviours, animation, late work and drawing. Modules and game code take part through lists of
 * callbacks kept in Impl. A callback removed while a list is being walked is emptied at once and
 * erased later, so lists may change as they run.
 */
#include "Engine/app/Application.h"
#include "Engine/app/AssetSource.h"

#include "Engine/app/Logger.h"
#include "Engine/anim/AnimSystem.h"
#include "Engine/app/Random.h"
#include "Engine/audio/Audio.h"
#include "Engine/input/Input.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Engine/render/RenderScalePolicy.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Screen.h"
#include "Engine/render/TextRenderer.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/SceneManager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Engine {
namespace {
constexpr int kRefWidth = 1080, kRefHeight = 1920;
constexpr double kMaxRealDelta = 0.1; // a stall (debugger, drag of the window) is not a time jump
constexpr int kMaxFixedSteps = 8;     // per frame, so a slow frame cannot spiral

struct Callback {
    int id;
    std::function<void()> fn;
};
struct Hook {
    int id;
    std::function<void(float)> fn;
};
// Erases the entries that removal has emptied; the rest keep their order, which is the order they
// are called in.
template <class T>
void Compact(std::vector<T>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const T& c) { return !c.fn; }), v.end());
}
} // namespace

// State of one run. Shutdown replaces it as a whole, so a field added here starts from its default
// in the next run.
struct Application::Impl {
    std::vector<Callback> phases[static_cast<int>(Phase::Count)];
    std::vector<Hook> hooks[static_cast<int>(EngineStage::Count)];
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners;
    std::vector<std::pair<int, std::function<void(bool)>>> hiddenListeners;
    bool hidden = false;
    std::vector<std::pair<int, std::function<void()>>> shutdownListeners;
    // One counter serves callbacks, hooks and listeners, so the remove methods can search several
    // lists by id alone.
    int nextId = 1;
    // Above 0 while a phase or hook list is being walked; entries are erased only at 0, because
    // erasing would shift the ones the loop has yet to reach.
    int dispatchDepth = 0;

    SDL_Window* window = nullptr;
    bool sdlUp = false;
    uint64_t lastCounter = 0;
    double lastIntervalMs = -1.0; // real time between the last two frames; -1 with a fixed clock
    // Game time not yet used up by fixed steps, carried from frame to frame.
    double accumulator = 0.0;
    RenderScalePolicy worldScale;

    std::string pendingScreenshot;
    std::string lastScreenshot;
    bool lastScreenshotOk = false;
    bool rendering = false;
    bool focused = true, minimised = false, paused = false;
};

// The object is allocated and left alive at exit, so destructors of other statics can still reach
// it.
Application& Application::Instance() {
    static Application* app = new Application();
    if (!app->m_impl) app->m_impl = new Impl();
    return *app;
}

// A call during a run shuts that run down first. A failure to create the renderer or the window
// goes through Shutdown before returning false, while missing PNG or font support is logged and
// start-up goes on.
bool Application::Init(const AppOptions& options) {
    if (m_initialised) Shutdown();
    if (!m_impl) m_impl = new Impl();
    m_options = options;
    m_time = FrameTime{};
    m_quitting = false;
    m_exitCode = 0;

    uint64_t seed = options.hasSeed ? options.seed
                                    : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::Seed(seed);

    if (options.headless) {
        // Explicit drivers: no window and no audio device, whatever the environment says.
        const char* drv = std::getenv("SDL_VIDEODRIVER");
        bool keep = drv && (!std::strcmp(drv, "dummy") || !std::strcmp(drv, "offscreen"));
        // Override priority is needed because SDL lets an environment variable of the same name
        // win over a hint of lower priority.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, keep ? drv : "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Touches and mouse stay separate streams; Input merges them itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Asks for linear filtering. SDL reads this hint when a texture is created, so it is set
    // before the renderer exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    // In the browser only the automation script's frame wait may suspend the program;
    // SDL must not sleep inside its event pump or its delay (no effect elsewhere).
    SDL_SetHint("SDL_EMSCRIPTEN_ASYNCIFY", "0");

    // The video driver is chosen in this call, so the headless hints have to be set by now.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Logger::Write(LogLevel::Error, std::string("SDL init failed: ") + SDL_GetError());
        return false;
    }
    // Set as soon as SDL is up, so that a Shutdown after a later failure also closes SDL.
    m_impl->sdlUp = true;
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Logger::Write(LogLevel::Warning, std::string("SDL_image PNG support missing: ") + IMG_GetError());
    if (TTF_Init() != 0) Logger::Write(LogLevel::Warning, std::string("SDL_ttf init failed: ") + TTF_GetError());

    Renderer& renderer = Renderer::Instance();
    if (options.headless) {
        int w = options.width > 0 ? options.width : kRefWidth;
        int h = options.height > 0 ? options.height : kRefHeight;
        if (!renderer.CreateHeadless(w, h, options.pixelRatio)) {
            Shutdown();
            return false;
        }
    } else {
        int w = options.width, h = options.height;
        // If either side is missing, both are worked out afresh, so a lone width or height is not
        // used.
        if (w <= 0 || h <= 0) {
            // Fit the usable desktop at the portrait reference aspect.
            SDL_Rect usable{0, 0, kRefWidth / 2, kRefHeight / 2};
            // If the query fails, the half-size reference rectangle set above stays in use.
            SDL_GetDisplayUsableBounds(0, &usable);
            // A usable area of 1920 x 1040 gives h = 956 and w = 956 * 1080 / 1920 = 537. On a
            // narrow 500 x 1040 area the width decides: w = 500 and h = 888. Multiplying before
            // dividing matters, as 1080 / 1920 alone is 0 in integers.
            h = std::min(kRefHeight, static_cast<int>(usable.h * 0.92));
            w = h * kRefWidth / kRefHeight;
            if (w > usable.w) {
                w = usable.w;
                h = w * kRefHeight / kRefWidth;
            }
        }
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        m_impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          flags);
        if (!m_impl->window) {
            Logger::Write(LogLevel::Error, std::string("Cannot open the window: ") + SDL_GetError());
            Shutdown();
            return false;
        }
        if (!renderer.CreateForWindow(m_impl->window)) {
            Shutdown();
            return false;
        }
        // With high-DPI windows SDL reports the mouse in window units, which can be coarser than
        // output pixels, so Input is given the ratio between them.
        Input::SetPointerScale(Screen::PixelRatio(), Screen::PixelRatio());
    }
    RegisterEngineComponents();
    // The engine's own modules hook into this run's phases; Shutdown drops the hooks.
    RegisterPhysicsComponents();
    PhysicsWorld::Instance().Install(*this);
    AnimSystem::Install();
    Audio::Instance().Init(options.headless);
    Input::Reset();
    // The clock starts after the set-up work, so that time does not end up in the first frame's
    // delta.
    m_impl->lastCounter = SDL_GetPerformanceCounter();
    m_impl->lastIntervalMs = -1.0;
    m_impl->worldScale.Reset();
    Renderer::Instance().SetWorldScale(1.f);
    m_impl->accumulator = 0.0;
    m_initialised = true;
    Logger::Write(LogLevel::Info, std::string("Engine started (") + (options.headless ? "headless" : "window") + ", " +
                                      std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()) + ")");
    return true;
}

void Application::SetWindowIcon(const std::string& assetName) {
    // Headless runs have no window and leave here.
    if (!m_impl || !m_impl->window) return;
    IAssetSource* source = GetAssetSource();
    std::vector<uint8_t> bytes;
    std::string error;
    if (!source || !source->ReadBytes(assetName, bytes, &error)) {
        Logger::Write(LogLevel::Warning, "Window icon: " + (error.empty() ? "no asset source" : error));
        return;
    }
    // The last argument makes SDL_image close the stream. The stream reads the bytes in place, so
    // the vector has to live until decoding is done.
    SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!icon) {
        Logger::Write(LogLevel::Warning, "Window icon '" + assetName + "' cannot be decoded: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(m_impl->window, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

// The order matters: listeners run while the engine is still whole, scenes and cached prefabs go
// before the renderer, and the window goes after the renderer that draws to it. The window and SDL
// are closed only if they were opened, which lets Init call this after a partial start.
void Application::Shutdown(ShutdownMode mode) {
    if (!m_impl) return;
    // Last registered first; a listener may not add more.
    auto listeners = std::move(m_impl->shutdownListeners);
    m_impl->shutdownListeners.clear();
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if (it->second) it->second();

    SceneManager::Instance().UnloadAll();
    Prefab::ClearCache();
    Renderer::Instance().Destroy();
    if (m_impl->window) SDL_DestroyWindow(m_impl->window);
    m_impl->window = nullptr;
    const bool exiting = mode == ShutdownMode::ProcessExit;
    if (exiting) Audio::Instance().Abandon();
    else Audio::Instance().Shutdown();
    if (m_impl->sdlUp) {
        if (TTF_WasInit()) TTF_Quit();
        IMG_Quit();
        // SDL_Quit would close the abandoned audio device and wait for its thread.
        if (exiting) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        else SDL_Quit();
    }
    Input::Reset();
    // A fresh Impl: callbacks of this run do not leak into the next Init.
    delete m_impl;
    m_impl = new Impl();
    m_initialised = false;
}

// Records the request and the exit code; the frame in progress still runs to its end.
void Application::Quit(int exitCode) {
    m_quitting = true;
    m_exitCode = exitCode;
}

// Callbacks of a phase run in the order they were added. Ids start again at 1 after Shutdown, so
// an id kept from an earlier run may name a different registration.
int Application::AddCallback(Phase phase, std::function<void()> fn) {
    int id = m_impl->nextId++;
    m_impl->phases[static_cast<int>(phase)].push_back({id, std::move(fn)});
    return id;
}

int Application::AddEngineHook(EngineStage stage, std::function<void(float)> fn) {
    int id = m_impl->nextId++;
    m_impl->hooks[static_cast<int>(stage)].push_back({id, std::move(fn)});
    return id;
}

// A callback removed in the middle of its phase is skipped even if its turn was still to come in
// that pass. An unknown id changes nothing.
void Application::RemoveCallback(int id) {
    // Null the slot; dispatch skips it and compaction happens outside dispatch.
    for (auto& list : m_impl->phases)
        for (auto& c : list)
            if (c.id == id) c.fn = nullptr;
    for (auto& list : m_impl->hooks)
        for (auto& h : list)
            if (h.id == id) h.fn = nullptr;
    if (m_impl->dispatchDepth == 0) {
        for (auto& list : m_impl->phases) Compact(list);
        for (auto& list : m_impl->hooks) Compact(list);
    }
}

int Application::AddPauseListener(std::function<void(bool)> fn) {
    int id = m_impl->nextId++;
    m_impl->pauseListeners.emplace_back(id, std::move(fn));
    return id;
}

int Application::AddHiddenListener(std::function<void(bool)> fn) {
    int id = m_impl->nextId++;
    m_impl->hiddenListeners.emplace_back(id, std::move(fn));
    return id;
}

bool Application::IsHidden() const { return m_impl->hidden; }

// Acts on a change only, so a minimise event followed by a background event suspends the sound
// once. Listeners are called from a copy and may add or remove others; one added during the call
// first hears the next change.
void Application::SetHidden(bool hidden) {
    if (hidden == m_impl->hidden) return;
    m_impl->hidden = hidden;
    Logger::Write(LogLevel::Info, hidden ? "Hidden: sound paused" : "Shown again: sound resumed");
    Audio::Instance().SetSuspended(hidden);
    auto listeners = m_impl->hiddenListeners;
    for (auto& l : listeners)
        if (l.second) l.second(hidden);
}

int Application::AddShutdownListener(std::function<void()> fn) {
    int id = m_impl->nextId++;
    m_impl->shutdownListeners.emplace_back(id, std::move(fn));
    return id;
}

// Empties the entry but leaves it in its list, as the loops that call listeners skip empty
// functions.
void Application::RemoveListener(int id) {
    for (auto& l : m_impl->pauseListeners)
        if (l.first == id) l.second = nullptr;
    for (auto& l : m_impl->hiddenListeners)
        if (l.first == id) l.second = nullptr;
    for (auto& l : m_impl->shutdownListeners)
        if (l.first == id) l.second = nullptr;
}

// The next Render that draws saves the picture; a second request before then replaces the first.
void Application::RequestScreenshot(const std::string& path) { m_impl->pendingScreenshot = path; }

const std::string& Application::LastScreenshot() const { return m_impl->lastScreenshot; }
bool Application::LastScreenshotOk() const { return m_impl->lastScreenshotOk; }
bool Application::IsRenderingFrame() const { return m_impl->rendering; }
bool Application::IsPaused() const { return m_impl->paused; }

void Application::RunPhase(Phase phase) {
    auto& list = m_impl->phases[static_cast<int>(phase)];
    ++m_impl->dispatchDepth;
    // Index loop over the size at entry: callbacks added now run from the next frame.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (!list[i].fn) continue;
        auto fn = list[i].fn; // the slot may be cleared or the vector grow during the call
        fn();
    }
    // Only the outermost dispatch erases. A phase run from inside another leaves its emptied
    // entries for a later pass.
    if (--m_impl->dispatchDepth == 0) Compact(list);
}

// Follows the rules of RunPhase for added and removed entries. Step passes the fixed step to
// physics hooks and the scaled frame time to animation hooks.
void Application::RunHooks(EngineStage stage, float dt) {
    auto& list = m_impl->hooks[static_cast<int>(stage)];
    ++m_impl->dispatchDepth;
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (!list[i].fn) continue;
        auto fn = list[i].fn;
        fn(dt);
    }
    if (--m_impl->dispatchDepth == 0) Compact(list);
}

// The flag does not stop Step: time and phases go on, and whatever should halt has to react
// through a listener or IsPaused.
void Application::SetPaused(bool paused) {
    if (paused == m_impl->paused) return;
    m_impl->paused = paused;
    if (paused) Input::Reset(); // keys released while away must not stay held
    auto listeners = m_impl->pauseListeners;
    for (auto& l : listeners)
        if (l.second) l.second(paused);
}

void Application::PollEvents() {
    Input::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: Quit(0); break;
        case SDL_APP_WILLENTERBACKGROUND:
            m_impl->minimised = true;
            SetHidden(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            m_impl->minimised = false;
            SetHidden(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_CLOSE: Quit(0); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: m_impl->focused = false; break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: m_impl->focused = true; break;
            case SDL_WINDOWEVENT_MINIMIZED:
                m_impl->minimised = true;
                SetHidden(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            // A minimised window can come back straight to the maximised state, so this event ends
            // hiding as well.
            case SDL_WINDOWEVENT_MAXIMIZED:
                m_impl->minimised = false;
                SetHidden(false);
                break;
            // A resize or a move to a display of another density can change the pixel ratio too;
            // the output size is refreshed before the ratio is read.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                Renderer::Instance().RefreshOutputSize();
                Input::SetPointerScale(Screen::PixelRatio(), Screen::PixelRatio());
                break;
            default: break;
            }
            break;
        default: Input::HandleEvent(e); break;
        }
    }
    // Decided once the queue is empty, so focus lost and regained within one batch causes no
    // pause. Headless runs have no window focus to follow and are left out.
    if (!m_options.headless) SetPaused(m_impl->minimised || !m_impl->focused);
}

// Headless and fixed-clock frames advance by exactly one fixed step whatever their real speed,
// which keeps runs repeatable. Other frames use measured time, and timeScale then applies to
// deltaTime and time but not to the unscaled pair: 0.02 s at scale 2 gives deltaTime 0.04.
void Application::AdvanceClock() {
    double real;
    if (m_options.headless || m_options.fixedFrameTime) {
        real = m_time.fixedDeltaTime;
    } else {
        uint64_t now = SDL_GetPerformanceCounter();
        real = double(now - m_impl->lastCounter) / double(SDL_GetPerformanceFrequency());
        m_impl->lastCounter = now;
        // Stored before the clamp so the render scale policy sees the true cost: a 0.25 s stall
        // records 250 ms here, while the game advances by 0.1 s.
        m_impl->lastIntervalMs = real * 1000.0;
        real = std::clamp(real, 0.0, kMaxRealDelta);
    }
    m_time.unscaledDeltaTime = static_cast<float>(real);
    m_time.deltaTime = static_cast<float>(real * m_time.timeScale);
    m_time.unscaledTime += real;
    m_time.time += real * m_time.timeScale;
    ++m_time.frameCount;
}

// Draws a frame, or nothing when headless with no screenshot waiting. CaptureScreenshot passes
// force to draw in any mode; such a draw is not presented and does not feed the scale policy, so
// it does not count as a displayed frame.
void Application::Render(bool force) {
    Renderer& r = Renderer::Instance();
    bool wanted = force || !m_options.headless || !m_impl->pendingScreenshot.empty();
    m_impl->rendering = wanted && r.IsReady();
    if (!m_impl->rendering) return;
    // A scale given in the options wins over the adaptive policy.
    if (m_options.worldScale > 0.f) {
        r.SetWorldScale(m_options.worldScale);
    } else if (!force && m_impl->lastIntervalMs >= 0.0 && !r.IsSoftware()) {
        // The software renderer only draws where nobody watches frames (headless runs,
        // a last-resort window): the world stays at full scale there.
        r.SetWorldScale(m_impl->worldScale.AddFrame(static_cast<float>(m_impl->lastIntervalMs)));
    }
    r.BeginFrame();
    r.RenderCameras();
    RunPhase(Phase::RenderUI);
    // Taken after the UI phase so the picture includes it, and before Present, after which SDL
    // treats the back buffer's content as invalid.
    if (!m_impl->pendingScreenshot.empty()) {
        m_impl->lastScreenshot = m_impl->pendingScreenshot;
        m_impl->pendingScreenshot.clear();
        m_impl->lastScreenshotOk = r.SaveScreenshot(m_impl->lastScreenshot);
    }
    if (!m_options.headless && !force) {
        r.Present();
        // Start-up timing (scripts/bench): when the first frames reached the window, on
        // the clock a launching process can read too (CLOCK_MONOTONIC).
        if (m_time.frameCount <= 3) {
            char line[96];
            std::snprintf(line, sizeof line, "Frame %llu presented (monotonic %.6f s)",
                          static_cast<unsigned long long>(m_time.frameCount),
                          std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
            Logger::Write(LogLevel::Info, line);
        }
    }
}

// SDL allows this box before SDL_Init, so it can also report a failed start.
bool Application::ShowErrorBox(const std::string& title, const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

// Draws and saves at once instead of waiting for the next frame. The path goes through
// pendingScreenshot, so it takes the place of a request still waiting there.
bool Application::CaptureScreenshot(const std::string& path) {
    if (!m_initialised || !Renderer::Instance().IsReady()) {
        Logger::Write(LogLevel::Error, "Screenshot '" + path + "' failed: the engine is not running");
        return false;
    }
    m_impl->pendingScreenshot = path;
    Render(true);
    // Step clears this at the end of a frame; a capture made outside one has to do it itself.
    m_impl->rendering = false;
    return m_impl->lastScreenshotOk;
}

void Application::Step() {
    if (!m_initialised) return;
    SceneManager& scenes = SceneManager::Instance();
    scenes.BeginFrame();
    PollEvents();
    AdvanceClock();
    RunPhase(Phase::EarlyUpdate);

    // Fixed steps on game time: a time scale of 2 gives two steps per 1/60 s frame.
    m_impl->accumulator += m_time.deltaTime;
    const double fixed = m_time.fixedDeltaTime;
    int steps = 0;
    // With a 1/60 s step, a 0.04 s frame runs two steps and carries about 0.0067 s over. The small
    // tolerance absorbs rounding, so a sum a hair under one step still counts instead of giving no
    // step now and two in the next frame.
    while (m_impl->accumulator + 1e-9 >= fixed && steps < kMaxFixedSteps) {
        RunHooks(EngineStage::PhysicsStep, m_time.fixedDeltaTime);
        RunPhase(Phase::FixedStep);
        m_impl->accumulator -= fixed;
        ++steps;
    }
    // At the cap, no more than one step of debt is kept and the rest is dropped: at 1/60 s per
    // step, 0.2 s of game time runs 8 steps (0.133 s) and carries on 0.017 s of the 0.067 s left.
    // The game slows down instead of falling further behind.
    if (steps == kMaxFixedSteps) m_impl->accumulator = std::min(m_impl->accumulator, fixed);
    // The tolerance in the loop can leave the accumulator slightly below zero.
    if (m_impl->accumulator < 0.0) m_impl->accumulator = 0.0;

    RunPhase(Phase::Frame);
    RunPhase(Phase::Fsm);
    scenes.UpdateBehaviours();
    RunPhase(Phase::Timers);
    RunPhase(Phase::Tasks);
    // Animation hooks come after behaviours, timers and tasks and before the late passes, so late
    // code such as a follower sees the values animated in this frame.
    RunHooks(EngineStage::Animation, m_time.deltaTime);
    RunPhase(Phase::Late);
    scenes.LateUpdateBehaviours();
    Render(false);
    scenes.EndFrame();
    RunPhase(Phase::EndOfFrame);
    // Cleared after EndOfFrame, so its callbacks can still ask whether this frame was drawn.
    m_impl->rendering = false;
}

} // namespace Engine
