#pragma once
// Entity: base of the battle views (planet, being, ship, factory). A script
// component on the root of a view asset; the EntityManager shows it under the UID
// of its logic object and hides, pauses and resumes it. The engine's Update runs
// OnUpdate only while the view is shown and not paused.
// Owns nothing: the logic records a view reads belong to their logic objects.
#include "Engine/scene/Behaviour.h"

#include <any>
#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}

namespace GameLogic {

class Entity : public Engine::Behaviour {
public:
    Entity() = default;
    Entity(const Entity& other) : Engine::Behaviour(other) {}

    // userDatas[0] is what the concrete view documents (a record or a sprite name).
    virtual void OnShow(const std::vector<std::any>& userDatas) {
        (void)userDatas;
        m_IsInit = true;
    }
    virtual void OnUpdate() {}
    virtual void OnHide() {}
    virtual void Pause() { IsPause = true; }
    virtual void Resume() { IsPause = false; }

    void Update() override {
        if (m_IsInit && !IsPause) OnUpdate();
    }

    bool IsInit() const { return m_IsInit; }

    bool IsPause = false;
    int32_t UID = 0;

    // Seconds of game time of the running frame (1/60 s without a running application).
    static float FrameTime();
    // A child by path below this view's object ("" is the object itself); logs when missing.
    Engine::GameObject* FindChild(const std::string& path) const;

protected:
    bool m_IsInit = false;
};

// A view type as a value: how ShowEntity finds the component on an instance.
struct EntityType {
    const char* Name = "";
    Entity* (*Find)(Engine::GameObject*) = nullptr;

    template <class T>
    static EntityType Of(const char* name);
};

} // namespace GameLogic

#include "Engine/scene/GameObject.h"

namespace GameLogic {
template <class T>
EntityType EntityType::Of(const char* name) {
    return EntityType{name, [](Engine::GameObject* go) -> Entity* { return go ? go->GetComponent<T>() : nullptr; }};
}
} // namespace GameLogic
