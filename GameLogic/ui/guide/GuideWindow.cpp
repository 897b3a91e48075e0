/*
 * Runs the tutorial popup from bus event to reported confirmation. ShowGuideTips stores the target
 * and parameters, resets the layout and builds a tween sequence that ends in TypeText, which
 * brings up the confirm button. OnClickSure waits a frame and calls HideGuideTips, which reports
 * the target. Meanwhile OnUpdate keeps the spotlight, bubble and launch hint on their moving
 * subjects, reading the stored m_CurParam. A new popup may replace a running one at any stage, so
 * the old sequence is killed and m_Confirming is cleared.
 */
#include "GameLogic/ui/guide/GuideWindow.h"

#include "Engine/anim/TweenManager.h"
#include "Engine/anim/Tweens.h"
#include "Engine/input/Input.h"
#include "Framework/async/Async.h"
#include "Framework/i18n/Localization.h"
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
#include "GameLogic/ui/guide/GuideFocus.h"
#include "GameLogic/ui/behaviours/TypeWriterEffect.h"
#include "GameLogic/view/LevelCameraManager.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
// Passes null through, so a node absent from the layout becomes a null member, which the methods
// below check before use.
Engine::GameObject* ObjectAt(Engine::Transform* t) { return t ? t->GetGameObject() : nullptr; }
void SetActive(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

void GuideWindow::ScriptGenerator() {
    m_goGuideMask = ObjectAt(FindChild("Root/m_goGuideMask"));
    m_goVfxGuideCamera = ObjectAt(FindChild("Root/m_goVfxGuideCamera"));
    m_goVfxGuideLaunch = ObjectAt(FindChild("Root/m_goVfxGuideLaunch"));
    m_tmpCameraHint = FindChildComponent<Framework::Text>("Root/m_goVfxGuideCamera/Label");
    m_goDescriptPopup = ObjectAt(FindChild("Root/m_goDescriptPopup"));
    if (Engine::Transform* t = FindChild("Root/m_goDescriptPopup/Mask/m_rectMaskImage"))
        m_rectMaskImage = Framework::RectTransform::Of(t);
    m_imgMaskBg = FindChildComponent<Framework::Image>("Root/m_goDescriptPopup/Mask/m_imgMaskBg");
    if (Engine::Transform* t = FindChild("Root/m_goDescriptPopup/Mask/m_rectPopup"))
        m_rectPopup = Framework::RectTransform::Of(t);
    m_tmpSpeakContent = FindChildComponent<Framework::Text>("Root/m_goDescriptPopup/Mask/m_rectPopup/m_tmpSpeakContent");
    m_btnSure = FindChildComponent<Framework::Button>("Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure");
    // These two components sit on objects looked up above, so they have to be fetched last.
    if (m_goDescriptPopup) m_SafeArea = m_goDescriptPopup->GetComponent<SafeAreaUtils>();
    if (m_tmpSpeakContent) m_TypeWriter = m_tmpSpeakContent->GetGameObject()->GetComponent<TypeWriterEffect>();
}

void GuideWindow::RegisterEvent() {
    AddUIEvent<bool>(ICommonUI_Event::GuideLaunchEffect, [this](bool on) { ShowLaunchGuideVFX(on); });
    AddUIEvent<bool>(ICommonUI_Event::GuideCameraEffect, [this](bool on) { ShowCameraGuideVFX(on); });
    AddUIEvent<GuideTarget, GuidePopupParam>(ICommonUI_Event::ShowGuideTips,
                                             [this](GuideTarget target, const GuidePopupParam& param) {
                                                 // Shown here: no longer waiting for the layout.
                                                 GuideTarget t;
                                                 GuidePopupParam p;
                                                 // Takes the pending popup only to discard it; left
                                                 // pending, OnCreate would show the same lesson a
                                                 // second time.
                                                 GuideManager::Instance().TakePendingPopup(t, p);
                                                 ShowGuideTips(target, param);
                                             });
    // Needs m_btnSure from ScriptGenerator; without it no press is ever heard.
    if (m_btnSure) m_btnSure->onClick.AddListener([this] { OnClickSure().Forget(Lifetime()); }, this);
}

void GuideWindow::OnCreate() {
    // A popup asked for while the layout was loading.
    GuideTarget target;
    GuidePopupParam param;
    if (GuideManager::Instance().TakePendingPopup(target, param)) ShowGuideTips(target, param);
}

// The sequence's callbacks capture this window, so they must not run after it is gone.
void GuideWindow::OnDestroy() { m_TipsAniSequence.Kill(); }

void GuideWindow::OnUpdate() {
    // Repeated each frame because the subject can move on screen while the lesson is open, for
    // instance when the camera moves.
    if (m_goDescriptPopup && m_goDescriptPopup->ActiveSelf() && GuideFocus::HasFocus(m_CurParam)) PlaceOnFocus();
    if (m_goVfxGuideLaunch && m_goVfxGuideLaunch->ActiveSelf()) PlaceLaunchHint();
}

namespace {
// A screen rectangle in the local space of rect's parent (canvas units, y up).
bool ScreenToParent(Framework::RectTransform* rect, const Engine::Rect& screen, Engine::Vector2& centre, float& radius) {
    Framework::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return false;
    const Engine::Vector2 c{screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
    centre = parent->ScreenToLocalPoint(c);
    // Converts a second point, half the longer side to the right, and measures the distance in
    // local space, which gives the radius in canvas units. A 100 by 60 pixel subject on a canvas
    // drawn at double size gives 50 pixels, or 25 units.
    const Engine::Vector2 edge = parent->ScreenToLocalPoint({c.x + std::max(screen.width, screen.height) * 0.5f, c.y});
    radius = std::hypot(edge.x - centre.x, edge.y - centre.y);
    return true;
}
} // namespace

bool GuideWindow::PlaceOnFocus() {
    Engine::Rect screen;
    // With no screen rectangle nothing is touched, so the spotlight and bubble stay where they
    // were last put.
    if (!GuideFocus::ScreenRect(m_CurParam, screen)) return false;
    Engine::Vector2 at;
    float subject = 0.f;
    // The mask and the bubble share one parent, so a point converted for either serves both.
    if (!ScreenToParent(m_rectMaskImage ? m_rectMaskImage : m_rectPopup, screen, at, subject)) return false;
    float spot = subject;
    if (m_rectMaskImage) {
        m_rectMaskImage->anchorMin = m_rectMaskImage->anchorMax = m_rectMaskImage->pivot = {0.5f, 0.5f};
        m_rectMaskImage->SetAnchoredPosition(at);
        // Uses the spotlight's final scale, not the one being animated, so the bubble doesn't
        // slide while the circle closes in. A 100 by 80 mask at scale 1.5 has radius 75, which
        // wins over a subject radius of 60.
        if (m_CurParam.MaskScale > 0.f)
            spot = std::max(subject,
                            std::max(m_CurParam.MaskSize.x, m_CurParam.MaskSize.y) * 0.5f * m_CurParam.MaskScale);
    }
    if (!m_rectPopup) return true;
    // The bubble goes below the subject when it fits, else above, else where there is
    // more room, kept inside the popup's area sideways.
    Framework::RectTransform* area = m_rectPopup->ParentRect();
    if (!area) return true;
    const Engine::Vector2 half{area->Size().x * 0.5f, area->Size().y * 0.5f};
    const Engine::Vector2 size = m_rectPopup->Size();
    // Free height on each side, with y up and the area centred on 0. With half height 500, subject
    // at 0 and spot 75, below is -99 + 484 = 385, so a bubble 300 high goes below. With the
    // subject at -300, below is only 85 and above is 685, so it goes above.
    const float below = (at.y - spot - BubbleGap) - (-half.y + BubbleMargin);
    const float above = (half.y - BubbleMargin) - (at.y + spot + BubbleGap);
    const bool goBelow = below >= size.y || (above < size.y && below >= above);
    const float left = -half.x + BubbleMargin + size.x * 0.5f;
    // The inner max keeps the upper bound from dropping under the lower one when the bubble is
    // wider than the area, since std::clamp requires ordered bounds.
    const float x = std::clamp(at.x, left, std::max(left, half.x - BubbleMargin - size.x * 0.5f));
    float y = goBelow ? at.y - spot - BubbleGap : at.y + spot + BubbleGap;
    // No room on either side: as far from the subject as the screen allows.
    y = goBelow ? std::max(y, -half.y + BubbleMargin + size.y) : std::min(y, half.y - BubbleMargin - size.y);
    // The pivot is the edge facing the subject, so y means the bubble's top when it hangs below
    // and its bottom when it stands above.
    m_rectPopup->pivot = {0.5f, goBelow ? 1.f : 0.f};
    m_rectPopup->GetTransform()->SetLocalPosition(Engine::Vector3{x, y, 0.f});
    return true;
}

void GuideWindow::PlaceLaunchHint() {
    Engine::Rect home;
    Framework::RectTransform* hint = Framework::RectTransform::Of(m_goVfxGuideLaunch);
    if (!GuideFocus::HomeScreenRect(home) || !hint) return;
    Engine::Vector2 at;
    float radius = 0.f;
    if (!ScreenToParent(hint, home, at, radius)) return;
    // The hint's finger presses at its rectangle's centre: on the planet.
    hint->anchorMin = hint->anchorMax = {0.5f, 0.5f};
    hint->SetAnchoredPosition(at);
    // Its caption stays on screen however far to the side the planet is.
    Framework::RectTransform* area = hint->ParentRect();
    Engine::Transform* label = m_goVfxGuideLaunch->GetTransform()->Find("Label");
    Framework::RectTransform* caption = label ? Framework::RectTransform::Of(label) : nullptr;
    if (!area || !caption) return;
    // The furthest the caption's centre may sit from the middle. A caption wider than the area
    // gives 0, which keeps it centred and the clamp bounds in order.
    const float room = std::max(0.f, area->Size().x * 0.5f - caption->Size().x * 0.5f - BubbleMargin);
    const Engine::Vector2 p = caption->AnchoredPosition();
    // The caption is a child of the hint, so at.x is subtracted to make the offset relative to it.
    // With room 234 and the planet at 350 the offset is -116; with the planet at 100 it is 0.
    caption->SetAnchoredPosition({std::clamp(at.x, -room, room) - at.x, p.y});
}

// Both hint switches drive the same m_goGuideMask, so the later call of the two decides whether it
// shows.
void GuideWindow::ShowLaunchGuideVFX(bool isShow) {
    SetActive(m_goGuideMask, isShow);
    SetActive(m_goVfxGuideLaunch, isShow);
}

void GuideWindow::ShowCameraGuideVFX(bool isShow) {
    SetActive(m_goGuideMask, isShow);
    SetActive(m_goVfxGuideCamera, isShow);
    // The caption names the input the player has: fingers or a mouse wheel.
    if (isShow && m_tmpCameraHint)
        m_tmpCameraHint->SetText(Engine::Input::UsesTouch() ? N_("拖拽移动视角  ·  双指缩放星空")
                                                            : N_("拖拽移动视角  ·  滚轮缩放星空"));
}

void GuideWindow::ShowGuideTips(GuideTarget target, const GuidePopupParam& param) {
    // An empty text is ignored before any state changes, so a popup already open stays as it is.
    if (param.TipsContent.empty()) return;
    // Scripts and logs follow the tutorial by these lines.
    Framework::Log::Info("引导弹窗 {0} 显示 第{1}次", static_cast<int>(target), ++m_ShowCounts[target]);
    m_CurGuideTarget = target;
    m_CurParam = param;
    // Cancels a press still waiting in OnClickSure, which would otherwise close this new popup on
    // the next frame.
    m_Confirming = false;
    // The bubble and button stay hidden until the sequence reaches them, so neither shows before
    // its turn.
    if (m_rectPopup) SetActive(m_rectPopup->GetGameObject(), false);
    SetActive(m_goDescriptPopup, true);
    if (m_btnSure) SetActive(m_btnSure->GetGameObject(), false);
    if (m_SafeArea) m_SafeArea->SetSafeArea(param.IsEnableSafeArea);

    if (m_rectMaskImage) {
        m_rectMaskImage->anchorMin = param.MaskAnchorMin;
        m_rectMaskImage->anchorMax = param.MaskAnchorMax;
        m_rectMaskImage->pivot = param.MaskPivot;
        if (param.IsLockObject) m_rectMaskImage->GetTransform()->SetLocalPosition(Engine::Vector3{0.f, 0.f, 0.f});
        else m_rectMaskImage->SetAnchoredPosition(param.MaskPos);
        m_rectMaskImage->SetSize(param.MaskSize);
        m_rectMaskImage->GetTransform()->SetLocalScale(StartMaskScale);
    }
    // A MaskScale of zero or less means a lesson without a spotlight: the background is fully
    // transparent and the mask keeps its starting scale.
    if (m_imgMaskBg) m_imgMaskBg->SetColor(Engine::Color{0.f, 0.f, 0.f, param.MaskScale > 0.f ? DimAlpha : 0.f});
    if (m_rectPopup) {
        m_rectPopup->GetTransform()->SetLocalPosition(Engine::Vector3{param.TipsPos.x, param.TipsPos.y, 0.f});
        m_rectPopup->pivot = param.TipsPivot;
    }
    // Runs after the fixed positions so that it overrides them; if the subject has no screen
    // rectangle, they remain as the fallback. It reads m_CurParam, which must be set by now.
    if (GuideFocus::HasFocus(param)) PlaceOnFocus();
    if (m_tmpSpeakContent) m_tmpSpeakContent->SetText("");

    // A popup arriving over another replaces it at once and its target is never
    // reported; its animation stops here, or its text would type over this one.
    m_TipsAniSequence.Kill();
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    m_TipsAniSequence = seq;
    // Copied because the callbacks run later, when the caller's param may no longer exist.
    const std::string text = param.TipsContent;
    if (param.MaskScale <= 0.f) {
        seq.AppendCallback([this]() {
            if (!m_rectPopup) return;
            // Scaled to zero before it is activated, so the bubble is not drawn at full size
            // before it grows.
            m_rectPopup->GetTransform()->SetLocalScale(0.f);
            SetActive(m_rectPopup->GetGameObject(), true);
        });
        if (m_rectPopup) seq.Append(Engine::Tweens::Scale(m_rectPopup->GetTransform(), 1.f, BubbleScaleTime));
        else seq.AppendInterval(BubbleScaleTime);
        seq.AppendCallback([this, text]() { TypeText(text); });
    } else {
        // MaskPos also serves as the camera's destination here, and the spotlight closes only
        // after the move's wait.
        if (param.IsForces) {
            const Engine::Vector3 pos{param.MaskPos.x, param.MaskPos.y, 0.f};
            seq.Insert(0.f, LevelCameraManager::Instance().MoveCameraToTarget(pos, CameraMoveTime));
            seq.AppendInterval(CameraMoveTime); // the same wait when there is no camera to move
        }
        if (m_rectMaskImage)
            seq.Append(Engine::Tweens::Scale(m_rectMaskImage->GetTransform(), param.MaskScale, MaskScaleTime));
        else seq.AppendInterval(MaskScaleTime);
        seq.AppendCallback([this, text]() {
            if (m_rectPopup) {
                // A popup without a spotlight grows the bubble from zero and can be cut off
                // midway, so full scale is restored here.
                m_rectPopup->GetTransform()->SetLocalScale(1.f);
                SetActive(m_rectPopup->GetGameObject(), true);
            }
            TypeText(text);
        });
    }
    Engine::Tweens::Link(seq, gameObject());
}

// The confirm button is handed to the typewriter as its completion callback; at 0.01 seconds a
// character, 50 characters take about half a second. Without a typewriter the text and button
// appear at once, so the lesson can still be closed.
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
    // The target is copied and cleared before it is reported, because a listener may open the next
    // popup inside CloseGuideTips, and clearing afterwards would wipe that popup's target.
    const GuideTarget closed = m_CurGuideTarget;
    m_CurGuideTarget = GuideTarget::None;
    Framework::Log::Info("引导弹窗 {0} 关闭", static_cast<int>(closed));
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->CloseGuideTips(closed);
}

Framework::Task<> GuideWindow::OnClickSure() {
    if (m_Confirming) co_return; // a second press in the same frame reports nothing more
    // Serves as both a lock against repeated presses and a token: the coroutine goes on after its
    // wait only if the flag is still set.
    m_Confirming = true;
    co_await Framework::Async::NextFrame();
    if (!m_Confirming) co_return; // a new popup replaced this one meanwhile
    m_Confirming = false;
    HideGuideTips();
}

bool GuideWindow::OnBack() {
    if (!m_goDescriptPopup || !m_goDescriptPopup->ActiveSelf()) return false; // the hints pass it on
    // While the text is still typing the button is hidden, so back is consumed without closing the
    // lesson or reaching anything else.
    if (m_btnSure && m_btnSure->GetGameObject()->ActiveSelf()) OnClickSure().Forget(Lifetime());
    return true;
}

} // namespace GameLogic
