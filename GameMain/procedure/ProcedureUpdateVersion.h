#pragma once
// ProcedureUpdateVersion: asks the content server for the current package version.
#include "GameMain/procedure/ProcedureBase.h"
#include "Framework/async/Task.h"

namespace GameMain {

class ProcedureUpdateVersion : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;

private:
    Framework::Task<> RequestVersion();
};

} // namespace GameMain
