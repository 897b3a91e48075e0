/*
 * Keeps a producing factory on the planets its race holds and gives the race's beings their hurt
 * and land abilities. Setup hooks three race callbacks and one event: a captured planet gets a
 * view and a Factory under one fresh uid, the build-complete event brings that uid back to launch
 * the Factory, and a lost planet removes both. The uid map is the shared state that ties view,
 * event and Factory together. Unload undoes Setup.
 */
#include "GameLogic/battle/races/FactoryRaceScript.h"

#include "Engine/app/Random.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Factory.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/abilities/HurtAbility.h"
#include "GameLogic/battle/abilities/LandAbility.h"

#include <cmath>

namespace GameLogic {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}

FactoryRaceScript::FactoryRaceScript(float surfaceOffset, std::string spriteName, bool heroFactory)
    : m_SurfaceOffset(surfaceOffset), m_SpriteName(std::move(spriteName)), m_HeroFactory(heroFactory) {}

// A nonzero handle means Unload has not run, so the listener is still registered and the bus must
// still be alive here. Unload zeroes the handle, which keeps the removal from happening twice.
FactoryRaceScript::~FactoryRaceScript() {
    if (m_BuildCompleteListener) m_Events->RemoveEventListener(m_BuildCompleteListener);
}

void FactoryRaceScript::Setup(Race* race) {
    m_Race = race;
    race->OnBeingCreate.Add(this, &FactoryRaceScript::SetupBeingAbility);
    race->OnRaceOccupyPlanet.Add(this, &FactoryRaceScript::CreateFactory);
    race->OnRaceLosePlanet.Add(this, &FactoryRaceScript::DestroyFactory);
    race->IsNoDebuff = false;
    // The bus is remembered on its own so that the listener can be removed without going through
    // the race.
    m_Events = &race->Context().Events;
    m_BuildCompleteListener = m_Events->AddEventListener(IActorLogic_Event::FactoryBuildComplete, this,
                                                         &FactoryRaceScript::OnFactoryBuildComplete);
}

void FactoryRaceScript::Pause() {
    for (auto& [uid, factory] : m_FactorysInPlanet) factory->PauseFactory();
}

void FactoryRaceScript::Resume() {
    for (auto& [uid, factory] : m_FactorysInPlanet) factory->ResumeFactory();
}

// Factories go first, while the race is still set. A second call does nothing: the map is empty,
// the handle is 0 and the null race returns early.
void FactoryRaceScript::Unload() {
    DestroyAllFactory();
    m_FactorysInPlanet.clear();
    if (m_BuildCompleteListener) {
        m_Events->RemoveEventListener(m_BuildCompleteListener);
        m_BuildCompleteListener = 0;
    }
    if (!m_Race) return;
    m_Race->OnBeingCreate.Remove(this, &FactoryRaceScript::SetupBeingAbility);
    m_Race->OnRaceOccupyPlanet.Remove(this, &FactoryRaceScript::CreateFactory);
    m_Race->OnRaceLosePlanet.Remove(this, &FactoryRaceScript::DestroyFactory);
    m_Race->IsNoDebuff = false;
    m_Race = nullptr;
}

void FactoryRaceScript::SetupBeingAbility(Being* being) {
    PoolManager& pool = being->Context()->Pool;
    being->SetupAbility(pool.PopObject<HurtAbility>());
    being->SetupAbility(pool.PopObject<LandAbility>());
}

// Puts the factory at a random angle on the planet's edge, m_SurfaceOffset above the surface. With
// Radius 1, Size 2 and offset 0.8 it stands 2.8 from the centre.
void FactoryRaceScript::CreateFactory(Planet* planet) {
    if (!planet || !m_Race) return;
    const float angle = Engine::Random::Range(0.f, 1.f) * 360.f;
    const float r = planet->Data.Radius * planet->Data.Size + m_SurfaceOffset;
    const Vec3 center = planet->Data.Position;
    const Vec3 pos{center.x + std::cos(angle * kDegToRad) * r, center.y + std::sin(angle * kDegToRad) * r, 0.f};
    float dx = center.x - pos.x, dy = center.y - pos.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Guards the division when the factory sits on the centre; the direction is then zero and the
    // rotation comes out as 90 degrees.
    if (len > 0.00001f) {
        dx /= len;
        dy /= len;
    } else dx = dy = 0.f;
    // Turns the view's underside to the planet. At angle 90 the centre lies straight down, atan2
    // gives -90 and the rotation is 0; at angle 0 it is 270.
    const Quat rot = Quat::FromZDegrees(std::atan2(dy, dx) / kDegToRad + 90.f);
    const int32_t uid = BattleServices::GenerateUID();
    SpawnFactoryEntity(uid, pos, rot);
    m_FactorysInPlanet[uid] = std::make_unique<Factory>(planet, m_Race, angle);
}

void FactoryRaceScript::SpawnFactoryEntity(int32_t uid, Vec3 factoryPos, Quat factoryRot) {
    if (IBattleEntities* entities = BattleServices::Entities())
        entities->ShowFactory(uid, FactoryAsset, factoryPos, factoryRot, m_SpriteName);
}

// A factory destroyed while still building also ends at the failed lookup, since its uid has left
// the map.
void FactoryRaceScript::OnFactoryBuildComplete(int32_t uid) {
    auto it = m_FactorysInPlanet.find(uid);
    if (it == m_FactorysInPlanet.end()) return; // another race's factory
    if (m_HeroFactory) it->second->LaunchHeroFactory();
    else it->second->LaunchFactory();
    // Built while the level was paused: hold it until the level resumes.
    if (m_Race && m_Race->IsPaused()) it->second->PauseFactory();
}

// The map is keyed by uid, so the planet is found by a linear search. The uid is copied before the
// erase invalidates the iterator, and the return keeps the loop from advancing it.
void FactoryRaceScript::DestroyFactory(Planet* planet) {
    for (auto it = m_FactorysInPlanet.begin(); it != m_FactorysInPlanet.end(); ++it) {
        if (it->second->GetPlanet() != planet) continue;
        it->second->DestroyFactory();
        const int32_t uid = it->first;
        m_FactorysInPlanet.erase(it);
        if (IBattleEntities* entities = BattleServices::Entities()) entities->HideEntity(uid);
        return;
    }
}

// Leaves the stopped factories in the map, as erasing would upset the loop; Unload clears it
// afterwards.
void FactoryRaceScript::DestroyAllFactory() {
    IBattleEntities* entities = BattleServices::Entities();
    for (auto& [uid, factory] : m_FactorysInPlanet) {
        if (entities) entities->HideEntity(uid);
        factory->DestroyFactory();
    }
}

} // namespace GameLogic
