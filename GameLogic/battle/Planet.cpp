/*
 * Runs one planet in battle: who orbits it, who owns it, whether it is fought over, and the ship
 * its owner prepares. Init must come first, since later steps raise events through the stored
 * context. Landings and removals change the per-race lists and then call RunUpdates, which derives
 * owner, population and battle state from them. A race alone here gets the planet, while a foreign
 * landing leaves the present owner in place. For a launch, a spawn method creates the aimed ship,
 * SetCrewNumForCurShip notes the crew size, and LaunchShip takes the crew off the planet through
 * RemoveBeing.
 */
#include "GameLogic/battle/Planet.h"

#include "Engine/app/Random.h"
#include "Framework/core/Log.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/HeroBeing.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"
#include "GameProto/Common/Planet.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

// Keeps the address of the context, not a copy, so the context must outlive the planet. Level
// declares its context before its planet set and so destroys it later.
void Planet::Init(const PlanetData& data, const BattleContext& context) {
    Data = data;
    m_Context = &context;
    m_Owner = nullptr;
    m_CurrentShip = nullptr;
    m_RaceList.clear();
    m_RaceBeingSet.clear();
}

void Planet::SpawnEntity(std::function<void(bool)> done) {
    IBattleEntities* entities = BattleServices::Entities();
    const GameConfig::Common::Planet* row = BattleConfig::PlanetRow(Data.ConfigID);
    // A missing table row ends like a missing view service: the callback gets false before this
    // method returns, so the caller must be ready for that.
    if (!entities || !row) {
        if (done) done(false);
        return;
    }
    entities->ShowPlanet(Data, row->AssetName, std::move(done));
}

// Only drops the references: it sends no event, removes no ship or being and does not tell the
// races.
void Planet::Destroy() {
    m_Owner = nullptr;
    m_CurrentShip = nullptr;
    m_RaceList.clear();
    m_RaceBeingSet.clear();
}

// ---- population -------------------------------------------------------------------

Planet::BeingList* Planet::FindList(const Race* race) {
    for (auto& [r, list] : m_RaceBeingSet)
        if (r == race) return &list;
    return nullptr;
}

const Planet::BeingList* Planet::BeingsOf(const Race* race) const {
    for (const auto& [r, list] : m_RaceBeingSet)
        if (r == race) return &list;
    return nullptr;
}

// The returned reference points into a vector, so adding or removing a race can invalidate it. Use
// it at once, as the callers here do.
Planet::BeingList& Planet::ListFor(Race* race) {
    if (BeingList* list = FindList(race)) return *list;
    if (std::find(m_RaceList.begin(), m_RaceList.end(), race) == m_RaceList.end()) m_RaceList.push_back(race);
    m_RaceBeingSet.emplace_back(race, BeingList{});
    return m_RaceBeingSet.back().second;
}

void Planet::AddInitBeing(Race* race) {
    if (!race) return;
    Being* being = race->CreateBeing();
    if (!being) return;
    ListFor(race).push_back(being);
    race->AddPlanet(this);
    being->SetPlanet(this, Engine::Random::Range(0.f, 1.f) * 360.f);
    ApllyEffectOnBeing(being);
    being->ChangeDirection(GetBeingDirction());
    being->SpawnEntity();
    SetOwner(race);
    UpdateOwnerPopulation();
}

void Planet::AddBreedBeing(Being* newBeing) {
    if (!newBeing || !m_Owner) return;
    // A negative resource means unlimited and stays untouched. Otherwise the cost stops at zero: 2
    // left with a cost of 3 becomes 0.
    if (Data.Resource >= 0) Data.Resource = std::max(0, Data.Resource - m_Owner->BreedCost);
    ListFor(m_Owner).push_back(newBeing);
    UpdateOwnerPopulation();
}

void Planet::DiscardLandBeing(Being* being) {
    being->RemoveBeing();
    RunUpdates();
}

void Planet::AddLandBeing(Being* being) {
    if (!being || !being->GetRace()) return;
    Race* race = being->GetRace();
    if (!m_Owner && m_RaceList.empty() && m_RaceBeingSet.empty()) {
        if (!IsCanAddBeing()) {
            DiscardLandBeing(being);
            return;
        }
        ListFor(race).push_back(being);
    } else if (race == m_Owner) {
        if (!IsCanAddBeing()) {
            DiscardLandBeing(being);
            return;
        }
        ListFor(race).push_back(being);
    } else {
        ListFor(race).push_back(being); // a foreign race is never refused
    }
    // The being is already in its list here, but owner, population and battle state are still the
    // old ones, because RunUpdates comes last.
    being->OnBeingLand.Invoke(this);
    RunUpdates();
}

