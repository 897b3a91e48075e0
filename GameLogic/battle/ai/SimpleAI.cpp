/*
 * Runs an opponent as a timer that decides and a queue that acts. A decision picks a source, a
 * target and a crew size, then queues the launch steps; later frames play them one at a time
 * through the source planet. The two planet pointers are the shared state: while both are set a
 * sequence is running and no new decision starts, and the launch or an abandoned sequence clears
 * them. A decision that finds no pair shortens the cooldown, so the next try comes sooner.
 */
#include "GameLogic/battle/ai/SimpleAI.h"

#include "Engine/app/Random.h"
#include "Framework/core/Log.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GameLogic {

SimpleAI::SimpleAI(Race* race, float pace) : m_Race(race), m_Pace(pace) {
    // The plain opponent keeps the exact figures; a slower one stretches both waits.
    if (pace != 1.f) {
        // A pace of 1.5, for example, gives a 15 second cycle and 0.75 seconds between operations.
        m_BehaviourCycleCooldown = 10.f * pace;
        m_OperationInterval = 0.5f * pace;
    }
}

// Deciding comes first, so a pair of planets chosen in this frame can start its sequence in the
// same frame.
void SimpleAI::Update() {
    StrategyUpdate();
    if (m_CurSelectPlanet && m_CurTargetPlanet) ExecuteBehavior();
}

float SimpleAI::FrameTime() const {
    Level* level = Level::Current();
    return level ? level->FrameDeltaTime() : 1.f / 60.f;
}

void SimpleAI::StrategyUpdate() {
    // Time also accumulates while a sequence runs, so the cooldown counts from decision to
    // decision, not from the launch.
    m_BehaviourCycleTimer += FrameTime();
    if (m_BehaviourCycleTimer < m_BehaviourCycleCooldown) return;
    // A cooldown shortened below the length of a sequence must not start a new decision
    // over the running one: it waits until the launch (or the drop) has cleared the planets.
    if (m_CurSelectPlanet && m_CurTargetPlanet) return;
    // Reset before the strategy runs, so a decision that finds nothing also waits out a full,
    // though shortened, cooldown.
    m_BehaviourCycleTimer = 0.f;
    HandleAIStrategy();
    if (m_CurSelectPlanet && m_CurTargetPlanet) CreateOperationsQueue();
}

void SimpleAI::BehaviourUpdate() {
    if (m_CurSelectPlanet && m_CurTargetPlanet) ExecuteBehavior();
}

void SimpleAI::HandleAIStrategy() {
    switch (m_StrategyType) {
    case AIStrategyType::Random: ConfigureRandomStrategy(); break;
    case AIStrategyType::Aggressive: ConfigureAggressiveStrategy(); break;
    case AIStrategyType::Defensive: ConfigureDefensiveStrategy(); break;
    case AIStrategyType::Balanced: break; // a threshold but no target rule: decides nothing
    }
}

// The order is fixed: the crew is set on the ship the first step made, and the launch comes last
// because it clears both planets.
void SimpleAI::CreateOperationsQueue() {
    m_OperationsQueue.push_back(Operation::SpawnShip);
    m_OperationsQueue.push_back(Operation::LoadCrew);
    m_OperationsQueue.push_back(Operation::LaunchShip);
    m_OperationsQueue.push_back(Operation::Finish);
}

// Looks only at the launch planet; a target that changes hands meanwhile does not stop the
// sequence.
bool SimpleAI::SequenceStillValid() const {
    const Planet* p = m_CurSelectPlanet;
    return p && p->Owner() == m_Race && !p->IsUnderAttack() && p->HasCrewAvailable();
}

void SimpleAI::AbandonSequence() {
    // The launch planet changed hands, came under attack or ran out of crew: drop the
    // rest of the sequence and any ship it already made instead of acting blindly.
    if (m_CurSelectPlanet && m_CurSelectPlanet->CurrentShip() && m_CurSelectPlanet->CurrentShip()->GetRace() == m_Race)
        m_CurSelectPlanet->CancelCurrentShip();
    m_OperationsQueue.clear();
    m_CurSelectPlanet = nullptr;
    m_CurTargetPlanet = nullptr;
    m_IsOperationInProgress = false;
    m_OperationTimer = 0.f;
    // The dropped queue held the Finish that restores the cooldown: restore it here.
    Operation_Finish();
}

// Starts at most one operation per call, then lets the interval pass. With frames of 0.125 seconds
// and an interval of 0.5, the fourth call ends the wait and the fifth starts the next operation.
void SimpleAI::ExecuteBehavior() {
    if (!m_OperationsQueue.empty() && !m_IsOperationInProgress) {
        const Operation op = m_OperationsQueue.front();
        // Finish only restores the cooldown and touches no planet, so it needs no valid launch
        // planet.
        if (op != Operation::Finish && !SequenceStillValid()) {
            AbandonSequence();
            return;
        }
        m_IsOperationInProgress = true;
        m_OperationTimer = 0.f;
        m_OperationsQueue.pop_front();
        switch (op) {
        case Operation::SpawnShip: Operation_SpawnShip(); break;
        case Operation::LoadCrew: Operation_LoadCrew(); break;
        case Operation::LaunchShip: Operation_LaunchShip(); break;
        case Operation::Finish: Operation_Finish(); break;
        }
    }
    if (m_IsOperationInProgress) {
        m_OperationTimer += FrameTime();
        if (m_OperationTimer >= m_OperationInterval) m_IsOperationInProgress = false;
    }
}

