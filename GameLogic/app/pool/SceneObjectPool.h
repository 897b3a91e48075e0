#pragma once
// SceneObjectPool: the scene half of the pools. Parks dropped scene objects,
// inactive, under one holder per asset name below the persistent root
// "PoolManager", and hands them out again oldest first. The parked objects are
// owned by the scene graph (the root survives scene loads); the pool keeps
// handles, so an object destroyed behind its back is skipped, never touched.
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Object.h"
#include "Framework/async/Task.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace GameLogic {

struct SceneObjectPoolData {
    Engine::Handle<Engine::GameObject> fatherObj; // holder named after the asset
    std::deque<Engine::Handle<Engine::GameObject>> poolQueue;
};

class SceneObjectPool {
public:
    static SceneObjectPool& Instance();

    // Oldest parked object of assetName, activated under parent (no parent: a root
    // of the active scene); else a new instance of the asset named assetName.
    // Null when the asset cannot be instanced (the loader logs why).
    Engine::GameObject* PopSceneObject(const std::string& assetName, Engine::Transform* parent = nullptr);
    // The same, a new instance loaded asynchronously. A parent destroyed while the
    // load runs leaves the new object at the root of the active scene.
    Framework::Task<Engine::GameObject*> PopSceneObjectAsync(std::string assetName, Engine::Transform* parent = nullptr);

    // Parks obj under the holder of its name and deactivates it.
    void PushSceneObject(Engine::GameObject* obj);
    void ClearSceneObjectPool(const std::string& assetName);
    void ClearSceneObjectPool(const Engine::GameObject& templateObj) { ClearSceneObjectPool(templateObj.Name()); }
    void ClearAllSceneObjectPools();

    size_t ParkedCount(const std::string& assetName) const;
    Engine::GameObject* PoolRoot(); // created on first use, survives scene loads

private:
    SceneObjectPool() = default;
    Engine::GameObject* TakeParked(const std::string& assetName, Engine::Transform* parent);
    static void Place(Engine::GameObject* obj, Engine::Transform* parent);

    Engine::Handle<Engine::GameObject> poolRootObj;
    std::unordered_map<std::string, SceneObjectPoolData> sceneObjectPoolDic;
};

} // namespace GameLogic
