/*
 * Makes the home screen's windows known to the UI manager. Each is registered under a string name,
 * and StartMenuWindow opens the two popups by those same strings, so a renamed entry must be
 * renamed there too. The popups go on the Top layer, the menu on UI.
 */
#include "GameLogic/ui/startmenu/StartMenuTypes.h"

#include "Framework/ui/Graphic.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/ui/startmenu/GameSettingPopup.h"
#include "GameLogic/ui/startmenu/QuitPopup.h"
#include "GameLogic/ui/startmenu/StartMenuWindow.h"

namespace GameLogic {

void RegisterStartMenuTypes() {
    auto& ui = Framework::UIModule::Instance();
    ui.RegisterWindow<StartMenuWindow>("StartMenuWindow",
                                       Framework::WindowAttribute{Framework::UILayer::UI, true, 10.f, {}});
    ui.RegisterWindow<GameSettingPopup>("GameSettingPopup",
                                        Framework::WindowAttribute{Framework::UILayer::Top, false, 10.f, {}});
    ui.RegisterWindow<QuitPopup>("QuitPopup", Framework::WindowAttribute{Framework::UILayer::Top, false, 10.f, {}});
}

} // namespace GameLogic