// Example: owner A has one being here and B has three. Removing A's being drops A from both lists
// and clears the owner; RunUpdates then finds B alone, makes it the owner and sets the population
// to 3.
void Planet::RemoveBeing(Being* being) {
    if (!being) return;
    CancleEffectOnBeing(being);
    Race* race = being->GetRace();
    for (size_t i = 0; i < m_RaceBeingSet.size(); ++i) {
        auto& [r, list] = m_RaceBeingSet[i];
        auto it = std::find(list.begin(), list.end(), being);
        if (it == list.end()) continue;
        list.erase(it);
        if (list.empty()) {
            // Copied because r refers into the entry erased on the next line.
            Race* emptied = r;
            m_RaceBeingSet.erase(m_RaceBeingSet.begin() + static_cast<std::ptrdiff_t>(i));
            m_RaceList.erase(std::remove(m_RaceList.begin(), m_RaceList.end(), emptied), m_RaceList.end());
            if (emptied == m_Owner) {
                emptied->RemovePlanet(this);
                SetOwner(nullptr);
            }
        }
        break;
    }
    (void)race;
    RunUpdates();
}

// The order matters: the population counts the owner's list, and the battle state turns the beings
// only on an owned planet, so both need the new owner.
void Planet::RunUpdates() {
    UpdatePlanetOwner();
    UpdateOwnerPopulation();
    UpdateBattleState();
}

void Planet::UpdatePlanetOwner() {
    // With several races present the owner stays as it is, even when that is none.
    if (m_RaceList.size() != 1) return;
    Race* only = m_RaceList.front();
    SetOwner(only);
    only->AddPlanet(this);
}

void Planet::UpdateOwnerPopulation() {
    const BeingList* list = m_Owner ? BeingsOf(m_Owner) : nullptr;
    Data.Population = list ? static_cast<int32_t>(list->size()) : 0;
}

void Planet::UpdateBattleState() {
    const bool underAttack = IsUnderAttack();
    if (underAttack != Data.IsUnderAttack) {
        Data.IsUnderAttack = underAttack;
        if (auto* e = m_Context->ActorEvents()) e->PlanetBattleStateChanged(Data.UID);
    }
    if (m_Owner && !IsUnderAttack()) ResetBeingDirction();
}

// Sends both events on each call, even when the owner is unchanged, so listeners must accept
// repeats.
void Planet::SetOwner(Race* owner) {
    // A ship aimed here by the race that lost the planet leaves with it (its crew
    // never boarded): left alone it would stand here and count for that race forever.
    if (m_CurrentShip && (!m_CurrentShip->IsAlive() || m_CurrentShip->GetRace() != owner)) CancelCurrentShip();
    m_Owner = owner;
    Data.TargetColor = owner ? owner->Color : RGBA{};
    if (auto* e = m_Context->ActorEvents()) {
        e->PlanetOwnerChanged();
        e->PlanetOwnerChanged(Data.UID);
    }
}

// ---- effects and directions -------------------------------------------------------

void Planet::ApllyEffectOnBeing(Being* being) {
    // CancleEffectOnBeing skips the same races; if the two tests differed, it could subtract a
    // change that was never added.
    if (!being || !being->GetRace() || being->GetRace()->IsNoDebuff) return;
    // The floor keeps the speed positive: speed 2 with a planet modifier of -3 gives 0.5 for a
    // being factor of 0.5, but 0.1 for a factor of 1.
    being->Data.Speed = std::max(0.1f, being->Data.Speed + Data.SpeedModify * being->Data.PlanetSpeedModify);
    being->Data.BreedCD = std::max(0.1f, being->Data.BreedCD + Data.BreedCDModify * being->Data.PlanetBreedCDModify);
}

void Planet::CancleEffectOnBeing(Being* being) {
    if (!being || !being->GetRace() || being->GetRace()->IsNoDebuff) return;
    being->Data.Speed = std::max(0.1f, being->Data.Speed - Data.SpeedModify * being->Data.PlanetSpeedModify);
    being->Data.BreedCD = std::max(0.1f, being->Data.BreedCD - Data.BreedCDModify * being->Data.PlanetBreedCDModify);
}

// Alternates so that beings split between both directions. Starting from true, five calls give
// false, true, false, true, false.
bool Planet::GetBeingDirction() {
    m_LastClockwise = !m_LastClockwise;
    return m_LastClockwise;
}

void Planet::ResetBeingDirction() {
    for (auto& [race, list] : m_RaceBeingSet)
        for (Being* being : list) being->ChangeDirection(GetBeingDirction());
}

void Planet::CostResource(int amount) {
    if (Data.Resource < 0) return;
    Data.Resource = std::max(0, Data.Resource - amount);
}

int Planet::GetOwnerBeingNum() const {
    const BeingList* list = m_Owner ? BeingsOf(m_Owner) : nullptr;
    return list ? static_cast<int>(list->size()) : 0;
}

bool Planet::IsPlayerPlanet() const { return m_Owner && Player::IsPlayerRace(m_Owner->ConfigID); }

