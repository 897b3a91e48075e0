/*
 * Registers the three battle windows with the UI module. The names are the keys that code such as
 * BattleWindow passes to ShowUI() and HasWindow(), so both sides must change together.
 */
#include "GameLogic/ui/battle/BattleUITypes.h"

#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/ui/battle/BattleOptionPopup.h"
#include "GameLogic/ui/battle/BattleOverPopup.h"
#include "GameLogic/ui/battle/BattleWindow.h"

namespace GameLogic {

void RegisterBattleWindows() {
    auto& ui = Framework::UIModule::Instance();
    // Each attribute keeps its defaults apart from the layer.
    Framework::WindowAttribute hud;
    hud.layer = Framework::UILayer::UI;
    ui.RegisterWindow<BattleWindow>("BattleWindow", hud);
    Framework::WindowAttribute option;
    option.layer = Framework::UILayer::Top;
    ui.RegisterWindow<BattleOptionPopup>("BattleOptionPopup", option);
    Framework::WindowAttribute over;
    over.layer = Framework::UILayer::UI;
    ui.RegisterWindow<BattleOverPopup>("BattleOverPopup", over);
}

} // namespace GameLogic
