#pragma once
// SimpleAI: the computer opponent of one race. Works in cycles: when its cycle time has
// run out it picks a launch planet and a target, then plays a fixed sequence half a
// second apart (make and aim a ship, set the crew, launch) through the planet
// operations the player uses. The race is referenced, never owned; the level keeps a
// dead race's object alive, so an opponent of a wiped-out race keeps cycling harmlessly.
// A pace above 1 (the easy opponent) stretches the cycle and the operation interval.
#include "GameLogic/battle/BattleEnums.h"
#include "GameLogic/battle/ai/IOpponent.h"

#include <cstdint>
#include <deque>

namespace GameLogic {

class Planet;
class Race;

class SimpleAI final : public IOpponent {
public:
    enum class Operation { SpawnShip, LoadCrew, LaunchShip, Finish };

    explicit SimpleAI(Race* race, float pace = 1.f);

    // StrategyUpdate, then ExecuteBehavior while both planets are set (the level's tick).
    void Update() override;

    void StrategyUpdate();
    void BehaviourUpdate();
    void ExecuteBehavior();
    void SetRandomAILogicType() { m_StrategyType = AIStrategyType::Random; }
    void SetStrategyType(AIStrategyType type) { m_StrategyType = type; }

    Planet* SelectActivePlanet();
    static float GetPlanetCapacityRatio(const Planet* target);

    // Read access for the HUD, the simulation runner and tests.
    AIStrategyType StrategyType() const { return m_StrategyType; }
    Race* GetRace() const override { return m_Race; }
    float BehaviourCycleCooldown() const { return m_BehaviourCycleCooldown; }
    float BehaviourCycleTimer() const { return m_BehaviourCycleTimer; }
    int32_t LoadCrewAmount() const { return m_LoadCrewAmount; }
    Planet* CurSelectPlanet() const { return m_CurSelectPlanet; }
    Planet* CurTargetPlanet() const { return m_CurTargetPlanet; }
    bool IsOperationInProgress() const { return m_IsOperationInProgress; }
    const std::deque<Operation>& OperationsQueue() const { return m_OperationsQueue; }
    int32_t LaunchCount() const override { return m_LaunchCount; }
    float Pace() const { return m_Pace; }

private:
    void HandleAIStrategy();
    void ConfigureRandomStrategy();
    void ConfigureAggressiveStrategy();
    void ConfigureDefensiveStrategy();
    void CreateOperationsQueue();
    bool SequenceStillValid() const;
    void AbandonSequence();
    void Operation_SpawnShip();
    void Operation_LoadCrew();
    void Operation_LaunchShip();
    void Operation_Finish();
    float FrameTime() const;

    AIStrategyType m_StrategyType = AIStrategyType::Random;
    Race* m_Race;
    float m_BehaviourCycleCooldown = 10.f;
    float m_BehaviourCycleTimer = 0.f;
    int32_t m_LoadCrewAmount = 0;
    Planet* m_CurSelectPlanet = nullptr;
    Planet* m_CurTargetPlanet = nullptr;
    float m_OperationInterval = 0.5f;
    float m_OperationTimer = 0.f;
    bool m_IsOperationInProgress = false;
    std::deque<Operation> m_OperationsQueue;
    int32_t m_LaunchCount = 0;
    float m_Pace = 1.f;
};

} // namespace GameLogic
