#pragma once
// BattlePause: the door for pause reasons that come from outside the battle (the
// platform hiding the game, an advertisement). Hold applies the reason to the running
// level and remembers it, so a level built while it is held starts held; Release
// ends it. The battle's own owners (the options popup, the top bar, the tutorial)
// use Level::AddPauseReason directly. Process-wide state, main thread only.
#include "GameLogic/battle/PauseReasons.h"

namespace GameLogic {

class BattlePause {
public:
    static void Hold(PauseReason reason);
    static void Release(PauseReason reason);
    static bool IsHeld(PauseReason reason) { return s_Held.Has(reason); }
    // The reasons a new level takes on at its creation.
    static const PauseReasons& Held() { return s_Held; }

private:
    static inline PauseReasons s_Held;
};

} // namespace GameLogic
