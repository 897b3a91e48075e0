/*
 * Registers the common windows with the UI module under their names, each with a layer and hidden
 * lifetime, then sets up the GM hot key, the UI behaviour types and the game queries that scripts
 * use.
 */
#include "GameLogic/ui/UITypes.h"

#include "Framework/automation/ScriptRunner.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/ui/behaviours/UIBehaviourTypes.h"
#include "GameLogic/ui/common/BattleScriptQueries.h"
#include "GameLogic/ui/common/GMWindow.h"
#include "GameLogic/ui/common/LoadingWindow.h"
#include "GameLogic/ui/common/SystemTipsPopup.h"
#include "GameLogic/ui/common/TVADWindow.h"
#include "GameLogic/ui/common/UITipsWindow.h"

namespace GameLogic {

void RegisterCommonUITypes() {
    using Framework::UILayer;
    using Framework::WindowAttribute;
    auto& ui = Framework::UIModule::Instance();
    // Hidden windows live 10 s; none covers what lies below.
    ui.RegisterWindow<UITipsWindow>("UITipsWindow", WindowAttribute{UILayer::Tips, false, 10.f, {}});
    // Shares the System layer with GMWindow; the other three windows each have a layer of their
    // own.
    ui.RegisterWindow<SystemTipsPopup>("SystemTipsPopup", WindowAttribute{UILayer::System, false, 10.f, {}});
    ui.RegisterWindow<LoadingWindow>("LoadingWindow", WindowAttribute{UILayer::Top, false, 10.f, {}});
    ui.RegisterWindow<TVADWindow>("TVADWindow", WindowAttribute{UILayer::UI, false, 10.f, {}});
    ui.RegisterWindow<GMWindow>("GMWindow", WindowAttribute{UILayer::System, false, 10.f, {}});
    GMWindow::InstallHotKey();
    RegisterUIBehaviourTypes();

    // Static so that the pointer given to ScriptRunner stays valid after this function returns; a
    // repeated call passes the same object again.
    static BattleScriptQueries planets;
    Framework::ScriptRunner::SetGameQueries(&planets);
}

} // namespace GameLogic
