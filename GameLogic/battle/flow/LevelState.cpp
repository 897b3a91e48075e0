/*
 * Stores machine and owner at OnInit; until then IsCurrent and ChangeTo return false rather than
 * use a null machine.
 */
#include "GameLogic/battle/flow/LevelState.h"

#include "GameLogic/battle/Level.h"

namespace GameLogic {

void LevelState::OnInit(Framework::Fsm<Level>& fsm) {
    FSM = &fsm;
    Owner = fsm.Owner();
}

bool LevelState::IsCurrent() const { return FSM && !FSM->IsDestroyed() && FSM->CurrentStateBase() == this; }

bool LevelState::ChangeTo(const std::string& fullName) { return FSM && FSM->ChangeState(fullName); }

} // namespace GameLogic
