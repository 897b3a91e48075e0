#pragma once
// HeroBeing: a being built from its race's hero row; only hero factories make one and
// it never boards a ship. Never wears the player's role skin.
#include "GameLogic/battle/Being.h"

namespace GameLogic {

class HeroBeing : public Being {
public:
    void Init(int32_t uid, Race* race) override;
};

} // namespace GameLogic
