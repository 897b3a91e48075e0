/*
 * Plays a single tip from display to return. ShowTextTips or ShowItemTips fills one of two canvas
 * groups and hands it to StartAnimation, which builds the sequence that holds, rises, fades and
 * finally pushes the object to the pool. Finish takes the same way out early. Since object and
 * widget are reused, each show resets what the last one left behind.
 */
#include "GameLogic/ui/common/UITipsWidget.h"

#include "Engine/anim/TweenManager.h"
#include "Engine/anim/Tweens.h"
#include "Framework/core/Color.h"
#include "Framework/ui/CanvasGroup.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/Text.h"
#include "GameLogic/app/pool/PoolManager.h"

namespace GameLogic {

namespace {
Engine::Color HexColor(const std::string& hex) {
    const Framework::Color c = Framework::Color::FromHex(hex);
    return Engine::Color{c.r, c.g, c.b, c.a};
}
} // namespace

void UITipsWidget::ScriptGenerator() {
    m_canvasGroupTextTips = FindChildComponent<Framework::CanvasGroup>("m_canvasGroupTextTips");
    m_tmpTips = FindChildComponent<Framework::Text>("m_canvasGroupTextTips/m_tmpTips");
    m_canvasGroupItemTips = FindChildComponent<Framework::CanvasGroup>("m_canvasGroupItemTips");
    m_imgIcon = FindChildComponent<Framework::Image>("m_canvasGroupItemTips/m_imgIcon");
    m_tmpText = FindChildComponent<Framework::Text>("m_canvasGroupItemTips/m_imgIcon/m_tmpText");
    // Both groups start invisible, so nothing shows before the first tip is filled in.
    ResetGroups();
}

void UITipsWidget::OnDestroy() { m_Sequence.Kill(); }

void UITipsWidget::Finish() {
    // Killed before the push, or the sequence's closing callback could return the same object a
    // second time.
    m_Sequence.Kill();
    ResetGroups();
    if (Engine::GameObject* go = gameObject()) PoolManager::Instance().PushSceneObject(go);
}

void UITipsWidget::ResetGroups() {
    if (m_canvasGroupTextTips) m_canvasGroupTextTips->SetAlpha(0.f);
    if (m_canvasGroupItemTips) m_canvasGroupItemTips->SetAlpha(0.f);
}

void UITipsWidget::ShowTextTips(const std::string& info, const std::string& color, int fontsize) {
    // The last use may have shown the other kind of tip, so both groups are hidden before this one
    // is raised.
    ResetGroups();
    if (m_canvasGroupTextTips) m_canvasGroupTextTips->SetAlpha(1.f);
    if (m_tmpTips) {
        m_tmpTips->SetText(info);
        m_tmpTips->SetColor(HexColor(color));
        m_tmpTips->SetFontSize(fontsize);
    }
    StartAnimation(m_canvasGroupTextTips);
}

void UITipsWidget::ShowItemTips(const std::string& icon, int num, const std::string& color, int fontsize) {
    ResetGroups();
    if (m_canvasGroupItemTips) m_canvasGroupItemTips->SetAlpha(1.f);
    if (m_imgIcon) m_imgIcon->SetSprite(icon);
    if (m_tmpText) {
        m_tmpText->SetText("+" + std::to_string(num));
        m_tmpText->SetColor(HexColor(color));
        m_tmpText->SetFontSize(fontsize);
    }
    StartAnimation(m_canvasGroupItemTips);
}

void UITipsWidget::StartAnimation(Framework::CanvasGroup* group) {
    // A reused widget may still hold an earlier sequence, which would fight the new one over
    // position and alpha.
    m_Sequence.Kill();
    Engine::GameObject* go = gameObject();
    if (!go) return;
    Engine::Transform* t = go->GetTransform();
    // Start at the container's centre: each tip rises from the same spot.
    t->SetLocalPosition({0.f, 0.f, 0.f});
    m_FadeGroup = group;
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    // With the present constants the tip stands still for 0.5 s, then moves up for 2 s, so the
    // object goes back after 2.5 s.
    seq.AppendInterval(ShowTime);
    seq.Append(Engine::Tweens::LocalMove(t, {0.f, FloatDistance, 0.f}, FloatTime).SetEase(Engine::Ease::Linear));
    if (group) {
        // Join runs the fade alongside the move instead of after it. FadeTime equals FloatTime, so
        // the tip vanishes just as it reaches its full height; a longer fade would delay the
        // return to the pool.
        seq.Join(Engine::Tweens::Float(
                     group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); }, 0.f, FadeTime)
                     .SetEase(Engine::Ease::Linear));
    }
    // The pool takes the object back; this widget stays bound to it for its next use.
    Engine::Handle<Engine::GameObject> handle(go);
    // The callback holds a handle, not a raw pointer, and looks the object up when it runs, so one
    // destroyed meanwhile is skipped.
    seq.AppendCallback([handle] {
        if (Engine::GameObject* obj = handle.Get()) PoolManager::Instance().PushSceneObject(obj);
    });
    m_Sequence = seq;
    Engine::Tweens::Link(m_Sequence, go);
}

} // namespace GameLogic
