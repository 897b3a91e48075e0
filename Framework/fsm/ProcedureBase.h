#pragma once
// ProcedureBase: a step of the launcher's chain (and the game's own single procedure
// after hand-over). A state of the procedure machine, whose owner is the manager.
#include "Framework/fsm/FsmState.h"

namespace Framework {

class ProcedureManager;
using ProcedureOwner = Fsm<ProcedureManager>;

class ProcedureBase : public FsmState<ProcedureManager> {};

} // namespace Framework
