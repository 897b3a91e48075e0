// The ResourceManager's tie to the Application's frame loop, kept apart so code
// that drives Update() itself (tools, tests) does not need the Application.
#include "Engine/app/Application.h"
#include "Framework/resource/ResourceManager.h"

namespace Framework {

void ResourceManager::InstallFrameHook() {
    InstallAsAssetSource();
    if (m_hookId >= 0) return;
    m_hookId = Engine::Application::Instance().AddCallback(
        Engine::Phase::Tasks, [this] { Update(Engine::Application::Instance().Time().unscaledDeltaTime); });
}

void ResourceManager::RemoveFrameHook() {
    if (m_hookId < 0) return;
    Engine::Application::Instance().RemoveCallback(m_hookId);
    m_hookId = -1;
}

} // namespace Framework
