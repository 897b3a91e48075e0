#pragma once
// StoneRace: planet modifiers never touch its beings; every planet it takes gets an
// invisible factory at once (one being every 3 seconds). Owns those factories.
#include "GameLogic/battle/BattleTimers.h"
#include "GameLogic/battle/races/IRaceAbility.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace GameLogic {

class Being;
class Planet;
class Race;

// StoneRaceFactory: the invisible 3-second producer of one StoneRace planet.
class StoneRaceFactory {
public:
    StoneRaceFactory(Planet* planet, Race* race);
    ~StoneRaceFactory();
    StoneRaceFactory(const StoneRaceFactory&) = delete;
    StoneRaceFactory& operator=(const StoneRaceFactory&) = delete;

    void LaunchFactory();
    void CheckCreate();
    void CreateBeing();
    void PauseFactory();
    void ResumeFactory();
    void DestroyFactory();
    bool IsRunning() const { return m_Running; }
    Planet* GetPlanet() const { return m_Planet; }

    static constexpr float Period = 3.0f;

private:
    Planet* m_Planet;
    Race* m_Race;
    BattleTimers m_Timers; // the race's, kept past DestroyFactory
    int32_t m_TimerID = 0;
    bool m_Running = false;
};

class StoneRace : public IRaceAbility {
public:
    void Setup(Race* race) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    void SetupBeingAbility(Being* being);
    void CreateFactory(Planet* planet);
    void DestroyFactory(Planet* planet);
    StoneRaceFactory* FactoryOn(const Planet* planet) const;
    size_t FactoryCount() const { return m_FactorysInPlanet.size(); }

private:
    // Keyed by planet, in capture order.
    std::vector<std::pair<Planet*, std::unique_ptr<StoneRaceFactory>>> m_FactorysInPlanet;
};

} // namespace GameLogic
