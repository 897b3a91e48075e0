#pragma once
// ProcedureLaunch: the first step: the loading screen, the stored language and sound settings
// and the store SDK, then on to the splash.
#include "GameMain/procedure/ProcedureBase.h"

namespace GameMain {

class ProcedureLaunch : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    static void InitLanguage();
    static void InitSound();
    static void InitStoreSdk();
};

} // namespace GameMain