bool Planet::IsResourceEnough() const {
    // An unlimited resource is enough even without an owner; a limited one needs an owner whose
    // breed cost it covers.
    if (Data.Resource < 0) return true;
    return m_Owner && Data.Resource >= m_Owner->BreedCost;
}

// ---- selection --------------------------------------------------------------------

void Planet::OnPlanetSelected() {
    Data.State = PlanetState::SelectCrew;
    if (auto* e = m_Context->ActorEvents()) e->PlanetSelected(Data.UID);
}

void Planet::OnPlanetUnSelected() {
    Data.State = PlanetState::Normal;
    if (auto* e = m_Context->ActorEvents()) e->PlanetUnSelected(Data.UID);
}

// Unlike OnPlanetUnSelected, this returns to Normal without an event.
void Planet::OnPlanetSelectComplete() { Data.State = PlanetState::Normal; }

// ---- ships ------------------------------------------------------------------------

void Planet::SpawnShip() {
    if (!m_Owner) return;
    CancelCurrentShip(); // one aimed ship per planet: an earlier one would be orphaned
    m_CurrentShip = m_Owner->CreateShip(this);
    if (m_CurrentShip) m_CurrentShip->RotateShipWithMouse();
}

void Planet::SpawnShipAndRotation(Vec2 direction) {
    if (!m_Owner) return;
    CancelCurrentShip();
    m_CurrentShip = m_Owner->CreateShip(this);
    if (m_CurrentShip) m_CurrentShip->RotateShip(direction);
}

// Only notes the number; beings stay in orbit until LaunchShip boards them.
void Planet::SetCrewNumForCurShip(int num) {
    if (m_CurrentShip) m_CurrentShip->Data().RegisterCrewCount = num;
}

void Planet::AimLaunchDir() {
    if (m_CurrentShip && m_CurrentShip->IsAlive() && m_CurrentShip->Data().State == ShipState::Aim)
        m_CurrentShip->RotateShipWithMouse();
}

void Planet::LaunchShip() {
    Ship* ship = m_CurrentShip;
    // A ship left behind by a race that lost the planet is not launched by the new owner.
    if (!ship || !ship->IsAlive() || !m_Owner || ship->GetRace() != m_Owner) return;
    Race* owner = m_Owner;
    // The ship must be flying before the crew boards. When the last being leaves, RemoveBeing
    // clears the owner and SetOwner calls CancelCurrentShip, which would take down a ship still in
    // Aim.
    owner->LaunchShip(ship);
    if (ship->Data().State != ShipState::Fly) return; // the race refused it (logged)
    const int count = ship->Data().RegisterCrewCount;
    // With a crew count of 5 and three ordinary beings as the owner's whole population, the third
    // boarding costs the race the planet and the loop stops with three aboard.
    for (int i = 0; i < count; ++i) {
        // Out of crew: the ship leaves with the crew loaded so far.
        if (m_Owner != owner) break;
        Being* crew = GetCrew();
        if (!crew) break;
        ship->LoadCrew(crew);
        // Must happen before the next draw, or GetCrew could pick the same being again.
        RemoveBeing(crew);
        crew->LoginCrew();
        if (IBattleEntities* entities = BattleServices::Entities()) entities->HideEntity(crew->Data.UID);
    }
    m_CurrentShip = nullptr;
    ResetBeingDirction();
}

bool Planet::HasCrewAvailable() const {
    const BeingList* list = m_Owner ? BeingsOf(m_Owner) : nullptr;
    if (!list) return false;
    for (const Being* being : *list)
        if (!dynamic_cast<const HeroBeing*>(being)) return true;
    return false;
}

// Forgets the ship in every case, but removes it only while it is alive, still aiming and placed
// at this planet.
void Planet::CancelCurrentShip() {
    Ship* ship = m_CurrentShip;
    m_CurrentShip = nullptr;
    if (!ship || !ship->IsAlive() || ship->Data().State != ShipState::Aim) return;
    // A pooled ship object may live again at another planet: only this planet's goes.
    if (!(ship->Data().PlanetPosition == Data.Position)) return;
    // Read beforehand so that HideEntity does not depend on the data of a removed ship.
    const int32_t uid = ship->Data().UID;
    ship->RemoveShip();
    if (IBattleEntities* entities = BattleServices::Entities()) entities->HideEntity(uid);
}

// Draws at random and draws again when a hero comes up, at most 50 times. HasCrewAvailable scans
// the whole list instead, so ask that one for a definite yes or no.
Being* Planet::GetCrew() {
    const BeingList* list = m_Owner ? BeingsOf(m_Owner) : nullptr;
    if (!list || list->empty()) return nullptr;
    for (int draw = 0; draw < 50; ++draw) {
        Being* pick = (*list)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list->size())))];
        if (!dynamic_cast<HeroBeing*>(pick)) return pick;
    }
    Framework::Log::Error("找不到可用的船员，当前星球只有英雄单位");
    return nullptr;
}

} // namespace GameLogic
