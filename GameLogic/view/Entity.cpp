/*
 * Gives battle views their frame time and a child lookup, which concrete views use to bind their
 * parts.
 */
#include "GameLogic/view/Entity.h"

#include "Engine/app/Application.h"
#include "Engine/scene/Transform.h"
#include "Framework/core/Log.h"

namespace GameLogic {

float Entity::FrameTime() {
    const Engine::Application& app = Engine::Application::Instance();
    return app.IsRunning() ? app.Time().deltaTime : 1.f / 60.f;
}

Engine::GameObject* Entity::FindChild(const std::string& path) const {
    Engine::Transform* self = GetTransform();
    if (!self) return nullptr;
    // Handled before Find, so that an empty path gives this object without a search or an error.
    if (path.empty()) return GetGameObject();
    Engine::Transform* t = self->Find(path);
    if (!t) {
        Framework::Log::Error("实体 '{0}' 缺少子物体 '{1}'", Name(), path);
        return nullptr;
    }
    return t->GetGameObject();
}

} // namespace GameLogic
