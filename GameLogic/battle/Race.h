#pragma once
// Race: one side of a level (the player's or a computer's). Lists its planets,
// beings and ships (owned by the level), raises the notifications race scripts,
// abilities and science effects hang their behaviour on, owns its race script, and
// decides when its side is beaten. Refers to its level's BattleContext, which its
// beings, ships and scripts reach through it.
#include "GameLogic/battle/BattleNotification.h"
#include "GameLogic/battle/BattleVector.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace GameLogic {

struct BattleContext;
class Being;
class HeroBeing;
class IRaceAbility;
class Planet;
class Ship;

class Race {
public:
    Race(int32_t configID, int32_t startNum, const BattleContext& context);
    ~Race();
    Race(const Race&) = delete;
    Race& operator=(const Race&) = delete;

    void SetColor(int index);
    bool SetupAbility();

    void UpdateLogic();
    // Pauses the race script and, so that a paused battle breeds, divides, dashes and
    // reborns nothing, every ability of its beings.
    void PauseLogic();
    void ResumeLogic();
    bool IsPaused() const { return m_Paused; }

    Being* CreateBeing();
    HeroBeing* CreateHeroBeing();
    void AddBeing(Being* being);
    void RemoveBeing(Being* being);

    void AddPlanet(Planet* planet);
    void RemovePlanet(Planet* planet);

    Ship* CreateShip(Planet* planet);
    void LaunchShip(Ship* ship);
    void RemoveShip(Ship* ship);

    // One being of this race comes back on `planet` after `delaySeconds` of game time,
    // when the race still owns the planet and it allows breeding (RebornAbility).
    // The timer belongs to the race: paused with it, removed when it is destroyed.
    void ScheduleReborn(Planet* planet, float delaySeconds);
    size_t PendingRebornCount() const { return m_RebornTimers.size(); }

    void CheckDead();
    void RemoveRace();
    void Destroy();
    // True once the race has left its level (its last being was removed).
    bool IsRemoved() const { return m_Removed; }

    int32_t ConfigID;
    int32_t StartBeingNum;
    int32_t BreedCost;
    RGBA Color;
    bool IsNoDebuff = false;

    Notification<Being*> OnBeingCreate;
    Notification<> OnRaceUpdate;
    Notification<Planet*> OnRaceOccupyPlanet;
    Notification<Planet*> OnRaceLosePlanet;
    Notification<Being*> OnBeingBreed;
    Notification<Ship*> OnShipCreate;

    const BattleContext& Context() const { return *m_Context; }
    IRaceAbility* RaceAbility() const { return m_RaceAbility.get(); }
    std::vector<Planet*> PlanetList;
    std::vector<Being*> BeingList;
    const std::vector<Ship*>& ShipList() const { return m_ShipList; }

    // Fields of the race's TbRace row the battle reads often.
    int32_t BeingID = 0;
    int32_t HeroBeingID = 0;
    int32_t ShipID = 0;
    float BreedCooldown = 0.f;

private:
    const BattleContext* m_Context; // the level's; first, so the script can use it while it goes
    std::unique_ptr<IRaceAbility> m_RaceAbility;
    std::vector<Ship*> m_ShipList;
    struct PendingReborn {
        int32_t ticket;
        int32_t timerID;
    };
    std::vector<PendingReborn> m_RebornTimers;
    int32_t m_RebornTicket = 0;
    bool m_Removed = false;
    bool m_Paused = false;
};

} // namespace GameLogic
