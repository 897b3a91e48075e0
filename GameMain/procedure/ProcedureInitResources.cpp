/*
 * Holds the loading screen on its message for a fixed delay and then goes on to preload. Wait sets
 * a flag when the delay is over, and OnUpdate polls that flag and makes the change.
 */
#include "GameMain/procedure/ProcedureInitResources.h"

#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/procedure/ProcedurePreload.h"

namespace GameMain {

void ProcedureInitResources::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    // Cleared on each entry: a flag left true by an earlier pass would end the step on its first
    // update, before the delay.
    m_initResourcesComplete = false;
    UILoadMgr::Show(UIDefine::UILoadUpdate, N_("初始化资源中..."));
    Wait().Forget(m_lifetime);
}

Framework::Task<> ProcedureInitResources::Wait() {
    co_await Framework::Async::Delay(1.f, true);
    m_initResourcesComplete = true;
    Framework::Log::Info("Init resources complete.");
}

void ProcedureInitResources::OnUpdate(ProcedureOwner&, float, float) {
    if (m_initResourcesComplete) Change<ProcedurePreload>();
}

} // namespace GameMain
