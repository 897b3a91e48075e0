// AnimSystem's tie to the Application frame, apart from the rest so tools and
// tests can drive AnimSystem::Update themselves.
#include "Engine/anim/AnimSystem.h"
#include "Engine/app/Application.h"

namespace Engine {

void AnimSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    RegisterAnimComponents();
    Application::Instance().AddEngineHook(EngineStage::Animation, [](float dt) {
        AnimSystem::Update(dt, Application::Instance().Time().unscaledDeltaTime);
    });
}

} // namespace Engine
