#pragma once
// SingletonBehaviour<T>: a scene component with one instance per process, kept on
// a scene object retained by SingletonSystem (so it survives scene loads). The
// scene owns the component; the static only remembers it by handle, so a
// destroyed instance is never reached and the next Instance() makes a new one.
// T derives from SingletonBehaviour<T> and is default-constructible.
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Object.h"
#include "Framework/core/Log.h"
#include "GameBase/SingletonSystem.h"
#include "GameBase/TypeName.h"

#include <string>

namespace GameBase {

template <class T>
class SingletonBehaviour : public Engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = s_instance.Get()) return live;
        const std::string name = ShortTypeName(typeid(T));
        Engine::GameObject* go = SingletonSystem::GetGameObject(name);
        if (!go) go = Engine::GameObject::Find(name);  // a root of that name
        if (!go) {
            go = Engine::GameObject::Create(name);
            SingletonSystem::Retain(go);
        }
        T* inst = go->GetComponent<T>();
        if (!inst) inst = go->AddComponent<T>();
        if (!inst) {
            Framework::Log::Error("Can't create SingletonBehaviour<{0}>", name);
            return nullptr;
        }
        s_instance = inst;
        return inst;
    }
    static bool IsValid() { return s_instance.Get() != nullptr; }
    void Active() { Instance(); }

protected:
    virtual void OnLoad() {}

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* live = s_instance.Get(); live && live != self) {
            // A second copy (a scene that carries one too): the first one stays.
            Engine::GameObject::Destroy(GetGameObject());
            return;
        }
        s_instance = self;
        OnLoad();
    }
    void OnDestroy() override {
        if (s_instance.Get() == static_cast<T*>(this)) Release();
    }

private:
    void Release() {
        s_instance.Reset();
        if (Engine::GameObject* go = GetGameObject()) SingletonSystem::Release(go);
    }
    static inline Engine::Handle<T> s_instance;
};

} // namespace GameBase
