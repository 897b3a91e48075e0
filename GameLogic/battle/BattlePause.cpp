/*
 * Records an outside pause reason, then passes it to the current level; with no level running only
 * the record changes.
 */
#include "GameLogic/battle/BattlePause.h"

#include "GameLogic/battle/Level.h"

namespace GameLogic {

void BattlePause::Hold(PauseReason reason) {
    s_Held.Add(reason);
    if (Level* level = Level::Current()) level->AddPauseReason(reason);
}

void BattlePause::Release(PauseReason reason) {
    s_Held.Remove(reason);
    if (Level* level = Level::Current()) level->RemovePauseReason(reason);
}

} // namespace GameLogic
