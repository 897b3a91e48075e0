#pragma once
// Factory: a timed producer of beings that a race script places on a planet. One
// repeating 3-second timer (owned, removed on DestroyFactory); a hero factory also
// tries, once in its life, to make its race's hero. Its timer runs on the race's
// BattleTimers.
#include "GameLogic/battle/BattleTimers.h"

#include <cstdint>

namespace GameLogic {

class Planet;
class Race;

class Factory {
public:
    Factory(Planet* planet, Race* race, float angle);
    ~Factory();
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    void LaunchFactory();
    void LaunchHeroFactory();
    void PauseFactory();
    void ResumeFactory();
    void CreateBeing();
    void DestroyFactory();

    Planet* GetPlanet() const { return m_Planet; }
    Race* GetRace() const { return m_Race; }
    float Angle() const { return m_Angle; }
    bool IsRunning() const { return m_Running; }
    bool HasHero() const { return m_HasHero; }

    static constexpr float Period = 3.0f;

private:
    void CreateHero();
    void Start(bool hero);

    Planet* m_Planet;
    Race* m_Race;
    BattleTimers m_Timers; // kept past DestroyFactory, which forgets the race
    float m_Angle;
    int32_t m_TimerID = 0;
    bool m_Running = false;
    bool m_HasHero = false;
};

} // namespace GameLogic
