#pragma once
// GuideFocus: where a tutorial popup's subject is on screen right now: a planet of
// the running level (its body through the main camera) or a HUD element ("Window:Path";
// an element whose children are shown stands for the children's bounds, as the enemy
// panels do in their column). Reads the level, the camera and the windows; owns nothing.
#include "Engine/math/Rect.h"
#include "GameLogic/app/events/GuidePopupParam.h"

namespace GameLogic {

class GuideFocus {
public:
    // Screen pixels, y down. False when the popup has no subject or it is not there.
    static bool ScreenRect(const GuidePopupParam& param, Engine::Rect& out);
    static bool HasFocus(const GuidePopupParam& param) {
        return param.FocusPlanetUID >= 0 || !param.FocusWidget.empty();
    }
    // The player's home planet, where the crew-drag hint points (false: no level).
    static bool HomeScreenRect(Engine::Rect& out);
};

} // namespace GameLogic
