#pragma once
// ProcedureLoadAssembly: collects the game-logic modules and hands over to
// GameApp.Entrance. The modules are built into the executable and registered in
// the module registry by main(); code is never loaded from content packages, so
// the "load from assets" path (and its metadata libraries) does not exist here.
#include "GameBase/CodeModule.h"
#include "GameMain/procedure/ProcedureBase.h"

namespace GameMain {

class ProcedureLoadAssembly : public ProcedureBase {
public:
    const GameBase::ModuleList& HotfixAssemblys() const { return m_HotfixAssemblys; }

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

private:
    void AllAssemblyLoadComplete();

    // The counters and waits of loading modules from content, a path this build does
    // not have: kept so the procedure's state reads as the launcher's design has it.
    [[maybe_unused]] int m_LoadAssetCount = 0;
    [[maybe_unused]] int m_LoadMetadataAssetCount = 0;
    [[maybe_unused]] int m_FailureAssetCount = 0;
    [[maybe_unused]] bool m_LoadAssemblyWait = false;
    bool m_LoadAssemblyComplete = false;
    [[maybe_unused]] bool m_LoadMetadataAssemblyWait = false;
    bool m_LoadMetadataAssemblyComplete = false;
    const GameBase::CodeModule* m_MainLogicAssembly = nullptr;
    // Spelled as in the design documents, where the game knows it by this name.
    GameBase::ModuleList m_HotfixAssemblys;
};

} // namespace GameMain
