#pragma once
// PauseReason: why the battle stands still. The battle advances only while no
// reason holds; each owner adds its own reason and removes it when it is done, in
// any order (PauseReasons).
#include <cstdint>

namespace GameLogic {

enum class PauseReason : uint8_t {
    OptionsPopup,   // the in-battle options popup is open
    TutorialLesson, // a tutorial step holds the battle for its lesson
    TopBarButton,   // the player pressed the top bar's pause
    Advertisement,  // an advertisement plays over the battle
    HiddenTab,      // the browser tab (or the app) is not visible
};

constexpr int PauseReasonCount = 5;

const char* PauseReasonName(PauseReason reason);

} // namespace GameLogic
