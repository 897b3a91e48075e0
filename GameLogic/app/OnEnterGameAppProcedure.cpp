/*
 * Writes one debug line on entry and leaves the state machine it receives untouched.
 */
#include "GameLogic/app/OnEnterGameAppProcedure.h"

#include "Engine/app/Logger.h"

namespace GameLogic {

void OnEnterGameAppProcedure::OnEnter(Framework::ProcedureOwner& fsm) {
    (void)fsm;
    Engine::Logger::Write(Engine::LogLevel::Debug, "OnEnter GameApp Procedure");
}

} // namespace GameLogic
