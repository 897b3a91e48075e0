#pragma once
// IdlePlayer: launches nothing. Measures how long the player's side lasts when the
// opponents are left alone with it.
#include "GameLogic/sim/ISimPlayer.h"

namespace GameLogic {

class IdlePlayer final : public ISimPlayer {
public:
    void Start(Level&, Race&) override {}
    void Update(Level&) override {}
    int Launches() const override { return 0; }
};

} // namespace GameLogic
