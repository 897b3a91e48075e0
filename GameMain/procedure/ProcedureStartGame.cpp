#include "GameMain/procedure/ProcedureStartGame.h"

#include "Framework/async/Async.h"
#include "GameMain/launcher/UILoadMgr.h"

namespace GameMain {

void ProcedureStartGame::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // Not bound to this procedure: the hand-over replaces the procedures right
    // after this entry, and the windows must still close one frame later.
    CloseLauncherWindows().Forget();
}

Framework::Task<> ProcedureStartGame::CloseLauncherWindows() {
    co_await Framework::Async::NextFrame();
    UILoadMgr::HideAll();
}

} // namespace GameMain
