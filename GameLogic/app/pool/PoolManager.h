#pragma once
// PoolManager: keeps dropped objects for reuse during a battle.
// Owns the parked logic objects (queues keyed by the type's full name, e.g.
// "GameLogic.Being") and, through its scene part, the parked scene objects under
// the persistent root "PoolManager". Both kinds are emptied at every level end.
#include "GameLogic/app/pool/ObjectPoolData.h"
#include "GameLogic/app/pool/SceneObjectPool.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace GameLogic {

// "GameLogic::Being" -> "GameLogic.Being" for any type, cached per type.
std::string PoolTypeNameOf(const std::type_info& type);
template <class T>
const std::string& PoolTypeName() {
    static const std::string name = PoolTypeNameOf(typeid(T));
    return name;
}

class PoolManager {
public:
    static PoolManager& Instance();

    // Oldest parked T, or a new default-constructed T. The caller re-initialises it.
    template <class T>
    std::unique_ptr<T> PopObject() {
        static_assert(std::is_base_of_v<PoolObject, T>, "pooled types derive from PoolObject");
        if (ObjectPoolData* pool = Find(PoolTypeName<T>())) {
            if (std::unique_ptr<PoolObject> obj = pool->Dequeue())
                return std::unique_ptr<T>(static_cast<T*>(obj.release())); // the key is T's exact name
        }
        return std::make_unique<T>();
    }

    // Parks obj under its dynamic type's name (a HeroBeing goes to the HeroBeing pool).
    void PushObject(std::unique_ptr<PoolObject> obj);

    template <class T>
    bool CheckObjectCache() const {
        auto it = objectPoolDic.find(PoolTypeName<T>());
        return it != objectPoolDic.end() && !it->second.Empty();
    }
    template <class T>
    void ClearObject() {
        ClearObject(PoolTypeName<T>());
    }
    void ClearObject(const std::string& typeFullName);
    void ClearAllObject();
    size_t ObjectCount(const std::string& typeFullName) const;

    // Scene objects by asset name (kept by SceneObjectPool under the root "PoolManager").
    Engine::GameObject* PopSceneObject(const std::string& assetName, Engine::Transform* parent = nullptr) {
        return SceneObjectPool::Instance().PopSceneObject(assetName, parent);
    }
    Framework::Task<Engine::GameObject*> PopSceneObjectAsync(std::string assetName, Engine::Transform* parent = nullptr) {
        return SceneObjectPool::Instance().PopSceneObjectAsync(std::move(assetName), parent);
    }
    void PushSceneObject(Engine::GameObject* obj) { SceneObjectPool::Instance().PushSceneObject(obj); }
    void ClearSceneObjectPool(const std::string& assetName) {
        SceneObjectPool::Instance().ClearSceneObjectPool(assetName);
    }
    void ClearSceneObjectPool(const Engine::GameObject& templateObj) {
        SceneObjectPool::Instance().ClearSceneObjectPool(templateObj);
    }
    void ClearAllSceneObjectPools() { SceneObjectPool::Instance().ClearAllSceneObjectPools(); }

private:
    PoolManager() = default;
    ~PoolManager() = default;
    ObjectPoolData* Find(const std::string& key);

    std::unordered_map<std::string, ObjectPoolData> objectPoolDic;
    std::unordered_map<std::type_index, std::string> m_NameCache; // dynamic type -> pool key
};

} // namespace GameLogic
