/*
 * Makes the shared windows known to the UI module by name, then connects the callbacks through
 * which the session, the battle windows and the common UI reach the tips, the red notes and level
 * loading. The session's hooks are overwritten, while the reward tip and level loading seams are
 * filled only when still empty.
 */
#include "GameLogic/ui/UITypes.h"

#include "Framework/automation/ScriptRunner.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/flow/LevelManager.h"
#include "GameLogic/ui/battle/BattleUITypes.h"
#include "GameLogic/ui/behaviours/UIBehaviourTypes.h"
#include "GameLogic/ui/common/BattleScriptQueries.h"
#include "GameLogic/ui/common/CommonUISeams.h"
#include "GameLogic/ui/common/GMWindow.h"
#include "GameLogic/ui/common/LoadingWindow.h"
#include "GameLogic/ui/common/SystemTipsPopup.h"
#include "GameLogic/ui/common/TVADWindow.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/common/UITipsWindow.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"

namespace GameLogic {

void RegisterCommonUITypes() {
    using Framework::UILayer;
    using Framework::WindowAttribute;
    auto& ui = Framework::UIModule::Instance();
    // Hidden windows live 10 s; none covers what lies below.
    ui.RegisterWindow<UITipsWindow>("UITipsWindow", WindowAttribute{UILayer::Tips, false, 10.f, {}});
    ui.RegisterWindow<SystemTipsPopup>("SystemTipsPopup", WindowAttribute{UILayer::System, false, 10.f, {}});
    ui.RegisterWindow<LoadingWindow>("LoadingWindow", WindowAttribute{UILayer::Top, false, 10.f, {}});
    ui.RegisterWindow<TVADWindow>("TVADWindow", WindowAttribute{UILayer::UI, false, 10.f, {}});
    ui.RegisterWindow<GMWindow>("GMWindow", WindowAttribute{UILayer::System, false, 10.f, {}});
    GMWindow::InstallHotKey();
    RegisterUIBehaviourTypes();

    auto& hooks = GamePlayManager::Hooks();
    hooks.TipsInit = [] { UITipsHelper::Init(); };
    hooks.ShowTips = UITipsHelper::ShowTipsWhenReady;
    hooks.RedNoteLoad = [] { RedNoteMgr::Instance().LoadRedNoteData(); };
    // A callback installed earlier stays in place; BattleOverPopup calls this one when a level
    // pays a reward.
    if (!BattleUIHooks::ShowRewardTips) BattleUIHooks::ShowRewardTips = UITipsHelper::ShowRewardTips;
    // The load runs as a detached task, so the caller gets control back without waiting for the
    // level.
    if (!CommonUISeams::LoadLevel)
        CommonUISeams::LoadLevel = [](int32_t levelID) { LevelManager::Instance().LoadLevel(levelID).Forget(); };

    // Static because the script runner is handed its address, which must stay valid after this
    // function returns.
    static BattleScriptQueries planets;
    Framework::ScriptRunner::SetGameQueries(&planets);
}

} // namespace GameLogic
