#pragma once
// ProcedureInitResources: offline mode: a short pause on "初始化资源中...", then preload.
#include "GameMain/procedure/ProcedureBase.h"
#include "Framework/async/Task.h"

namespace GameMain {

class ProcedureInitResources : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    Framework::Task<> Wait();
    bool m_initResourcesComplete = false;
};

} // namespace GameMain
