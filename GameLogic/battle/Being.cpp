/*
 * Carries a being from Init to its return to the level. Init resets the record, the subscribers
 * and the abilities, then planet, abilities and view are attached by separate calls. Death and
 * RemoveBeing both pass through Destroy, which nulls the race pointer; that null makes later Hurt,
 * Death and RemoveBeing calls return at once.
 */
#include "GameLogic/battle/Being.h"

#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/abilities/IBeingAbility.h"
#include "GameProto/Common/Being.h"
#include "GameProto/Common/Skin.h"

#include <algorithm>

namespace GameLogic {

Being::Being() = default;
Being::~Being() = default;

void Being::InitCommon(int32_t uid, Race* race, int32_t configID) {
    // A pooled being may come back with subscribers of its past life.
    OnBeingUpdate.Clear();
    OnBeingCollide.Clear();
    OnEnemyBeingCollide.Clear();
    OnBeingLand.Clear();
    OnBeingEntitySpawn.Clear();
    OnBeingDead.Clear();
    m_Context = &race->Context();
    m_Race = race;
    m_LocationPlanet = nullptr;
    Data.Reset(uid, configID, *race);
    m_AbilityList.clear();
}

void Being::Init(int32_t uid, Race* race) {
    InitCommon(uid, race, race->BeingID);
    SetupSkin();
}

// Must follow Data.Reset, which writes the config row's sprite; only the player's race has it
// replaced by the chosen skin's.
void Being::SetupSkin() {
    if (!m_Race || !Player::IsPlayerRace(m_Race->ConfigID)) return;
    const Player* player = m_Context->Session.GetPlayer();
    if (!player) return;
    if (const GameConfig::Common::Skin* skin = BattleConfig::SkinRow(player->CurRoleSkinID))
        Data.SpriteName.assign(skin->Sprite);
}

void Being::SetupAbility(std::unique_ptr<IBeingAbility> beingAbility) {
    if (!beingAbility) return;
    IBeingAbility* ability = beingAbility.get();
    // Stored before Setup runs, so the ability is already in AbilityList when it sets itself up.
    m_AbilityList.push_back(std::move(beingAbility));
    ability->Setup(this);
}

void Being::SetPlanet(Planet* planet, float angle) {
    m_LocationPlanet = planet;
    Data.Angle = angle;
    if (!planet) return;
    Data.Position = planet->Data.Position;
    // The orbit runs outside the planet's scaled radius by the being's size: planet size 2, radius
    // 1.5 and being size 0.5 give 3.5.
    Data.MoveRadius = planet->Data.Size * planet->Data.Radius + Data.Size;
}

void Being::SpawnEntity() {
    if (IBattleEntities* entities = BattleServices::Entities()) {
        if (const GameConfig::Common::Being* row = BattleConfig::BeingRow(Data.ConfigID))
            entities->ShowBeing(Data, row->Asset);
    }
    // Raised even when no entity service or config row exists, so subscribers can't assume a view.
    OnBeingEntitySpawn.Invoke();
}

void Being::LoginCrew() {
    m_LocationPlanet = nullptr;
    Data.Position = {};
    Data.MoveRadius = 0.f;
}

void Being::Hurt() {
    if (!IsAlive()) return;
    Data.CurHP = std::max(0, Data.CurHP - 1);
    if (auto* e = m_Context->ActorEvents()) e->BeingHurt(Data.UID);
}

void Being::Death() {
    if (!IsAlive()) return;
    const int32_t uid = Data.UID;
    // Abilities hear of the death first, while race and planet are still set; RemoveBeing unloads
    // them and clears both.
    for (auto& ability : m_AbilityList) ability->OnBeingDying(m_LocationPlanet);
    RemoveBeing();
    if (IBattleEntities* entities = BattleServices::Entities()) entities->HideEntity(uid);
    if (auto* e = m_Context->ActorEvents()) e->BeingIsDead();
    OnBeingDead.Invoke();
}

void Being::RemoveBeing() {
    if (!IsAlive()) return;
    Level* level = Level::Current();
    // Takes ownership from the level, which keeps this object alive through the steps below until
    // it is parked.
    std::unique_ptr<Being> self = level ? level->RemoveBeing(Data.UID) : nullptr;
    if (m_LocationPlanet) m_LocationPlanet->RemoveBeing(this);
    if (m_Race) m_Race->RemoveBeing(this);
    Destroy();
    // Pooled at the start of the next level update, never inside the call chain that
    // removed it, so nothing on the stack can see it reused.
    if (self && level) level->ParkBeing(std::move(self));
}

void Being::Destroy() {
    // Every ability is unloaded before the first one goes to the pool.
    for (auto& ability : m_AbilityList) ability->Unload();
    for (auto& ability : m_AbilityList) m_Context->Pool.PushObject(std::move(ability));
    m_AbilityList.clear();
    m_Race = nullptr;
    m_LocationPlanet = nullptr;
}

void Being::PauseAbilities() {
    for (auto& ability : m_AbilityList) ability->Pause();
}

void Being::ResumeAbilities() {
    for (auto& ability : m_AbilityList) ability->Resume();
}

} // namespace GameLogic
