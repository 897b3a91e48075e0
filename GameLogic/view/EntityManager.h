#pragma once
// EntityManager: shows the battle views from their assets, keyed by the UID of
// their logic object, and hides, pauses and resumes them. Also the battle rules'
// view service (IBattleEntities): planets, beings, ships and factory views are
// requested through it.
//
// Shows are asynchronous: a request completes in a later frame (Update(), run in
// the application's task phase once Install() has been called). Two cases the
// callers can cause are settled here:
//   - a hide that arrives while a show of that UID is still loading cancels that
//     show: the view is hidden on arrival (its object never appears);
//   - a show that completes under a UID that is still registered replaces the
//     first view (which is hidden as by HideEntity).
// Owns: the pending requests and the map of shown views (by handle: a view dies
// with its scene). The view objects belong to the scene, under the entity root.
#include "GameBase/Singleton.h"
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/view/Entity.h"

#include "Engine/scene/Object.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Application;
class GameObject;
}

namespace GameLogic {

class EntityManager : public GameBase::Singleton<EntityManager>, public IBattleEntities {
public:
    using ShowCallback = std::function<void(Entity*)>;

    // The shared UID counter of planets, beings, ships and factory views.
    static int32_t GenerateUID();

    // Asynchronous: `done` gets the shown view, or null when the asset has no
    // component of that type ("实体资源 '{0}' 不能添加实体逻辑") or cannot be loaded,
    // or when the request was cancelled by a hide.
    void ShowEntity(int32_t uid, EntityType entityType, const std::string& assetName, Vec3 pos, Quat rot,
                    std::vector<std::any> userDatas, ShowCallback done = {});
    template <class T>
    void ShowEntity(int32_t uid, const std::string& assetName, Vec3 pos, Quat rot, std::vector<std::any> userDatas,
                    std::function<void(T*)> done = {}) {
        ShowEntity(uid, EntityType::Of<T>(""), assetName, pos, rot, std::move(userDatas),
                   [done = std::move(done)](Entity* e) {
                       if (done) done(static_cast<T*>(e));
                   });
    }

    void HideEntity(int uid) override;
    void HideAllEntity() override;
    void PauseAllEntity() override;
    void ResumeAllEntity() override;

    // IBattleEntities: the battle rules' requests.
    void ShowPlanet(PlanetData& data, const std::string& assetName, std::function<void(bool)> done) override;
    void ShowBeing(BeingData& data, const std::string& assetName) override;
    void ShowShip(ShipData& data, const std::string& assetName) override;
    void ShowFactory(int uid, const std::string& assetName, Vec3 pos, Quat rot, const std::string& spriteName) override;

    // Serves the requests made before this call (each completes in the frame after it
    // was made). Install() runs it every frame in the task phase.
    void Update();
    void Install(Engine::Application& app);

    // Where views are created (the level's entity root); null: scene roots.
    void SetEntityRoot(Engine::GameObject* root) override;
    Engine::GameObject* EntityRoot() const;

    Entity* GetEntity(int32_t uid) const; // null when not shown
    size_t Count() const { return m_DicAllEntity.size(); }
    size_t PendingCount() const { return m_Pending.size(); }
    const std::map<int32_t, Engine::Handle<Entity>>& AllEntities() const { return m_DicAllEntity; }

private:
    friend class GameBase::Singleton<EntityManager>;
    EntityManager() = default;

    struct Pending {
        int32_t uid = 0;
        EntityType type;
        std::string assetName;
        Vec3 pos;
        Quat rot;
        std::vector<std::any> userDatas;
        ShowCallback done;
        uint64_t frame = 0;
        bool cancelled = false;
    };
    void Complete(Pending& request);
    void HideShown(int32_t uid, Entity* entity);

    std::map<int32_t, Engine::Handle<Entity>> m_DicAllEntity;
    std::vector<std::unique_ptr<Pending>> m_Pending;
    std::vector<std::unique_ptr<Pending>>* m_Serving = nullptr; // the batch Update() completes
    Engine::Handle<Engine::GameObject> m_Root;
    uint64_t m_Frame = 0; // Update() calls so far
    int m_CallbackId = 0;
    bool m_Installed = false;
};

} // namespace GameLogic
