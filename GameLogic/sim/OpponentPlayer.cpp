/*
 * Forwards the sim's calls to a SimpleAI created in Start; until then Update does nothing and
 * Launches reports zero.
 */
#include "GameLogic/sim/OpponentPlayer.h"

#include "GameLogic/battle/ai/SimpleAI.h"

namespace GameLogic {

// Defined here because unique_ptr needs the complete SimpleAI to destroy it.
OpponentPlayer::OpponentPlayer() = default;
OpponentPlayer::~OpponentPlayer() = default;

void OpponentPlayer::Start(Level&, Race& race) { m_AI = std::make_unique<SimpleAI>(&race); }

void OpponentPlayer::Update(Level&) {
    if (!m_AI) return;
    m_AI->StrategyUpdate();
    if (m_AI->CurSelectPlanet() && m_AI->CurTargetPlanet()) m_AI->ExecuteBehavior();
}

int OpponentPlayer::Launches() const { return m_AI ? m_AI->LaunchCount() : 0; }

} // namespace GameLogic
