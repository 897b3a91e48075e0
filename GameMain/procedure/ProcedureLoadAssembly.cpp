#include "GameMain/procedure/ProcedureLoadAssembly.h"

#include "Framework/core/Log.h"
#include "Framework/i18n/Localization.h"
#include "GameBase/ModuleRegistry.h"
#include "GameMain/LogicHandOver.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/procedure/ProcedureStartGame.h"

#include <algorithm>

namespace GameMain {

using Framework::Log;

void ProcedureLoadAssembly::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    Log::Debug("ProcedureLoadAssembly: collecting the game-logic modules");
    m_LoadAssemblyComplete = false;
    // Every path of the launcher passes here once the content is final (updated or
    // not): the game starts with the catalogue of the content it plays.
    Framework::Localization::Instance().Reload();
    m_HotfixAssemblys.clear();
    m_MainLogicAssembly = nullptr;
    // Nothing to load from content: metadata and modules are in the executable.
    m_LoadMetadataAssemblyComplete = true;
    const LauncherSettings& s = LauncherSettings::Current();
    for (const GameBase::CodeModule* module : GameBase::ModuleRegistry::Instance().Modules()) {
        if (std::find(s.LogicLibraries.begin(), s.LogicLibraries.end(), module->Name()) != s.LogicLibraries.end())
            m_HotfixAssemblys.push_back(module);
        if (module->Name() == s.MainLogicLibrary) m_MainLogicAssembly = module;
        if (m_MainLogicAssembly && m_HotfixAssemblys.size() == s.LogicLibraries.size()) break;
    }
    m_LoadAssemblyComplete = true;
}

void ProcedureLoadAssembly::OnUpdate(ProcedureOwner&, float, float) {
    if (m_LoadAssemblyComplete && m_LoadMetadataAssemblyComplete) AllAssemblyLoadComplete();
}

void ProcedureLoadAssembly::AllAssemblyLoadComplete() {
    // The change comes before Run because the hand-over replaces the procedures:
    // ProcedureStartGame has to be entered while this chain still exists.
    Change<ProcedureStartGame>();
    // Run takes the main module by reference, so a null pointer must not get past this point.
    if (!m_MainLogicAssembly) {
        Log::Fatal("Main logic assembly missing.");
        return;
    }
    LogicHandOver::Run(m_HotfixAssemblys, *m_MainLogicAssembly, LauncherSettings::Current().MainLogicType);
}

} // namespace GameMain
