#include "GameBase/SingletonSystem.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/SceneManager.h"

#include "GameBase/ISingleton.h"
#include "GameBase/TypeName.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameBase {
namespace {

struct Registry {
    // Both created on first retain, as the game expects.
    std::unique_ptr<std::vector<ISingleton*>> singletons;
    std::unique_ptr<std::unordered_map<std::string, Engine::Handle<Engine::GameObject>>> gameObjects;
};

Registry& Reg() {
    static Registry r;
    return r;
}

} // namespace

void SingletonSystem::Retain(ISingleton* singleton) {
    if (!singleton) return;
    auto& r = Reg();
    if (!r.singletons) r.singletons = std::make_unique<std::vector<ISingleton*>>();
    r.singletons->push_back(singleton);
}

void SingletonSystem::Release(ISingleton* singleton) {
    auto& list = Reg().singletons;
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), singleton);
    if (it != list->end()) list->erase(it);
}

void SingletonSystem::Retain(Engine::GameObject* go) {
    if (!go) return;
    auto& r = Reg();
    if (!r.gameObjects)
        r.gameObjects = std::make_unique<std::unordered_map<std::string, Engine::Handle<Engine::GameObject>>>();
    auto [it, added] = r.gameObjects->try_emplace(go->Name(), go);
    if (!added) {
        // A dead entry does not keep its name from a new object.
        if (it->second.Get()) return;
        it->second = go;
    }
    if (Engine::Application::Instance().IsRunning()) Engine::GameObject::DontDestroyOnLoad(go);
}

void SingletonSystem::Release(Engine::GameObject* go) {
    auto& map = Reg().gameObjects;
    if (!go || !map) return;
    auto it = map->find(go->Name());
    if (it == map->end()) return;
    map->erase(it);
    Engine::GameObject::Destroy(go);
}

Engine::GameObject* SingletonSystem::GetGameObject(std::string_view name) {
    auto& map = Reg().gameObjects;
    if (!map) return nullptr;
    auto it = map->find(std::string(name));
    return it == map->end() ? nullptr : it->second.Get();
}

bool SingletonSystem::ContainsKey(std::string_view name) {
    auto& map = Reg().gameObjects;
    return map && map->count(std::string(name)) != 0;
}

void SingletonSystem::Release() {
    auto& r = Reg();
    if (r.gameObjects) {
        auto objects = std::move(*r.gameObjects);
        r.gameObjects->clear();
        for (auto& [name, handle] : objects) Engine::GameObject::Destroy(handle.Get());
    }
    if (r.singletons) {
        // Each Release() removes itself from the list, so walk from the back and
        // re-check the size: a release may also drop others.
        for (size_t i = r.singletons->size(); i > 0; --i) {
            if (i > r.singletons->size()) continue;
            ISingleton* s = (*r.singletons)[i - 1];
            s->Release();
        }
        r.singletons->clear();
    }
    // Cached asset bytes are handed out as pointers that stay valid until an
    // explicit unload, so nothing is dropped here behind their users' backs.
}

void SingletonSystem::Restart(const std::string& firstScene) {
    if (Engine::Camera* main = Engine::Camera::Main())
        if (Engine::GameObject* go = main->GetGameObject()) go->SetActive(false);
    Release();
    Engine::SceneManager::Instance().LoadScene(firstScene);
}

ISingleton* SingletonSystem::GetSingleton(std::string_view name) {
    auto& list = Reg().singletons;
    if (!list) return nullptr;
    for (ISingleton* s : *list)
        if (const ISingleton& ref = *s; ShortTypeName(typeid(ref)) == name) return s;
    return nullptr;
}

size_t SingletonSystem::SingletonCount() {
    auto& list = Reg().singletons;
    return list ? list->size() : 0;
}

size_t SingletonSystem::GameObjectCount() {
    auto& map = Reg().gameObjects;
    return map ? map->size() : 0;
}

} // namespace GameBase
