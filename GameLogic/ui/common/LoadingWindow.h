#pragma once
// LoadingWindow: the curtain over a level load or a level exit. It stays at least
// MinAliveTime and leaves ExitTime after the later of that and the load's end
// (ILoadingLogic_Event.LoadingComplete). Timers run on real time: a level may be
// left from a paused game.
#include "Framework/ui/UIWindow.h"

namespace Engine {
class Animator;
}

namespace GameLogic {

class LoadingWindow : public Framework::UIWindow {
public:
    static constexpr float MinAliveTime = 1.5f;
    static constexpr float ExitTime = 1.f;

    bool IsLoadComplete() const { return m_IsLoadComplete; }
    bool IsAliveTimeOver() const { return m_IsAliveTimeOver; }
    bool IsClosing() const { return m_Close; }

protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PlayCurtain(const char* state);

    Engine::GameObject* m_goRoot = nullptr;
    bool m_IsLoadComplete = false;
    bool m_IsAliveTimeOver = false;
    bool m_Close = false;
    int m_AliveTimer = 0;
    int m_CloseTimer = 0;
};

} // namespace GameLogic
