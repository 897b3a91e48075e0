/*
 * Converts the screen's safe rectangle from pixels into anchor fractions and writes them to this
 * object's rectangle. Awake keeps the layout's own anchors first, so SetSafeArea(false) can
 * restore them. SetSafeArea does nothing until Awake has found the rectangle.
 */
#include "GameLogic/ui/behaviours/SafeAreaUtils.h"

#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/RectTransform.h"

#include <string>

namespace GameLogic {

namespace {
std::string Text(Engine::Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
} // namespace

void SafeAreaUtils::Awake() {
    m_SafeAreaRoot = Framework::RectTransform::Of(GetGameObject());
    // Must be read before SetSafeArea first changes the anchors, or the originals are lost.
    chacheAnchorMin = m_SafeAreaRoot->anchorMin;
    chacheAnchorMax = m_SafeAreaRoot->anchorMax;
    chacheOffsetMax = m_SafeAreaRoot->OffsetMax();
    chacheOffsetMin = m_SafeAreaRoot->OffsetMin();
}

void SafeAreaUtils::Start() {
    // The UI root's scaler: the topmost one above this object.
    m_CanvasScaler = nullptr;
    for (Engine::Transform* t = GetTransform(); t; t = t->Parent())
        if (auto* s = t->GetGameObject()->GetComponent<Framework::CanvasScaler>()) m_CanvasScaler = s;
    if (!m_CanvasScaler) Framework::Log::Error("安全区域获取不到CanvasScaler");
}

void SafeAreaUtils::SetSafeArea(bool isEnable) {
    if (!m_SafeAreaRoot) return;
    if (!isEnable) {
        m_SafeAreaRoot->anchorMin = chacheAnchorMin;
        m_SafeAreaRoot->anchorMax = chacheAnchorMax;
        return;
    }
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    // Guards the divisions below; the anchors stay as they are while the screen has no size.
    if (w <= 0.f || h <= 0.f) return;
    // The screen's origin is top-left with y down; anchors count from the bottom.
    const Engine::Rect safe = Engine::Screen::SafeArea();
    const float xMin = safe.x, xMax = safe.XMax();
    // Flips y. On a screen 2000 high with safe.y = 100 and safe height 1860, YMax is 1960, so yMin
    // = 40 and yMax = 1900, giving anchors 0.02 and 0.95.
    const float yMin = h - safe.YMax(), yMax = h - safe.y;
    const Engine::Vector2 anchorMin{xMin / w, yMin / h};
    const Engine::Vector2 anchorMax{xMax / w, yMax / h};
    // The share cut off at the top, used only in the log: (2000 - 1860 - 40) / 2000 = 0.05 in that
    // example.
    const float py = (h - safe.height - yMin) / h;
    const float by = yMin / h;
    Framework::Log::Debug("计算顶部和底部的安全区域差异比例，py={0}，by={1}", py, by);
    Framework::Log::Debug("计算新锚点，anchorMin={0}，anchorMax={1}", Text(anchorMin), Text(anchorMax));
    m_SafeAreaRoot->anchorMin = anchorMin;
    m_SafeAreaRoot->anchorMax = anchorMax;
}

} // namespace GameLogic
