/*
 * Runs the tutorial popup from request to confirmation. A request comes in as an event, or is
 * picked up in OnCreate if it was made earlier; ShowGuideTips resets the layout and builds a tween
 * sequence whose last step is TypeText, which brings up the confirm button. A press goes through
 * OnClickSure to HideGuideTips, which reports the closed target. m_TipsAniSequence and
 * m_Confirming tie these steps together: a new popup stops the first and clears the second, so
 * that nothing left from the old popup acts on the new one.
 */
#include "GameLogic/ui/guide/GuideWindow.h"

#include "Engine/anim/TweenManager.h"
#include "Engine/anim/Tweens.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/progression/guide/GuideManager.h"
#include "GameLogic/ui/behaviours/SafeAreaUtils.h"
#include "GameLogic/ui/behaviours/TypeWriterEffect.h"
#include "GameLogic/view/LevelCameraManager.h"

namespace GameLogic {

namespace {
Engine::GameObject* ObjectAt(Engine::Transform* t) { return t ? t->GetGameObject() : nullptr; }
void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

// Each lookup may come back null when the layout lacks the node, so the methods below test the
// pointers before use.
void GuideWindow::ScriptGenerator() {
    m_goGuideMask = ObjectAt(FindChild("Root/m_goGuideMask"));
    m_goVfxGuideCamera = ObjectAt(FindChild("Root/m_goVfxGuideCamera"));
    m_goVfxGuideLaunch = ObjectAt(FindChild("Root/m_goVfxGuideLaunch"));
    m_goDescriptPopup = ObjectAt(FindChild("Root/m_goDescriptPopup"));
    if (Engine::Transform* t = FindChild("Root/m_goDescriptPopup/Mask/m_rectMaskImage"))
        m_rectMaskImage = Framework::RectTransform::Of(t);
    m_imgMaskBg = FindChildComponent<Framework::Image>("Root/m_goDescriptPopup/Mask/m_imgMaskBg");
    if (Engine::Transform* t = FindChild("Root/m_goDescriptPopup/Mask/m_rectPopup")) m_rectPopup = Framework::RectTransform::Of(t);
    m_tmpSpeakContent = FindChildComponent<Framework::Text>("Root/m_goDescriptPopup/Mask/m_rectPopup/m_tmpSpeakContent");
    m_btnSure = FindChildComponent<Framework::Button>("Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure");
    if (m_goDescriptPopup) m_SafeArea = m_goDescriptPopup->GetComponent<SafeAreaUtils>();
    if (m_tmpSpeakContent) m_TypeWriter = m_tmpSpeakContent->GetGameObject()->GetComponent<TypeWriterEffect>();
}

void GuideWindow::RegisterEvent() {
    AddUIEvent<bool>(ICommonUI_Event::GuideLaunchEffect, [this](bool on) { ShowLaunchGuideVFX(on); });
    AddUIEvent<bool>(ICommonUI_Event::GuideCameraEffect, [this](bool on) { ShowCameraGuideVFX(on); });
    AddUIEvent<GuideTarget, GuidePopupParam>(ICommonUI_Event::ShowGuideTips,
                                             [this](GuideTarget target, GuidePopupParam param) {
                                                 // Shown here: no longer waiting for the layout.
                                                 GuideTarget t;
                                                 GuidePopupParam p;
                                                 // The values taken are thrown away; the call is made
                                                 // so that a later take, such as the one in OnCreate,
                                                 // does not show the same popup again.
                                                 GuideManager::Instance().TakePendingPopup(t, p);
                                                 ShowGuideTips(target, param);
                                             });
    if (m_btnSure) m_btnSure->onClick.AddListener([this] { OnClickSure().Forget(Lifetime()); }, this);
}

void GuideWindow::OnCreate() {
    // A popup asked for while the layout was loading.
    GuideTarget target;
    GuidePopupParam param;
    if (GuideManager::Instance().TakePendingPopup(target, param)) ShowGuideTips(target, param);
}

void GuideWindow::OnDestroy() { m_TipsAniSequence.Kill(); }

// The mask is shared with ShowCameraGuideVFX, so the latest call to either method decides whether
// it is on.
void GuideWindow::ShowLaunchGuideVFX(bool isShow) {
    SetActive(m_goGuideMask, isShow);
    SetActive(m_goVfxGuideLaunch, isShow);
}

void GuideWindow::ShowCameraGuideVFX(bool isShow) {
    SetActive(m_goGuideMask, isShow);
    SetActive(m_goVfxGuideCamera, isShow);
}

// Lays the popup out in its starting state, then queues the animation. Empty text returns before
// anything is touched, so a popup already on screen stays as it is.
void GuideWindow::ShowGuideTips(GuideTarget target, const GuidePopupParam& param) {
    if (param.TipsContent.empty()) return;
    // Scripts and logs follow the tutorial by these lines.
    Framework::Log::Info("引导弹窗 {0} 显示 第{1}次", static_cast<int>(target), ++m_ShowCounts[target]);
    m_CurGuideTarget = target;
    // Cancels a press on the previous popup that is still waiting its frame; OnClickSure sees the
    // flag cleared and stops.
    m_Confirming = false;
    // Hidden before the parent is switched on, or the old bubble would be seen until the sequence
    // reaches its own step.
    if (m_rectPopup) SetActive(m_rectPopup->GetGameObject(), false);
    SetActive(m_goDescriptPopup, true);
    if (m_btnSure) SetActive(m_btnSure->GetGameObject(), false);
    if (m_SafeArea) m_SafeArea->SetSafeArea(param.IsEnableSafeArea);

    if (m_rectMaskImage) {
        // Anchors and pivot are set before the position, because an anchored position is measured
        // from them.
        m_rectMaskImage->anchorMin = param.MaskAnchorMin;
        m_rectMaskImage->anchorMax = param.MaskAnchorMax;
        m_rectMaskImage->pivot = param.MaskPivot;
        // A locked subject keeps the spotlight at its parent's origin; MaskPos is then used only
        // as the camera's goal, when IsForces is set.
        if (param.IsLockObject) m_rectMaskImage->GetTransform()->SetLocalPosition(Engine::Vector3{0.f, 0.f, 0.f});
        else m_rectMaskImage->SetAnchoredPosition(param.MaskPos);
        m_rectMaskImage->SetSize(param.MaskSize);
        m_rectMaskImage->GetTransform()->SetLocalScale(StartMaskScale);
    }
    // A MaskScale of zero or less means a popup without a spotlight: the background turns fully
    // transparent here, and the sequence below skips the camera and the closing circle.
    if (m_imgMaskBg) m_imgMaskBg->SetColor(Engine::Color{0.f, 0.f, 0.f, param.MaskScale > 0.f ? DimAlpha : 0.f});
    if (m_rectPopup) {
        m_rectPopup->GetTransform()->SetLocalPosition(Engine::Vector3{param.TipsPos.x, param.TipsPos.y, 0.f});
        m_rectPopup->pivot = param.TipsPivot;
    }
    if (m_tmpSpeakContent) m_tmpSpeakContent->SetText("");

    // A popup arriving over another replaces it at once and its target is never
    // reported; its animation stops here, or its text would type over this one.
    m_TipsAniSequence.Kill();
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    // Kept in a member so that HideGuideTips, OnDestroy or the next popup can stop it midway.
    m_TipsAniSequence = seq;
    // The callbacks run after this method has returned, when param may no longer exist, so they
    // capture their own copy of the text.
    const std::string text = param.TipsContent;
    if (param.MaskScale <= 0.f) {
        // The scale drops to zero before the bubble is switched on, so it grows from nothing
        // instead of flashing at full size.
        seq.AppendCallback([this]() {
            if (!m_rectPopup) return;
            m_rectPopup->GetTransform()->SetLocalScale(0.f);
            SetActive(m_rectPopup->GetGameObject(), true);
        });
        if (m_rectPopup) seq.Append(Engine::Tweens::Scale(m_rectPopup->GetTransform(), 1.f, BubbleScaleTime));
        else seq.AppendInterval(BubbleScaleTime);
        seq.AppendCallback([this, text]() { TypeText(text); });
    } else {
        if (param.IsForces) {
            const Engine::Vector3 pos{param.MaskPos.x, param.MaskPos.y, 0.f};
            // The camera move starts at time zero, and the interval after it holds the spotlight
            // back until the camera has had its time.
            seq.Insert(0.f, LevelCameraManager::Instance().MoveCameraToTarget(pos, CameraMoveTime));
            seq.AppendInterval(CameraMoveTime);  // the same wait when there is no camera to move
        }
        // Closes the spotlight from StartMaskScale, set above, down to the popup's own scale: from
        // 20 to 1, say, in 0.3 s.
        if (m_rectMaskImage) seq.Append(Engine::Tweens::Scale(m_rectMaskImage->GetTransform(), param.MaskScale, MaskScaleTime));
        else seq.AppendInterval(MaskScaleTime);
        seq.AppendCallback([this, text]() {
            if (m_rectPopup) {
                // A popup without a spotlight may have been stopped while its bubble was still
                // growing, so full scale is restored here.
                m_rectPopup->GetTransform()->SetLocalScale(1.f);
                SetActive(m_rectPopup->GetGameObject(), true);
            }
            TypeText(text);
        });
    }
    // The callbacks capture this window, so the sequence is tied to its object and must not
    // outlive it.
    Engine::Tweens::Link(seq, gameObject());
}

// Both paths end by showing the confirm button, without which the player could not close the
// popup: with the typewriter it comes once the text is done, without it at once. At 0.01 s per
// character, 60 characters take about 0.6 s.
void GuideWindow::TypeText(const std::string& text) {
    auto showConfirm = [this]() {
        if (m_btnSure) SetActive(m_btnSure->GetGameObject(), true);
    };
    if (m_TypeWriter) m_TypeWriter->PlayTypeWriterEffect(text, TypingSpeed, showConfirm);
    else {
        if (m_tmpSpeakContent) m_tmpSpeakContent->SetText(text);
        showConfirm();
    }
}

void GuideWindow::HideGuideTips() {
    m_TipsAniSequence.Kill();
    SetActive(m_goDescriptPopup, false);
    // The target is saved and the state reset before the report goes out, so a listener that asks
    // for the next popup straight from CloseGuideTips does not have its new target wiped. With no
    // popup open, the target reported is None.
    const GuideTarget closed = m_CurGuideTarget;
    m_CurGuideTarget = GuideTarget::None;
    Framework::Log::Info("引导弹窗 {0} 关闭", static_cast<int>(closed));
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->CloseGuideTips(closed);
}

// Puts the closing off by one frame. The flag does two jobs during that wait: it turns further
// presses away, and ShowGuideTips clears it to call the closing off.
Framework::Task<> GuideWindow::OnClickSure() {
    if (m_Confirming) co_return;  // a second press in the same frame reports nothing more
    m_Confirming = true;
    co_await Framework::Async::NextFrame();
    if (!m_Confirming) co_return;  // a new popup replaced this one meanwhile
    m_Confirming = false;
    HideGuideTips();
}

} // namespace GameLogic
