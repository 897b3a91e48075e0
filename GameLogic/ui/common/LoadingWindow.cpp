#include "GameLogic/ui/common/LoadingWindow.h"

#include "Framework/ui/UIModule.h"

#include "Engine/anim/Animator.h"
#include "Framework/core/Log.h"
#include "Framework/timer/TimerService.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/app/events/ILoadingLogic_Event.h"

namespace GameLogic {

void LoadingWindow::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goRoot")) m_goRoot = t->GetGameObject();
}

void LoadingWindow::RegisterEvent() {
    AddUIEvent<>(ILoadingLogic_Event::LoadingComplete, [this] { m_IsLoadComplete = true; });
}

void LoadingWindow::OnCreate() {
    m_IsLoadComplete = m_IsAliveTimeOver = m_Close = false;
    // The popup whose button started the load is still fading out: gone now, so the
    // curtain's text never lies across its buttons.
    Framework::UIModule::Instance().FinishClosingFades();
    PlayCurtain("LoadingEnter");
    m_AliveTimer = Framework::TimerService::Instance().AddTimer([this] { m_IsAliveTimeOver = true; }, MinAliveTime,
                                                                false, true, this);
}

void LoadingWindow::OnUpdate() {
    // A load ending at 0.4 s leaves at about 1.5 s, and one ending at 3 s leaves then. m_Close
    // keeps later updates from starting a second exit.
    if (m_Close || !m_IsLoadComplete || !m_IsAliveTimeOver) return;
    m_Close = true;
    PlayCurtain("LoadingExit");
    m_CloseTimer = Framework::TimerService::Instance().AddTimer([this] { Close(); }, ExitTime, false, true, this);
}

void LoadingWindow::OnDestroy() {
    // A curtain closed early (the game ending) must not fire into a freed window.
    Framework::TimerService::Instance().RemoveAllTimers(this);
}

void LoadingWindow::PlayCurtain(const char* state) {
    // Without a root only the animation is skipped; the timers still run and close the window.
    if (!m_goRoot) return;
    auto* animator = m_goRoot->GetComponent<Engine::Animator>();
    if (!animator) animator = m_goRoot->AddComponent<Engine::Animator>();
    animator->SetUnscaled(true);
    animator->Play(state);
}

} // namespace GameLogic
