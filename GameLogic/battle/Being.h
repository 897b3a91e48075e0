#pragma once
// Being: one population unit. Orbits a planet, breeds, fights, boards ships and dies;
// what it does comes from the abilities its race script attaches. Owns its BeingData
// and its abilities; its race and planet are only referenced, and so is the level's
// BattleContext it takes from its race at Init. Beings are pooled: a destroyed being
// goes back to the PoolManager and Init leaves no trace of a past life.
#include "GameLogic/app/pool/PoolObject.h"
#include "GameLogic/battle/BattleNotification.h"
#include "GameLogic/battle/BeingData.h"

#include <memory>
#include <vector>

namespace GameLogic {

struct BattleContext;
class IBeingAbility;
class Planet;
class Race;

class Being : public PoolObject {
public:
    Being();
    ~Being() override;
    Being(const Being&) = delete;
    Being& operator=(const Being&) = delete;

    virtual void Init(int32_t uid, Race* race);
    void SetupSkin();
    void SetupAbility(std::unique_ptr<IBeingAbility> beingAbility);

    void SetPlanet(Planet* planet, float angle);
    void ChangeDirection(bool clockwise) { Data.Clockwise = clockwise; }
    void SpawnEntity();

    void LoginCrew();
    void Hurt();
    bool IsDead() const { return Data.CurHP <= 0; }
    void Death();
    // Leaves the game: level registry, planet, race, then Destroy and back to the pool.
    void RemoveBeing();
    // Unloads the abilities and forgets race and planet (the level gives the object back).
    void Destroy();

    // Pauses or resumes every ability (the level's pause).
    void PauseAbilities();
    void ResumeAbilities();

    // True from Init until Destroy.
    bool IsAlive() const { return m_Race != nullptr; }

    BeingData Data;
    // Its level's session and services; valid from Init (null before the first one).
    const BattleContext* Context() const { return m_Context; }
    Race* GetRace() const { return m_Race; }
    Planet* LocationPlanet() const { return m_LocationPlanet; }
    const std::vector<std::unique_ptr<IBeingAbility>>& AbilityList() const { return m_AbilityList; }

    Notification<> OnBeingUpdate;
    Notification<Being*> OnBeingCollide;
    Notification<Being*> OnEnemyBeingCollide;
    Notification<Planet*> OnBeingLand;
    Notification<> OnBeingEntitySpawn;
    Notification<> OnBeingDead;

protected:
    void InitCommon(int32_t uid, Race* race, int32_t configID);

private:
    const BattleContext* m_Context = nullptr;
    Race* m_Race = nullptr;
    Planet* m_LocationPlanet = nullptr;
    std::vector<std::unique_ptr<IBeingAbility>> m_AbilityList;
};

} // namespace GameLogic
