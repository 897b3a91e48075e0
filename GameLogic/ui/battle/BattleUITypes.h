#pragma once
// The battle's windows by class name ("BattleWindow", "BattleOptionPopup",
// "BattleOverPopup") in the UI window manager.

namespace GameLogic {

void RegisterBattleWindows();

} // namespace GameLogic
