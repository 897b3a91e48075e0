/*
 * Fits a UI rectangle to the screen's safe area by rewriting its anchors. Start gathers the
 * object's rectangle, the screen size in pixels and the safe area flipped to a bottom origin, then
 * hands them to Apply, which does the arithmetic.
 */
#include "GameMain/adapt/SafeArea.h"

#include "Engine/render/Screen.h"
#include "Framework/core/Log.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UIModule.h"
#include "GameMain/adapt/SafeAreaInsets.h"

#include <fmt/format.h>

namespace GameMain {

using Framework::Log;

void SafeArea::Start() {
    m_SafeAreaRoot = Framework::RectTransform::Of(GetGameObject());
    m_CanvasScaler = Framework::UIModule::Instance().Scaler();
    if (!m_CanvasScaler) Log::Error("安全区域获取不到CanvasScaler");
    else
        Log::Info("当前引用分辨率={0}", fmt::format("({:.1f}, {:.1f})", m_CanvasScaler->referenceResolution.x,
                                                    m_CanvasScaler->referenceResolution.y));
    const float w = float(Engine::Screen::Width()), h = float(Engine::Screen::Height());
    // Apply divides by both sizes, so a screen that reports zero width or height leaves the
    // anchors untouched.
    if (m_SafeAreaRoot && w > 0.f && h > 0.f)
        Apply(*m_SafeAreaRoot, w, h, SafeAreaInsets::FromScreen(Engine::Screen::SafeArea(), h));
}

void SafeArea::Apply(Framework::RectTransform& rect, float w, float h, const Engine::Rect& safe) {
    SafeAreaInsets::Compute(w, h, safe);
    // Pixels become fractions of the screen: on a 2000 pixel high screen, a safe area from y 100
    // to 1900 gives 0.05 and 0.95.
    rect.anchorMin = {safe.x / w, safe.y / h};
    rect.anchorMax = {safe.XMax() / w, safe.YMax() / h};
    Log::Info("计算新锚点，anchorMin={0}，anchorMax={1}",
              fmt::format("({:.2f}, {:.2f})", rect.anchorMin.x, rect.anchorMin.y),
              fmt::format("({:.2f}, {:.2f})", rect.anchorMax.x, rect.anchorMax.y));
}

} // namespace GameMain
