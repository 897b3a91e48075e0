/*
 * Turns show requests into live views and keeps a map from UID to view. The typed Show methods all
 * go through ShowEntity, which only queues; Update later moves due requests into a local batch,
 * and Complete instantiates each asset, registers the view and calls its OnShow. Hiding works on
 * the queue, the batch and the map alike, so it takes effect whatever stage a show has reached.
 * Callbacks may show or hide views while a batch is running.
 */
#include "GameLogic/view/EntityManager.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Framework/core/Log.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/BeingData.h"
#include "GameLogic/battle/PlanetData.h"
#include "GameLogic/battle/ShipData.h"
#include "GameLogic/view/EntityBeing.h"
#include "GameLogic/view/EntityFactory.h"
#include "GameLogic/view/EntityPlanet.h"
#include "GameLogic/view/EntityShip.h"

#include <algorithm>

namespace GameLogic {

int32_t EntityManager::GenerateUID() { return BattleServices::GenerateUID(); }

void EntityManager::SetEntityRoot(Engine::GameObject* root) { m_Root = root; }
Engine::GameObject* EntityManager::EntityRoot() const { return m_Root.Get(); }

// Null means either an unknown UID or an entry whose view has already been destroyed; such an
// entry stays in the map until a hide or a new show under its UID.
Entity* EntityManager::GetEntity(int32_t uid) const {
    auto it = m_DicAllEntity.find(uid);
    return it == m_DicAllEntity.end() ? nullptr : it->second.Get();
}

void EntityManager::Install(Engine::Application& app) {
    if (m_Installed) return;
    m_Installed = true;
    m_CallbackId = app.AddCallback(Engine::Phase::Tasks, [this] { Update(); });
    // The application drops its callbacks at shutdown; a later Init installs anew.
    app.AddShutdownListener([this] {
        m_Installed = false;
        m_CallbackId = 0;
    });
}

// ---- showing ----------------------------------------------------------------------

void EntityManager::ShowEntity(int32_t uid, EntityType entityType, const std::string& assetName, Vec3 pos, Quat rot,
                               std::vector<std::any> userDatas, ShowCallback done) {
    auto request = std::make_unique<Pending>();
    request->uid = uid;
    request->type = entityType;
    request->assetName = assetName;
    request->pos = pos;
    request->rot = rot;
    request->userDatas = std::move(userDatas);
    request->done = std::move(done);
    request->frame = m_Frame;
    m_Pending.push_back(std::move(request));
}

void EntityManager::Update() {
    // Requests made from here on (also by the completions below) wait for a later frame.
    std::vector<std::unique_ptr<Pending>> ready;
    // A request stamped 7 stays queued in the Update that starts with m_Frame at 7 and is served
    // by the next, which starts at 8. The stable split keeps request order, so the later of two
    // shows for one UID ends up as the view.
    auto split = std::stable_partition(m_Pending.begin(), m_Pending.end(),
                                       [this](const std::unique_ptr<Pending>& p) { return p->frame < m_Frame; });
    ready.assign(std::make_move_iterator(m_Pending.begin()), std::make_move_iterator(split));
    // The moved-from slots are null now and must go before any callback runs, because HideEntity
    // dereferences each queued pointer.
    m_Pending.erase(m_Pending.begin(), split);
    ++m_Frame;
    // Lets a hide issued by a view or callback cancel batch entries not yet completed. The pointer
    // refers to a local vector, so it is cleared before returning.
    m_Serving = &ready;
    for (size_t i = 0; i < ready.size(); ++i) Complete(*ready[i]);
    m_Serving = nullptr;
}

// Each path calls done once if it is set, with null on cancellation or failure, so a caller
// waiting for an answer gets one.
void EntityManager::Complete(Pending& request) {
    ShowCallback done = std::move(request.done);
    if (request.cancelled) {
        // Hidden before it arrived: it never appears.
        if (done) done(nullptr);
        return;
    }
    Engine::GameObject* root = m_Root.Get();
    Engine::GameObject* go = Engine::Prefab::Instantiate(request.assetName, root ? root->GetTransform() : nullptr);
    if (!go) {
        Framework::Log::Error("实体资源 '{0}' 加载失败", request.assetName);
        if (done) done(nullptr);
        return;
    }
    Entity* entity = request.type.Find ? request.type.Find(go) : nullptr;
    if (!entity) {
        Framework::Log::Error("实体资源 '{0}' 不能添加实体逻辑", request.assetName);
        Engine::GameObject::Destroy(go);
        if (done) done(nullptr);
        return;
    }
    // A second show under a registered UID replaces the first view.
    if (Entity* old = GetEntity(request.uid)) HideShown(request.uid, old);
    else m_DicAllEntity.erase(request.uid);

    entity->UID = request.uid;
    go->SetName(go->Name() + std::to_string(request.uid));
    go->GetTransform()->SetPositionAndRotation({request.pos.x, request.pos.y, request.pos.z}, request.rot.ZDegrees());
    // Registration comes before OnShow so that code run from there can find or hide the view by
    // UID. If it was hidden or replaced meanwhile, the lookup below no longer matches and done
    // receives null.
    m_DicAllEntity[request.uid] = Engine::Handle<Entity>(entity);
    entity->OnShow(request.userDatas);
    if (done) done(GetEntity(request.uid) == entity ? entity : nullptr);
}

// ---- hiding -----------------------------------------------------------------------

void EntityManager::HideShown(int32_t uid, Entity* entity) {
    // Erasing first means a nested hide of the same UID during OnHide finds nothing and cannot run
    // OnHide twice.
    m_DicAllEntity.erase(uid);
    entity->OnHide();
    // Hidden objects are never handed out again (their name carries the UID), so
    // they go at once instead of waiting in a pool until the level ends.
    Engine::GameObject::Destroy(entity->GetGameObject());
}

void EntityManager::HideEntity(int uid) {
    // Cancelled requests stay queued until their turn, when Complete reports null; PendingCount
    // still includes them. A show requested after this call is not affected.
    for (auto& p : m_Pending)
        if (p->uid == uid) p->cancelled = true;
    if (m_Serving)
        for (auto& p : *m_Serving)
            if (p->uid == uid) p->cancelled = true;
    auto it = m_DicAllEntity.find(uid);
    if (it == m_DicAllEntity.end()) return;
    Entity* entity = it->second.Get();
    if (!entity) {
        m_DicAllEntity.erase(it); // its scene went first
        return;
    }
    HideShown(uid, entity);
}

void EntityManager::HideAllEntity() {
    for (auto& p : m_Pending) p->cancelled = true;
    if (m_Serving)
        for (auto& p : *m_Serving) p->cancelled = true;
    // OnHide may hide others (nothing does today); take the map first.
    std::map<int32_t, Engine::Handle<Entity>> all;
    all.swap(m_DicAllEntity);
    for (auto& [uid, handle] : all)
        if (Entity* e = handle.Get()) {
            e->OnHide();
            Engine::GameObject::Destroy(e->GetGameObject());
        }
}

// Only registered views are reached; requests still in the queue are left alone.
void EntityManager::PauseAllEntity() {
    for (auto& [uid, handle] : m_DicAllEntity)
        if (Entity* e = handle.Get()) e->Pause();
}

void EntityManager::ResumeAllEntity() {
    for (auto& [uid, handle] : m_DicAllEntity)
        if (Entity* e = handle.Get()) e->Resume();
}

// ---- the battle rules' requests ---------------------------------------------------

void EntityManager::ShowPlanet(PlanetData& data, const std::string& assetName, std::function<void(bool)> done) {
    ShowEntity(data.UID, EntityType::Of<EntityPlanet>("EntityPlanet"), assetName, data.Position, Quat{},
               {std::any(&data)}, [done = std::move(done)](Entity* e) {
                   if (done) done(e != nullptr);
               });
}

void EntityManager::ShowBeing(BeingData& data, const std::string& assetName) {
    // The request stores the record's address, so the record must still exist when the show
    // completes. The position is copied now, but EntityBeing::OnShow then places the view on its
    // orbit from the record.
    ShowEntity(data.UID, EntityType::Of<EntityBeing>("EntityBeing"), assetName, data.Position, Quat{}, {std::any(&data)});
}

void EntityManager::ShowShip(ShipData& data, const std::string& assetName) {
    ShowEntity(data.UID, EntityType::Of<EntityShip>("EntityShip"), assetName, data.Position, data.Rotation,
               {std::any(&data)});
}

void EntityManager::ShowFactory(int uid, const std::string& assetName, Vec3 pos, Quat rot, const std::string& spriteName) {
    // The sprite name is stored by value as a std::string, so the caller's string need not outlive
    // this call.
    ShowEntity(uid, EntityType::Of<EntityFactory>("EntityFactory"), assetName, pos, rot, {std::any(spriteName)});
}

} // namespace GameLogic
