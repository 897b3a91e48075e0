#pragma once
// GuideManager: the tutorial's popup table (one layout per GuideTarget) and the
// messenger between the tutorial steps and the guide window: the steps ask for a
// popup or a hint here, the window hears it on the event bus and reports closed
// popups back (ICommonUI_Event.CloseGuideTips). A lesson asked for while the player
// is busy (a finger or button held in a gesture, the options popup open) waits here
// until they are done, so a drag is never turned into something else and the menu is
// never replaced; each lesson shows once per level, but for the two whose closing
// ends the level. Owns the table and the waiting lessons.
#include "GameBase/BehaviourAttributes.h"
#include "GameBase/BehaviourSingleton.h"
#include "GameLogic/app/events/GuidePopupParam.h"
#include "GameLogic/app/events/GuideTarget.h"

#include <functional>
#include <cstdint>
#include <map>
#include <vector>

namespace GameLogic {

class GuideManager : public GameBase::BehaviourSingleton<GuideManager>, public GameBase::UpdateAttribute {
public:
    // Opens the guide window without waiting for its layout; it stays open.
    void Init();

    // overrideParam null: the table's entry for target (none: logged, nothing shown).
    // Sends ShowGuideTips now, or once the player is no longer busy; a target already
    // shown in this level is not shown again (LevelComplete and GuideEnding excepted).
    void ShowGuideTipsPopup(GuideTarget target, const GuidePopupParam* overrideParam = nullptr);
    // Forgets the waiting lessons and which were shown (a new run of the tutorial).
    void ResetLessons();
    // The camera lesson for a player with a mouse (the table's text says pinch).
    static const char* const DesktopCameraText;
    // Lessons waiting for the player (the newest last).
    size_t WaitingCount() const { return m_Waiting.size(); }
    void OnUpdate() override;
    // The hint for dragging a crew out of a planet.
    void LaunchGuideEffect(bool isShow);
    // The hint for moving and zooming the camera.
    // Spelled as in the design documents, where the game knows it by this name.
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
    // Whether the player is in the middle of something a lesson must not cut into: a
    // press held (a drag, a pinch) or the options popup open. Tests install their own.
    static inline std::function<bool()> IsPlayerBusyHook;
    static bool IsPlayerBusy();

private:
    friend class GameBase::Singleton<GuideManager>;
    GuideManager();

    struct Waiting {
        GuideTarget target;
        GuidePopupParam param;
        uint64_t levelSerial;
    };
    void Deliver(GuideTarget target, const GuidePopupParam& param);
    bool AlreadyShown(GuideTarget target, uint64_t levelSerial) const;

    std::map<GuideTarget, GuidePopupParam> m_TargetsConfig;
    std::vector<Waiting> m_Waiting;
    uint64_t m_ShownSerial = 0;       // the level m_Shown belongs to
    std::vector<GuideTarget> m_Shown; // targets shown (or waiting) in that level
    bool m_HasPending = false;
    GuideTarget m_PendingTarget = GuideTarget::None;
    GuidePopupParam m_PendingParam;
};

} // namespace GameLogic
