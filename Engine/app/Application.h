#pragma once
// Application: the main loop, the clock and the frame order every layer hooks into.
//
// One frame, in order (see Step()):
//   1. poll SDL events into Input              (Engine)
//   2. advance the clock                       (game time = real time x time scale;
//                                               headless: a fixed 1/60 s)
//   3. Phase::EarlyUpdate                      (UI hit testing, input routing)
//   4. fixed physics steps at 1/60 s, each followed by contact/trigger callbacks
//      and Phase::FixedStep
//   5. Phase::Frame                            (engine-hook frame callbacks: GameApp)
//   6. Phase::Fsm                              (FsmService current states)
//   7. component Update                        (Engine scene)
//   8. Phase::Timers                           (TimerService)
//   9. Phase::Tasks                            (coroutine resumptions)
//  10. tweens, animators, particles            (Engine anim)
//  11. Phase::Late                             (engine-hook late callbacks, LateUpdate)
//  12. render: world cameras, then Phase::RenderUI
//  13. deferred destruction, then Phase::EndOfFrame
// Nothing above this layer knows whether a window exists.
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

enum class Phase { EarlyUpdate, FixedStep, Frame, Fsm, Timers, Tasks, Late, RenderUI, EndOfFrame, Count };

// Work of other engine modules inside the frame: PhysicsStep runs once per fixed
// step (dt = fixedDeltaTime; the physics module steps its world and dispatches
// contact/trigger callbacks there, before Phase::FixedStep); Animation runs once per
// frame at step 10 (dt = scaled deltaTime; tweens, animators, particles).
enum class EngineStage { PhysicsStep, Animation, Count };

struct FrameTime {
    float deltaTime = 0.f;         // scaled by timeScale
    float unscaledDeltaTime = 0.f; // real (or fixed headless) seconds
    double time = 0.0;             // scaled seconds since start
    double unscaledTime = 0.0;
    uint64_t frameCount = 0;
    float timeScale = 1.f;
    float fixedDeltaTime = 1.f / 60.f;
};

struct AppOptions {
    bool headless = false;
    int width = 0; // 0: fit the desktop keeping the portrait aspect (headless: 1080x1920)
    int height = 0;
    float pixelRatio = 1.f; // headless: pixels per point (a window reports its own)
    bool fullscreen = false;
    std::string title = "Quarvel";
    uint64_t seed = 0; // 0: seed from the clock
    bool hasSeed = false;
    // Every frame advances the clock by the fixed 1/60 s, as headless frames do, with a
    // window too: a scripted run then plays the same whatever the machine's speed.
    bool fixedFrameTime = false;
    // The share of the output's resolution the world is drawn at; 0: chosen from the
    // shown frame interval (RenderScalePolicy), full scale while frames keep up.
    float worldScale = 0.f;
};

class Application {
public:
    static Application& Instance();

    bool Init(const AppOptions& options); // SDL, window/renderer (or headless), audio
    // Runs shutdown listeners, closes SDL. ProcessExit: the process ends right after,
    // so the audio device is left to it (see Audio::Abandon) and SDL is not asked
    // to close it; the engine cannot be started again.
    enum class ShutdownMode { Full, ProcessExit };
    void Shutdown(ShutdownMode mode = ShutdownMode::Full);

    void Step(); // exactly one frame
    // Until Quit() or maxFrames; returns the exit code. In the browser the page drives
    // the frames instead and Run never returns (the call unwinds to the page).
    int Run(int64_t maxFrames = -1);
    // For callers that step frames themselves (automation scripts): lets the platform
    // present the frame and deliver input before the next Step. Nothing on the desktop;
    // in the browser it waits for the next animation frame.
    void WaitForNextFrame() noexcept;
    void Quit(int exitCode = 0);
    // Whether the platform lets the game end itself: a desktop window does, a browser
    // page does not (its tab is closed by the user), so the game offers no quit there.
    static bool CanQuit();
    bool IsQuitting() const { return m_quitting; }
    int ExitCode() const { return m_exitCode; }

    bool IsHeadless() const { return m_options.headless; }
    bool IsRunning() const { return m_initialised; }
    const AppOptions& Options() const { return m_options; }

    const FrameTime& Time() const { return m_time; }
    void SetTimeScale(float s) { m_time.timeScale = s < 0.f ? 0.f : s; }
    float TimeScale() const { return m_time.timeScale; }

    // Callbacks run in registration order within a phase; removing one from inside
    // a callback is allowed. Returns an id for RemoveCallback.
    int AddCallback(Phase phase, std::function<void()> fn);
    void RemoveCallback(int id);

    // Application pause / resume (focus lost, minimised, phone backgrounded).
    int AddPauseListener(std::function<void(bool paused)> fn);
    // The game hidden (a browser tab or a phone app in the background, a minimised
    // window) or shown again, as the platform reports it; may come between frames.
    // While hidden the sound is paused. Listeners hear each change once.
    void SetHidden(bool hidden);
    bool IsHidden() const;
    int AddHiddenListener(std::function<void(bool hidden)> fn);
    // Called once from Shutdown(), last registered first.
    int AddShutdownListener(std::function<void()> fn);
    void RemoveListener(int id);

    // Engine modules' hooks; same id space as AddCallback (RemoveCallback removes).
    int AddEngineHook(EngineStage stage, std::function<void(float dt)> fn);

    // Ask for the next rendered frame to be saved as PNG (headless too: that frame
    // is rendered although headless frames are otherwise not drawn).
    void RequestScreenshot(const std::string& path);

    // The window's icon from a PNG asset (after the asset source is installed).
    // Headless, or when the asset is missing, nothing changes (a missing one is logged).
    void SetWindowIcon(const std::string& assetName);
    // Renders the current state now (world cameras, then Phase::RenderUI) and saves
    // it. False (logged) when there is no renderer or the file cannot be written.
    bool CaptureScreenshot(const std::string& path);
    // Path of the last screenshot written, and whether it succeeded.
    const std::string& LastScreenshot() const;
    bool LastScreenshotOk() const;

    // Whether the current frame is being drawn (false on headless frames without a
    // screenshot): RenderUI callbacks run only when it is.
    bool IsRenderingFrame() const;
    bool IsPaused() const; // focus lost / minimised

    // A system message box for what must be said before (or without) a window, such
    // as a game that cannot start; works before Init. False when none can be shown.
    static bool ShowErrorBox(const std::string& title, const std::string& message);

private:
    Application() = default;
    void PollEvents();
    void AdvanceClock();
    void RunPhase(Phase phase);
    void RunHooks(EngineStage stage, float dt);
    void Render(bool force);
    void SetPaused(bool paused);
    struct Impl;
    Impl* m_impl = nullptr;
    AppOptions m_options;
    FrameTime m_time;
    bool m_initialised = false;
    bool m_quitting = false;
    int m_exitCode = 0;
};

} // namespace Engine
