#pragma once
// ProcedureStartGame: the end of the chain: one frame after the hand-over it closes the
// launcher's windows (the game logic has replaced the procedures by then).
#include "GameMain/procedure/ProcedureBase.h"
#include "Framework/async/Task.h"

namespace GameMain {

class ProcedureStartGame : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;

private:
    static Framework::Task<> CloseLauncherWindows();
};

} // namespace GameMain
