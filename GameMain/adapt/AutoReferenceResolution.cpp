/*
 * Shortens the canvas scaler's reference height according to the screen's safe area. Start reads
 * the screen and passes its size and safe area to the overload that does the work, which derives
 * the new value from a cached original.
 */
#include "GameMain/adapt/AutoReferenceResolution.h"

#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/UIModule.h"
#include "GameMain/adapt/SafeAreaInsets.h"

#include <fmt/format.h>

namespace GameMain {

void AutoReferenceResolution::FindScaler() {
    if (m_CanvasScaler) return;
    m_CanvasScaler = GetGameObject() ? GetGameObject()->GetComponent<Framework::CanvasScaler>() : nullptr;
    if (!m_CanvasScaler) m_CanvasScaler = Framework::UIModule::Instance().Scaler();
    // Cached once, before the first change, because later results must start from the original:
    // with a factor of 0.9, 1920 becomes 1728 each time instead of shrinking again to 1555.2.
    if (m_CanvasScaler && !m_cached) {
        m_CacheReferenceResolution = m_CanvasScaler->referenceResolution;
        m_cached = true;
    }
}

Engine::Vector2 AutoReferenceResolution::ReferenceFor(Engine::Vector2 cached, float w, float h, const Engine::Rect& safe) {
    const SafeAreaInsets i = SafeAreaInsets::Compute(w, h, safe);
    // The width is kept. If i.py + i.by is 0.1, a cached height of 1920 becomes 0.9 * 1920 = 1728.
    return {cached.x, (1.f - (i.py + i.by)) * cached.y};
}

void AutoReferenceResolution::Awake() { FindScaler(); }
void AutoReferenceResolution::Start() { SetAutoReferenceResolution(); }

void AutoReferenceResolution::SetAutoReferenceResolution() {
    const float w = float(Engine::Screen::Width()), h = float(Engine::Screen::Height());
    if (w <= 0.f || h <= 0.f) return;
    SetAutoReferenceResolution(w, h, SafeAreaInsets::FromScreen(Engine::Screen::SafeArea(), h));
}

void AutoReferenceResolution::SetAutoReferenceResolution(float w, float h, const Engine::Rect& safe) {
    // Searches again if Awake found no scaler.
    FindScaler();
    if (!m_CanvasScaler) return;
    m_CanvasScaler->referenceResolution = ReferenceFor(m_CacheReferenceResolution, w, h, safe);
    Framework::Log::Info(
        "重新计算缩放，referenceResolution={0}",
        fmt::format("({:.1f}, {:.1f})", m_CanvasScaler->referenceResolution.x, m_CanvasScaler->referenceResolution.y));
}

} // namespace GameMain
