#pragma once
// ProcedureInitPackage: reads the remote update data (host and web mode, when enabled), initialises
// the content package and branches by play mode.
#include "GameMain/procedure/ProcedureBase.h"
#include "Framework/async/Task.h"
#include "Framework/resource/ResourceManager.h"

namespace GameMain {

class ProcedureInitPackage : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;

private:
    Framework::Task<> InitPackage();
    void Retry();
    // The next procedure for the play mode.
    void Branch(Framework::PlayMode mode);
};

} // namespace GameMain
