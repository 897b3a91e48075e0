#pragma once
// Planet: one planet of a running level. Keeps, per race, the beings orbiting it,
// decides owner and battle state, capacity and breeding, and prepares, loads and
// launches its owner's ship. Owns its PlanetData; beings, races and ships belong to
// the level and are only referenced here, as is the level's BattleContext.
#include "GameLogic/battle/PlanetData.h"

#include <functional>
#include <utility>
#include <vector>

namespace GameLogic {

struct BattleContext;
class Being;
class Race;
class Ship;

class Planet {
public:
    using BeingList = std::vector<Being*>;

    Planet() = default;
    Planet(const Planet&) = delete;
    Planet& operator=(const Planet&) = delete;

    // Set-up and teardown.
    void Init(const PlanetData& data, const BattleContext& context);
    // Asks the views for the planet's view; `done(true)` once it is up, `done(false)`
    // when the asset has no planet view. Completes at once without a view service.
    void SpawnEntity(std::function<void(bool)> done);
    void AddInitBeing(Race* race);
    void Destroy();

    // Population.
    void AddBreedBeing(Being* newBeing);
    void AddLandBeing(Being* being);
    void RemoveBeing(Being* being);
    // Aplly, Cancle, Dirction: spelled as in the design documents, which know them so.
    void ApllyEffectOnBeing(Being* being);
    void CancleEffectOnBeing(Being* being);
    bool GetBeingDirction();
    void ResetBeingDirction();
    void CostResource(int amount);
    int GetOwnerBeingNum() const;

    // Queries.
    bool IsPlanetOwner(const Race* race) const { return m_Owner == race; }
    bool IsPlayerPlanet() const;
    bool IsUnderAttack() const { return m_RaceList.size() >= 2; }
    bool IsResourceEnough() const;
    bool IsCanAddBeing() const { return GetOwnerBeingNum() < Data.MaxCapacity; }
    bool IsCanBreedBeing() const { return IsResourceEnough() && IsCanAddBeing() && !IsUnderAttack(); }

    // Selection.
    void OnPlanetSelected();
    void OnPlanetUnSelected();
    void OnPlanetSelectComplete();

    // Ship handling.
    void SpawnShip();
    void SpawnShipAndRotation(Vec2 direction);
    void SetCrewNumForCurShip(int num);
    void AimLaunchDir();
    void LaunchShip();
    Being* GetCrew();
    // True when the owner still has a being here that may board (not a hero).
    bool HasCrewAvailable() const;
    // Takes down the unlaunched ship of an abandoned launch (computer opponent).
    void CancelCurrentShip();

    // Owner and battle-state updates (run after every landing and removal).
    void UpdatePlanetOwner();
    void UpdateOwnerPopulation();
    void UpdateBattleState();
    void SetOwner(Race* owner);

    PlanetData Data;
    Race* Owner() const { return m_Owner; }
    Ship* CurrentShip() const { return m_CurrentShip; }
    const std::vector<Race*>& RaceList() const { return m_RaceList; }
    // The beings of `race` here, or null when the race has none.
    const BeingList* BeingsOf(const Race* race) const;
    // Every (race, beings) pair in arrival order of the races.
    const std::vector<std::pair<Race*, BeingList>>& RaceBeingSet() const { return m_RaceBeingSet; }
    bool LastClockwise() const { return m_LastClockwise; }
    void SetLastClockwise(bool clockwise) { m_LastClockwise = clockwise; }
    // Flips the handed-out direction and returns it (the same as GetBeingDirction).
    bool FlipLastClockwise() { return GetBeingDirction(); }

private:
    BeingList* FindList(const Race* race);
    BeingList& ListFor(Race* race); // appends the race to RaceList on first use
    void DiscardLandBeing(Being* being);
    void RunUpdates();

    const BattleContext* m_Context = nullptr;
    Race* m_Owner = nullptr;
    std::vector<Race*> m_RaceList;
    // Keyed by race, kept in RaceList order; a race is a key exactly while it is in RaceList.
    std::vector<std::pair<Race*, BeingList>> m_RaceBeingSet;
    Ship* m_CurrentShip = nullptr;
    bool m_LastClockwise = true;
};

} // namespace GameLogic