void SimpleAI::Operation_SpawnShip() {
    Framework::Log::Info("AI:生成飞船和瞄准目的地");
    const Vec3 from = m_CurSelectPlanet->Data.Position;
    const Vec3 to = m_CurTargetPlanet->Data.Position;
    Vec3 d = to - from;
    const float len = d.Magnitude();
    Vec2 dir{};
    // Planets at practically the same position skip the division, which would otherwise be by
    // nearly zero.
    if (len > 0.00001f) dir = {d.x / len, d.y / len};
    m_CurSelectPlanet->SpawnShipAndRotation(dir);
}

void SimpleAI::Operation_LoadCrew() {
    Framework::Log::Info("AI:设置飞船和船员数量");
    m_CurSelectPlanet->SetCrewNumForCurShip(m_LoadCrewAmount);
}

void SimpleAI::Operation_LaunchShip() {
    Framework::Log::Info("AI:发射飞船");
    m_CurSelectPlanet->LaunchShip();
    ++m_LaunchCount;
    // Clearing both pointers ends the sequence for Update and lets StrategyUpdate decide again.
    m_CurSelectPlanet = nullptr;
    m_CurTargetPlanet = nullptr;
}

void SimpleAI::Operation_Finish() { m_BehaviourCycleCooldown = m_Pace != 1.f ? 10.f * m_Pace : 10.f; }

float SimpleAI::GetPlanetCapacityRatio(const Planet* target) {
    if (!target || target->Data.MaxCapacity == 0) return 0.f; // a planet of no room never qualifies
    return static_cast<float>(target->Data.Population) / static_cast<float>(target->Data.MaxCapacity);
}

// Returns the least filled planet whose ratio is still strictly above a random threshold, or null.
// Aggressive with u = 0.5 gives 0.45: of planets at 0.3, 0.5 and 0.9 it picks the one at 0.5. On a
// tie the first in the list stays.
Planet* SimpleAI::SelectActivePlanet() {
    const float u = Engine::Random::Range(0.f, 1.f);
    float threshold = 0.8f;
    switch (m_StrategyType) {
    case AIStrategyType::Random: threshold = u; break;
    case AIStrategyType::Aggressive: threshold = 0.2f + 0.5f * u; break;
    case AIStrategyType::Balanced: threshold = 0.3f + 0.5f * u; break;
    case AIStrategyType::Defensive: threshold = 0.5f + 0.5f * u; break;
    }
    Planet* best = nullptr;
    float bestRatio = std::numeric_limits<float>::max();
    for (Planet* planet : m_Race->PlanetList) {
        // Four is the least population whose half, the random strategy's crew, still makes two.
        if (planet->IsUnderAttack() || planet->Data.Population < 4) continue;
        const float ratio = GetPlanetCapacityRatio(planet);
        if (!(ratio > threshold)) continue;
        if (ratio < bestRatio) {
            bestRatio = ratio;
            best = planet;
        }
    }
    return best;
}

void SimpleAI::ConfigureRandomStrategy() {
    Level* level = Level::Current();
    m_CurSelectPlanet = SelectActivePlanet();
    if (m_CurSelectPlanet && level) {
        const Vec3 from = m_CurSelectPlanet->Data.Position;
        // One draw chooses between an empty and an enemy target; if that kind has none, the other
        // is not tried.
        m_CurTargetPlanet = Engine::Random::Range(0.f, 1.f) > 0.5f ? level->GetNearestEmptyPlanet(from)
                                                                   : level->GetNearestEnemyPlanetPos(m_Race, from);
        if (m_CurTargetPlanet) {
            m_LoadCrewAmount = static_cast<int32_t>(std::floor(m_CurSelectPlanet->Data.Population * 0.5f));
            return;
        }
        Framework::Log::Debug("没有合适的目标");
    }
    m_CurSelectPlanet = nullptr; // no sequence without both planets
    // Repeated failures compound: 10 seconds become 6, then 3.6, until Operation_Finish restores
    // the full cooldown.
    m_BehaviourCycleCooldown *= 0.6f;
}

void SimpleAI::ConfigureAggressiveStrategy() {
    Level* level = Level::Current();
    m_CurSelectPlanet = SelectActivePlanet();
    if (m_CurSelectPlanet && level) {
        m_CurTargetPlanet = level->GetNearestEnemyPlanetPos(m_Race, m_CurSelectPlanet->Data.Position);
        if (m_CurTargetPlanet) {
            const float c = static_cast<float>(m_CurSelectPlanet->Data.MaxCapacity);
            // Sized by the source's capacity, not its present population: half of it, at most one
            // below it, but at least 2. Capacity 10 gives 5; capacity 3 gives 1.5, raised to 2.
            m_LoadCrewAmount = static_cast<int32_t>(std::floor(std::max(std::min(c * 0.5f, c - 1.f), 2.f)));
            return;
        }
    }
    m_CurSelectPlanet = nullptr;
    m_BehaviourCycleCooldown *= 0.6f;
}

void SimpleAI::ConfigureDefensiveStrategy() {
    Level* level = Level::Current();
    m_CurSelectPlanet = SelectActivePlanet();
    if (m_CurSelectPlanet && level) {
        m_CurTargetPlanet = level->GetNearestEmptyPlanet(m_CurSelectPlanet->Data.Position);
        if (m_CurTargetPlanet) {
            const float c = static_cast<float>(m_CurSelectPlanet->Data.MaxCapacity);
            const float t = static_cast<float>(m_CurTargetPlanet->Data.MaxCapacity);
            // The cap here is one below the target's capacity: a source of 20 and a target of 6
            // give min(10, 5) = 5. The floor of 2 wins over the cap for tiny targets.
            m_LoadCrewAmount = static_cast<int32_t>(std::floor(std::max(std::min(c * 0.5f, t - 1.f), 2.f)));
            return;
        }
    }
    m_CurSelectPlanet = nullptr;
    m_BehaviourCycleCooldown *= 0.6f;
}

} // namespace GameLogic
