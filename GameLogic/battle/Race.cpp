/*
 * Keeps one side's lists of planets, beings and ships, announcing changes through notifications
 * and the battle UI events. Beings enter through CreateBeing or CreateHeroBeing and leave through
 * RemoveBeing, which runs CheckDead; an empty list leads to RemoveRace, which takes the race out
 * of the level, empties it and hands it back as retired. Pausing reaches the race script, the
 * beings' abilities and the delayed rebirth timers alike. Those timers look up race and planet by
 * id when they fire, so they hold no pointer that could go stale.
 */
#include "GameLogic/battle/Race.h"

#include "Framework/core/Log.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/GameConst.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/HeroBeing.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Ship.h"
#include "GameLogic/battle/abilities/BreedAbility.h"
#include "GameLogic/battle/races/IRaceAbility.h"
#include "GameProto/Common/Race.h"

#include <algorithm>
#include <string>

namespace GameLogic {

Race::Race(int32_t configID, int32_t startNum, const BattleContext& context)
    : ConfigID(configID), StartBeingNum(startNum), BreedCost(0), m_Context(&context) {
    const GameConfig::Common::Race* row = BattleConfig::RaceRow(configID);
    if (row) {
        // A startNum of 0 or less defers to the row: with startNum 0 and a row value of 5 the race
        // starts with 5, while a startNum of 3 stays 3.
        if (StartBeingNum <= 0) StartBeingNum = row->StartBeingNum;
        BreedCost = row->BreedCost;
        BeingID = row->BeingID;
        HeroBeingID = row->HeroBeingID;
        ShipID = row->ShipID;
        BreedCooldown = row->BreedCooldown;
    }
    Color = ParseHexColor(GameConst::PlayerColor);
    PlanetList.clear();
    BeingList.clear();
    m_ShipList.clear();
    // Comes after the row's fields and the colour are in place, because the script's Setup is
    // handed this race and can read them.
    SetupAbility();
    if (Player::IsPlayerRace(ConfigID) && BattleServices::ActiveAllScience) BattleServices::ActiveAllScience(*this);
}

Race::~Race() {
    // The context and its timers must outlive the race, since they are still used here.
    for (const PendingReborn& p : m_RebornTimers) m_Context->Timers.Remove(p.timerID);
}

void Race::SetColor(int index) {
    // An index without a colour keeps the current one, which is the player colour if nothing else
    // was set.
    if (index < 0 || index >= static_cast<int>(GameConst::EnemyColorCode.size())) {
        Framework::Log::Warning("no enemy colour for race index {0}", index);
        return;
    }
    Color = ParseHexColor(GameConst::EnemyColorCode[static_cast<size_t>(index)]);
}

bool Race::SetupAbility() {
    const GameConfig::Common::Race* row = BattleConfig::RaceRow(ConfigID);
    if (!row) return false;
    const std::string name = "GameLogic." + row->RaceScript;
    // The script class is found by its name at run time. When this fails the race goes on without
    // a script, which is why later uses of m_RaceAbility test it first.
    const GameBase::CodeType* type = m_Context->Types.FindType(name);
    if (!type) {
        Framework::Log::Error("当前已加载的程序找不到该类型 {0}", row->RaceScript);
        return false;
    }
    m_RaceAbility = type->Create<IRaceAbility>();
    if (!m_RaceAbility) {
        Framework::Log::Error("创建能力实例失败，{0}", row->RaceScript);
        return false;
    }
    m_RaceAbility->Setup(this);
    return true;
}

void Race::UpdateLogic() {
    OnRaceUpdate.Invoke();
    // Subscribers must not add or remove beings here; walk by index all the same.
    for (size_t i = 0; i < BeingList.size(); ++i) BeingList[i]->OnBeingUpdate.Invoke();
}

void Race::PauseLogic() {
    m_Paused = true;
    if (m_RaceAbility) m_RaceAbility->Pause();
    for (Being* being : BeingList) being->PauseAbilities();
    // Stopped, not removed: the entries stay in m_RebornTimers so that ResumeLogic can set the
    // same timers going again.
    for (const PendingReborn& p : m_RebornTimers) m_Context->Timers.Stop(p.timerID);
}

void Race::ResumeLogic() {
    m_Paused = false;
    if (m_RaceAbility) m_RaceAbility->Resume();
    for (Being* being : BeingList) being->ResumeAbilities();
    for (const PendingReborn& p : m_RebornTimers) m_Context->Timers.Resume(p.timerID);
}

Being* Race::CreateBeing() {
    Level* level = Level::Current();
    if (!level) return nullptr;
    Being* being = level->CreateBeing(this);
    // Listed before the notification, so subscribers to OnBeingCreate already find the new being
    // in BeingList.
    AddBeing(being);
    OnBeingCreate.Invoke(being);
    // PauseLogic reached only the beings listed at that moment, so one created during a pause is
    // paused here. Doing it after the notification also covers abilities that a subscriber
    // attaches.
    if (m_Paused) being->PauseAbilities();
    return being;
}

HeroBeing* Race::CreateHeroBeing() {
    if (HeroBeingID <= 0) {
        Framework::Log::Error("配置表中不含有英雄生命的配置");
        return nullptr;
    }
    Level* level = Level::Current();
    if (!level) return nullptr;
    HeroBeing* hero = level->CreateHeroBeing(this);
    AddBeing(hero);
    OnBeingCreate.Invoke(hero);
    if (m_Paused) hero->PauseAbilities();
    return hero;
}

void Race::AddBeing(Being* being) {
    BeingList.push_back(being);
    if (auto* e = m_Context->BattleUIEvents()) e->RacePopulationChanged(ConfigID, static_cast<int>(BeingList.size()));
}

void Race::RemoveBeing(Being* being) {
    auto it = std::find(BeingList.begin(), BeingList.end(), being);
    if (it == BeingList.end()) {
        Framework::Log::Error("本种族上没有可以移除的生命");
        return;
    }
    BeingList.erase(it);
    if (auto* e = m_Context->BattleUIEvents()) e->RacePopulationChanged(ConfigID, static_cast<int>(BeingList.size()));
    // Must stay last: it may take the whole race out of the level, and the count sent to the UI
    // has to leave out this being already.
    CheckDead();
}

void Race::AddPlanet(Planet* planet) {
    // A planet already listed is ignored, so OnRaceOccupyPlanet does not fire twice for one
    // occupation.
    if (!planet || std::find(PlanetList.begin(), PlanetList.end(), planet) != PlanetList.end()) return;
    PlanetList.push_back(planet);
    OnRaceOccupyPlanet.Invoke(planet);
    if (auto* e = m_Context->BattleUIEvents()) e->RacePlanetChanged(ConfigID, static_cast<int>(PlanetList.size()));
}

void Race::RemovePlanet(Planet* planet) {
    auto it = std::find(PlanetList.begin(), PlanetList.end(), planet);
    if (it == PlanetList.end()) return;
    PlanetList.erase(it);
    OnRaceLosePlanet.Invoke(planet);
    if (auto* e = m_Context->BattleUIEvents()) e->RacePlanetChanged(ConfigID, static_cast<int>(PlanetList.size()));
}

Ship* Race::CreateShip(Planet* planet) {
    Level* level = Level::Current();
    if (!level || !planet) return nullptr;
    Ship* ship = level->CreateShip(this, planet);
    // The view is requested before the ship is listed and announced, so OnShipCreate subscribers
    // get a ship that has been through SpawnEntity.
    ship->SpawnEntity();
    m_ShipList.push_back(ship);
    OnShipCreate.Invoke(ship);
    if (auto* e = m_Context->BattleUIEvents()) e->PlayerShipChanged(static_cast<int>(m_ShipList.size()));
    return ship;
}

void Race::LaunchShip(Ship* ship) {
    if (std::find(m_ShipList.begin(), m_ShipList.end(), ship) == m_ShipList.end()) {
        Framework::Log::Error("发射的飞船不存在");
        return;
    }
    ship->Launch();
}

void Race::RemoveShip(Ship* ship) {
    auto it = std::find(m_ShipList.begin(), m_ShipList.end(), ship);
    if (it == m_ShipList.end()) return;
    m_ShipList.erase(it);
    if (auto* e = m_Context->BattleUIEvents()) e->PlayerShipChanged(static_cast<int>(m_ShipList.size()));
}

void Race::ScheduleReborn(Planet* planet, float delaySeconds) {
    Level* level = Level::Current();
    if (!level || !planet || m_Removed) return;
    const uint64_t serial = level->Serial();
    const int32_t planetUID = planet->Data.UID;
    const int32_t raceID = ConfigID;
    // The callback has to be built before Add can return the timer's id, so it carries this ticket
    // instead to find its own entry in m_RebornTimers.
    const int32_t ticket = ++m_RebornTicket;
    const int32_t id = m_Context->Timers.Add(delaySeconds, false, [serial, planetUID, raceID, ticket]() {
        // The serial ties the callback to the level it was scheduled in; if that level is gone,
        // nothing else is touched.
        if (!Level::IsLive(serial)) return;
        Level* lv = Level::Current();
        Race* race = lv ? lv->FindRace(raceID) : nullptr;
        if (!race) return;
        auto& pending = race->m_RebornTimers;
        // The entry is dropped even if the rebirth is refused below, so PendingRebornCount counts
        // only timers still to fire.
        pending.erase(std::remove_if(pending.begin(), pending.end(),
                                     [ticket](const PendingReborn& p) { return p.ticket == ticket; }),
                      pending.end());
        Planet* where = lv->GetPlanet(planetUID);
        // The planet may have changed hands during the delay, so ownership and breeding are judged
        // now and not when the timer was set.
        if (!where || where->Owner() != race || !where->IsCanBreedBeing()) return;
        BreedAbility::BreedOn(*where, *race);
    });
    m_RebornTimers.push_back({ticket, id});
    // A rebirth scheduled during a pause waits with the others until ResumeLogic.
    if (m_Paused) m_Context->Timers.Stop(id);
}

void Race::CheckDead() {
    // The player's side loses with one being left: going from 2 to 1 raises LevelLose, while the
    // race itself leaves the level only at 0.
    if (Player::IsPlayerRace(ConfigID) && BeingList.size() <= 1) {
        if (auto* e = m_Context->CommonEvents()) e->LevelLose();
    }
    if (BeingList.empty()) RemoveRace();
}

void Race::RemoveRace() {
    if (m_Removed) return;
    // Set before anything else is called, so a nested call returns at once and ScheduleReborn
    // takes no new timers.
    m_Removed = true;
    Level* level = Level::Current();
    // Holding the ownership here keeps this object alive while its own member function is still
    // running.
    std::unique_ptr<Race> self = level ? level->RemoveRace(ConfigID) : nullptr;
    Destroy();
    // Kept alive by the level until it ends: opponents and stale callers still point here.
    if (self && level) level->RetireRace(std::move(self));
}

void Race::Destroy() {
    if (m_RaceAbility) m_RaceAbility->Unload();
    // Clearing the list afterwards leaves the destructor no timer to remove a second time.
    for (const PendingReborn& p : m_RebornTimers) m_Context->Timers.Remove(p.timerID);
    m_RebornTimers.clear();
    PlanetList.clear();
    BeingList.clear();
    m_ShipList.clear();
}

} // namespace GameLogic
