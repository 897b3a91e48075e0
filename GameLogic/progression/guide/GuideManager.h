#pragma once
// GuideManager: the tutorial's popup table (one layout per GuideTarget) and the
// messenger between the tutorial steps and the guide window: the steps ask for a
// popup or a hint here, the window hears it on the event bus and reports closed
// popups back (ICommonUI_Event.CloseGuideTips). Owns the table only.
#include "GameBase/BehaviourSingleton.h"
#include "GameLogic/app/events/GuidePopupParam.h"
#include "GameLogic/app/events/GuideTarget.h"

#include <functional>
#include <map>

namespace GameLogic {

class GuideManager : public GameBase::BehaviourSingleton<GuideManager> {
public:
    // Opens the guide window without waiting for its layout; it stays open.
    void Init();

    // overrideParam null: the table's entry for target (none: logged, nothing shown).
    // Closes the battle options popup first, then sends ShowGuideTips.
    void ShowGuideTipsPopup(GuideTarget target, const GuidePopupParam* overrideParam = nullptr);
    // The hint for dragging a crew out of a planet.
    void LaunchGuideEffect(bool isShow);
    // The hint for moving and zooming the camera.
    void CamreGuideEffect(bool isShow);

    // A popup asked for while the window was not open (it was reopened for it): the
    // window takes it once its layout has loaded. False when there is none.
    bool TakePendingPopup(GuideTarget& target, GuidePopupParam& param);

    // The table's entry, or null.
    const GuidePopupParam* GetTargetConfig(GuideTarget target) const;
    const std::map<GuideTarget, GuidePopupParam>& TargetsConfig() const { return m_TargetsConfig; }

    // Whether the player has zoomed the battle camera (LevelCameraManager.IsZoom);
    // tests install their own.
    static inline std::function<bool()> IsCameraZoomHook;
    static bool IsCameraZoom();

private:
    friend class GameBase::BehaviourSingleton<GuideManager>;
    GuideManager();

    std::map<GuideTarget, GuidePopupParam> m_TargetsConfig;
    bool m_HasPending = false;
    GuideTarget m_PendingTarget = GuideTarget::None;
    GuidePopupParam m_PendingParam;
};

} // namespace GameLogic
