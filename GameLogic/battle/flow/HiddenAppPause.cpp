#include "GameLogic/battle/flow/HiddenAppPause.h"

#include "Engine/app/Application.h"
#include "Engine/app/Platform.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

namespace {
int g_hiddenId = 0, g_frameId = 0;
bool g_pausedByHidden = false;
bool g_inLevel = false;

void OnFrame() {
    // A level that began while the game was hidden (or could not pause yet) pauses
    // as soon as it can.
    if (Engine::Application::Instance().IsHidden() && !g_pausedByHidden) HiddenAppPause::OnHidden(true);
    const bool inLevel = Level::Current() != nullptr;
    if (inLevel == g_inLevel) return;
    g_inLevel = inLevel;
    if (!inLevel) g_pausedByHidden = false;
    Engine::Platform::KeepScreenAwake(inLevel);
    Engine::Platform::GuardLeaving(inLevel);
}
} // namespace

void HiddenAppPause::Install() {
    Engine::Application& app = Engine::Application::Instance();
    if (!g_hiddenId) g_hiddenId = app.AddHiddenListener([](bool hidden) { OnHidden(hidden); });
    if (!g_frameId) g_frameId = app.AddCallback(Engine::Phase::Late, [] { OnFrame(); });
}

void HiddenAppPause::Uninstall() {
    Engine::Application& app = Engine::Application::Instance();
    if (g_hiddenId) app.RemoveListener(g_hiddenId);
    if (g_frameId) app.RemoveCallback(g_frameId);
    g_hiddenId = g_frameId = 0;
    if (g_inLevel) {
        Engine::Platform::KeepScreenAwake(false);
        Engine::Platform::GuardLeaving(false);
    }
    g_inLevel = g_pausedByHidden = false;
}

void HiddenAppPause::OnHidden(bool hidden) {
    Level* level = Level::Current();
    if (!level) {
        g_pausedByHidden = false;
        return;
    }
    // The level's own pause events, as the pause button sends them.
    Framework::EventBus& bus = Framework::EventBus::Instance();
    if (hidden) {
        if (level->IsPaused()) return;
        bus.Send(ICommonLogic_Event::LevelPause);
        g_pausedByHidden = level->IsPaused();
    } else if (g_pausedByHidden) {
        g_pausedByHidden = false;
        if (level->IsPaused()) bus.Send(ICommonLogic_Event::LevelResume);
    }
}

bool HiddenAppPause::PausedByHidden() { return g_pausedByHidden; }

} // namespace GameLogic
