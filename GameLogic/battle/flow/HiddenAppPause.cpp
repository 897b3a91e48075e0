#include "GameLogic/battle/flow/HiddenAppPause.h"

#include "Engine/app/Application.h"
#include "Engine/app/Platform.h"
#include "GameLogic/battle/BattlePause.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

namespace {
int g_hiddenId = 0, g_frameId = 0;
bool g_inLevel = false;

void OnFrame() {
    // A hidden report that came before the listener (or a missed one) still holds.
    if (Engine::Application::Instance().IsHidden() && !HiddenAppPause::PausedByHidden()) HiddenAppPause::OnHidden(true);
    const bool inLevel = Level::Current() != nullptr;
    if (inLevel == g_inLevel) return;
    g_inLevel = inLevel;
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
    g_inLevel = false;
    BattlePause::Release(PauseReason::HiddenTab);
}

// One pause reason among the others: a level built while it holds starts held, and
// showing the game again leaves the player's own pause (or a lesson) in place.
void HiddenAppPause::OnHidden(bool hidden) {
    if (hidden) BattlePause::Hold(PauseReason::HiddenTab);
    else BattlePause::Release(PauseReason::HiddenTab);
}

bool HiddenAppPause::PausedByHidden() { return BattlePause::IsHeld(PauseReason::HiddenTab); }

} // namespace GameLogic
