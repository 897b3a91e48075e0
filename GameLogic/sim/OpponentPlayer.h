#pragma once
// OpponentPlayer: the player's side played by the computer opponent's own rules
// (a SimpleAI of the player's race), ticked where the level ticks the others.
// Owns that opponent.
#include "GameLogic/sim/ISimPlayer.h"

#include <memory>

namespace GameLogic {

class SimpleAI;

class OpponentPlayer final : public ISimPlayer {
public:
    OpponentPlayer();
    ~OpponentPlayer() override;
    void Start(Level& level, Race& race) override;
    void Update(Level& level) override;
    int Launches() const override;

private:
    std::unique_ptr<SimpleAI> m_AI;
};

} // namespace GameLogic
