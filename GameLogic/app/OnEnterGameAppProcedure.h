#pragma once
// OnEnterGameAppProcedure: the game's single procedure once the launcher has handed
// over; entering it ends the launcher's chain. It does nothing else.
#include "Framework/fsm/ProcedureBase.h"

namespace GameLogic {

class OnEnterGameAppProcedure : public Framework::ProcedureBase {
protected:
    void OnEnter(Framework::ProcedureOwner& fsm) override;
};

} // namespace GameLogic
