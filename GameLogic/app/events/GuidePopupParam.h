#pragma once
// GuidePopupParam: how the guide window lays out one tutorial popup (positions
// and sizes in the window's canvas units). A popup without text is not shown.
#include "Engine/math/Vector.h"

#include <cstdint>
#include <string>

namespace GameLogic {

struct GuidePopupParam {
    Engine::Vector2 MaskPos{0.f, 0.f};
    Engine::Vector2 MaskAnchorMin{0.5f, 0.5f};
    Engine::Vector2 MaskAnchorMax{0.5f, 0.5f};
    Engine::Vector2 MaskPivot{0.5f, 0.5f};
    Engine::Vector2 MaskSize{100.f, 100.f};
    float MaskScale = 1.f;    // 0 or less: no spotlight, no dimming
    bool IsLockObject = true; // spotlight at the centre of the screen
    bool IsEnableSafeArea = false;
    Engine::Vector2 TipsPos{0.f, 0.f};
    Engine::Vector2 TipsPivot{0.5f, 0.5f};
    std::string TipsContent; // empty: none
    bool IsForces = false;   // move the camera to MaskPos first
    // The lesson's subject, followed on screen while the popup shows: the spotlight
    // sits on it (in place of MaskPos or the screen centre) and the bubble beside
    // it, never over it. A planet by UID (-1: none), or a HUD element as
    // "WindowClass:Path" (empty: none).
    int32_t FocusPlanetUID = -1;
    std::string FocusWidget;
};

} // namespace GameLogic
