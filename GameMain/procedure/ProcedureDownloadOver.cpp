/*
 * Puts the finished-download message on the loading screen at entry and leaves on the following
 * update, so the message is set before ProcedureLoadAssembly takes over.
 */
#include "GameMain/procedure/ProcedureDownloadOver.h"

#include "Framework/i18n/Localization.h"

#include "Framework/core/Log.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/procedure/ProcedureLoadAssembly.h"

namespace GameMain {

void ProcedureDownloadOver::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    Framework::Log::Info("下载完成!!!");
    UILoadMgr::Show(UIDefine::UILoadUpdate, N_("下载完成..."));
}

void ProcedureDownloadOver::OnUpdate(ProcedureOwner&, float, float) { Change<ProcedureLoadAssembly>(); }

} // namespace GameMain
