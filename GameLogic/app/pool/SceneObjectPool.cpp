/*
 * Reuses scene objects by parking them inactive in first-in first-out queues keyed by object name,
 * with one holder object per name under a persistent root. A pop takes the oldest live parked
 * object, or instantiates the prefab and names it after the asset. That name is what a later push
 * files it under, so renaming an object in use changes its queue. Queues hold handles, so objects
 * destroyed while parked are skipped.
 */
#include "GameLogic/app/pool/SceneObjectPool.h"

#include "Engine/scene/Prefab.h"
#include "Engine/scene/SceneManager.h"
#include "Engine/scene/Transform.h"
#include "Framework/resource/ResourceTasks.h"

namespace GameLogic {

SceneObjectPool& SceneObjectPool::Instance() {
    static SceneObjectPool instance;
    return instance;
}

Engine::GameObject* SceneObjectPool::PoolRoot() {
    if (Engine::GameObject* root = poolRootObj.Get()) return root;
    // The root went with a full unload (or was never made): every holder went with it.
    sceneObjectPoolDic.clear();
    Engine::GameObject* root = Engine::GameObject::Create("PoolManager");
    Engine::GameObject::DontDestroyOnLoad(root);
    poolRootObj = root;
    return root;
}

void SceneObjectPool::Place(Engine::GameObject* obj, Engine::Transform* parent) {
    // False keeps the local position, rotation and scale instead of the world ones.
    if (parent) obj->GetTransform()->SetParent(parent, false);
    else Engine::GameObject::MoveToScene(obj, Engine::SceneManager::Instance().GetActiveScene());
}

Engine::GameObject* SceneObjectPool::TakeParked(const std::string& assetName, Engine::Transform* parent) {
    auto it = sceneObjectPoolDic.find(assetName);
    if (it == sceneObjectPoolDic.end()) return nullptr;
    auto& queue = it->second.poolQueue;
    while (!queue.empty()) {
        Engine::GameObject* obj = queue.front().Get();
        queue.pop_front();
        if (!obj || obj->IsDestroyed()) continue; // destroyed while parked
        Place(obj, parent);
        // Undoes the deactivation done on parking, after the move, so the object becomes active
        // under its new parent.
        obj->SetActive(true);
        return obj;
    }
    return nullptr;
}

Engine::GameObject* SceneObjectPool::PopSceneObject(const std::string& assetName, Engine::Transform* parent) {
    if (Engine::GameObject* parked = TakeParked(assetName, parent)) return parked;
    Engine::GameObject* obj = Engine::Prefab::Instantiate(assetName, parent);
    if (obj) obj->SetName(assetName);
    return obj;
}

Framework::Task<Engine::GameObject*> SceneObjectPool::PopSceneObjectAsync(std::string assetName,
                                                                          Engine::Transform* parent) {
    // A handle, unlike the raw pointer, can be checked again after the wait below; if the parent
    // is gone, the object is built with none.
    Engine::Handle<Engine::Transform> parentHandle(parent);
    if (Engine::GameObject* parked = TakeParked(assetName, parent)) co_return parked;
    // Read the asset on a later frame, then build it; the parent may be gone by then.
    co_await Framework::ResourceTasks::LoadAsset(assetName);
    Engine::Transform* liveParent = parentHandle.Get();
    Engine::GameObject* obj = Engine::Prefab::Instantiate(assetName, liveParent);
    if (obj) obj->SetName(assetName);
    co_return obj;
}

void SceneObjectPool::PushSceneObject(Engine::GameObject* obj) {
    if (!obj || obj->IsDestroyed()) return;
    // Must come before the map lookup: a missing root makes PoolRoot clear the map, which would
    // leave the pool reference dangling.
    Engine::GameObject* root = PoolRoot();
    SceneObjectPoolData& pool = sceneObjectPoolDic[obj->Name()];
    Engine::GameObject* holder = pool.fatherObj.Get();
    if (!holder) {
        holder = Engine::GameObject::Create(obj->Name(), root->GetTransform());
        pool.fatherObj = holder;
        // Entries left from a lost holder are dropped, so the queue starts empty with the new one.
        pool.poolQueue.clear();
    }
    pool.poolQueue.emplace_back(obj);
    obj->GetTransform()->SetParent(holder->GetTransform(), false);
    obj->SetActive(false);
}

void SceneObjectPool::ClearSceneObjectPool(const std::string& assetName) {
    auto it = sceneObjectPoolDic.find(assetName);
    if (it == sceneObjectPoolDic.end()) return;
    // Parked objects are children of the holder and go with it; those in use are untouched.
    if (Engine::GameObject* holder = it->second.fatherObj.Get()) Engine::GameObject::Destroy(holder);
    sceneObjectPoolDic.erase(it);
}

void SceneObjectPool::ClearAllSceneObjectPools() {
    if (Engine::GameObject* root = poolRootObj.Get()) {
        Engine::Transform* t = root->GetTransform();
        // Counts down so that a child leaving the list does not shift those still to visit. The
        // root itself stays for reuse.
        for (int i = t->ChildCount() - 1; i >= 0; --i) Engine::GameObject::Destroy(t->GetChild(i)->GetGameObject());
    }
    sceneObjectPoolDic.clear();
}

size_t SceneObjectPool::ParkedCount(const std::string& assetName) const {
    auto it = sceneObjectPoolDic.find(assetName);
    if (it == sceneObjectPoolDic.end()) return 0;
    size_t n = 0;
    // Dead handles stay queued until a pop discards them, so the queue's size could overstate the
    // count.
    for (auto& h : it->second.poolQueue)
        if (h.Get()) ++n;
    return n;
}

} // namespace GameLogic
