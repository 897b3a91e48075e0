#include "GameLogic/ui/science/ScienceLineItem.h"

#include "Engine/anim/Tweens.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/RectTransform.h"
#include "GameLogic/progression/science/ScienceTreeManager.h"
#include "GameLogic/ui/science/ScienceTreeItem.h"

#include <cmath>
#include <numbers>

namespace GameLogic {

void ScienceLineItem::ScriptGenerator() {
    m_imgLine = FindChildComponent<Framework::Image>("m_imgLine");
    // The progress runs from the start node's end of the line.
    if (m_imgLine) {
        m_imgLine->type = Framework::Image::Type::Filled;
        m_imgLine->fillMethod = Framework::Image::FillMethod::Horizontal;
        m_imgLine->fillOrigin = 0;
    }
}

float ScienceLineItem::FillAmount() const { return m_imgLine ? m_imgLine->FillAmount() : 0.f; }

void ScienceLineItem::DrawLine(Framework::RectTransform* end) {
    Framework::RectTransform* self = rectTransform();
    Framework::RectTransform* parent = self ? self->ParentRect() : nullptr;
    Framework::RectTransform* start = m_StartNode ? m_StartNode->rectTransform() : nullptr;
    if (!self || !parent || !start || !end) return;
    // Both centres in the parent's space: the nodes are laid out by the grid, the
    // lines sit in a layer of their own above the same area.
    const auto centre = [parent](Framework::RectTransform* r) {
        const Engine::Rect lr = r->LocalRect();
        return parent->CanvasToLocalPoint(r->LocalToCanvasPoint({lr.x + lr.width * 0.5f, lr.y + lr.height * 0.5f}));
    };
    const Engine::Vector2 a = centre(start);
    const Engine::Vector2 b = centre(end);
    const float dx = b.x - a.x, dy = b.y - a.y;
    self->anchorMin = self->anchorMax = self->pivot = {0.5f, 0.5f};
    // The parent's own pivot is the origin of its local space, its centre that of
    // a centre-anchored child.
    const Engine::Rect pr = parent->LocalRect();
    const Engine::Vector2 parentCentre{pr.x + pr.width * 0.5f, pr.y + pr.height * 0.5f};
    self->SetSize({std::sqrt(dx * dx + dy * dy), Thickness});
    self->SetAnchoredPosition({(a.x + b.x) * 0.5f - parentCentre.x, (a.y + b.y) * 0.5f - parentCentre.y});
    if (Engine::Transform* t = transform()) t->SetLocalRotation(std::atan2(dy, dx) * 180.f / std::numbers::pi_v<float>);
    const ScienceData* data = ScienceTreeManager::Instance().GetData(m_StartNode->ConfigID());
    if (m_imgLine) m_imgLine->SetFillAmount(data && data->IsUnlock() ? 1.f : 0.f);
}

void ScienceLineItem::ShowUnlockAni(float duration, std::function<void()> callback) {
    if (!m_imgLine) {
        if (callback) callback();
        return;
    }
    m_FillTween.Kill();
    Framework::Image* img = m_imgLine;
    m_FillTween = Engine::Tweens::Float(
                      img, [img] { return img->FillAmount(); }, [img](float v) { img->SetFillAmount(v); }, 1.f, duration)
                      .SetEase(Engine::Ease::Linear);
    if (callback) m_FillTween.OnComplete(std::move(callback));
}

} // namespace GameLogic
