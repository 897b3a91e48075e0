#pragma once
// ProcedureDownloadOver: announces the finished download; on to the game logic next frame.
#include "GameMain/procedure/ProcedureBase.h"

namespace GameMain {

class ProcedureDownloadOver : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

} // namespace GameMain
