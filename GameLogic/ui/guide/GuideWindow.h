#pragma once
// GuideWindow: the tutorial's overlay. One popup at a time: the screen dims except
// for a spotlight that closes in on the subject, the bubble types out the lesson,
// the confirm button appears when the text is complete, and pressing it hides the
// popup and reports its target (ICommonUI_Event.CloseGuideTips). Also switches the
// two animated hints (dragging a crew out, moving and zooming the camera), which
// share one dimming layer. Opened once and kept open; it acts only on bus events.
// Owns the running popup sequence.
#include "Engine/anim/Sequence.h"
#include "Framework/async/Task.h"
#include "Framework/ui/UIWindow.h"
#include "GameLogic/app/events/GuidePopupParam.h"
#include "GameLogic/app/events/GuideTarget.h"

#include <map>

namespace Framework {
class Button;
class Image;
class RectTransform;
class Text;
}

namespace GameLogic {

class SafeAreaUtils;
class TypeWriterEffect;

class GuideWindow : public Framework::UIWindow {
public:
    static constexpr float StartMaskScale = 20.f; // the spotlight starts wide open
    static constexpr float MaskScaleTime = 0.3f;
    static constexpr float BubbleScaleTime = 0.3f;
    static constexpr float CameraMoveTime = 1.f;
    static constexpr float TypingSpeed = 0.01f; // seconds per character
    static constexpr float DimAlpha = 0.8f;
    static constexpr float BubbleGap = 24.f;    // canvas units between the subject and its bubble
    static constexpr float BubbleMargin = 16.f; // and between the bubble and the screen edge

    void ShowLaunchGuideVFX(bool isShow);
    void ShowCameraGuideVFX(bool isShow);
    void ShowGuideTips(GuideTarget target, const GuidePopupParam& param);
    void HideGuideTips();

    GuideTarget CurGuideTarget() const { return m_CurGuideTarget; }

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back confirms a lesson once its button shows
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    // The spotlight, its bubble and the crew-drag hint follow their subjects on screen.
    void OnUpdate() override;

private:
    // Spotlight on the subject, bubble beside it (below when it fits, else above),
    // both inside the popup's area. False when the subject is not on screen.
    bool PlaceOnFocus();
    void PlaceLaunchHint();
    Framework::Task<> OnClickSure();
    void TypeText(const std::string& text);

    Engine::GameObject* m_goGuideMask = nullptr;
    Engine::GameObject* m_goVfxGuideCamera = nullptr;
    Engine::GameObject* m_goVfxGuideLaunch = nullptr;
    // Spelled as in the design documents, where the game knows it by this name.
    Engine::GameObject* m_goDescriptPopup = nullptr;
    Framework::RectTransform* m_rectMaskImage = nullptr;
    Framework::Image* m_imgMaskBg = nullptr;
    Framework::RectTransform* m_rectPopup = nullptr;
    Framework::Text* m_tmpSpeakContent = nullptr;
    Framework::Text* m_tmpCameraHint = nullptr;
    Framework::Button* m_btnSure = nullptr;
    SafeAreaUtils* m_SafeArea = nullptr;
    TypeWriterEffect* m_TypeWriter = nullptr;

    GuideTarget m_CurGuideTarget = GuideTarget::None;
    GuidePopupParam m_CurParam;
    Engine::Sequence m_TipsAniSequence;
    bool m_Confirming = false;               // a press is waiting its frame
    std::map<GuideTarget, int> m_ShowCounts; // for the log: the n-th showing of a target
};

} // namespace GameLogic
