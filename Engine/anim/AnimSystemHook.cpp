// AnimSystem's tie to the Application frame, apart from the rest so tools and
// tests can drive AnimSystem::Update themselves.
#include "Engine/anim/AnimSystem.h"
#include "Engine/app/Application.h"

namespace Engine {

void AnimSystem::Install() {
    // Once per Application::Init: Shutdown drops the engine hooks, so a guard
    // that outlives the run would leave a restarted engine without tweens.
    RegisterAnimComponents();
    Application::Instance().AddEngineHook(EngineStage::Animation, [](float dt) {
        AnimSystem::Update(dt, Application::Instance().Time().unscaledDeltaTime);
    });
}

} // namespace Engine
