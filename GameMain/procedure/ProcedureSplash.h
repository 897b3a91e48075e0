#pragma once
// ProcedureSplash: a step kept for a splash screen; leaves on its first update.
#include "GameMain/procedure/ProcedureBase.h"

namespace GameMain {

class ProcedureSplash : public ProcedureBase {
protected:
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

} // namespace GameMain
