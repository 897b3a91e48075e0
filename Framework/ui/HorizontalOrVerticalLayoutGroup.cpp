/*
 * Lines children up along one axis, chosen by m_vertical, and aligns each on the other. Both
 * methods speak of along and across instead of width and height, so one calculation serves rows
 * and columns. SetLayout first settles all sizes, then shares out spare room, and only then places
 * children, because the start position depends on the total length.
 */
#include "Framework/ui/HorizontalOrVerticalLayoutGroup.h"

#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"

#include <algorithm>

namespace Framework {

void HorizontalOrVerticalLayoutGroup::Deserialize(const Engine::Properties& f) {
    LayoutGroup::Deserialize(f);
    spacing = f.GetFloat("spacing", spacing);
    childControlWidth = f.GetBool("childControlWidth", childControlWidth);
    childControlHeight = f.GetBool("childControlHeight", childControlHeight);
    childForceExpandWidth = f.GetBool("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = f.GetBool("childForceExpandHeight", childForceExpandHeight);
    reverseArrangement = f.GetBool("reverseArrangement", reverseArrangement);
}

Engine::Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    // Lengths add up along the axis, while across it the largest child decides.
    float along = 0.f, across = 0.f;
    for (size_t i = 0; i < children.size(); ++i) {
        Engine::Vector2 s = LayoutPreferredSize(children[i]);
        along += m_vertical ? s.y : s.x;
        across = std::max(across, m_vertical ? s.x : s.y);
    }
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    if (m_vertical) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    auto children = LayoutChildren();
    if (children.empty()) return;
    // Reverses the local list only, so the positions swap and the hierarchy order is not touched
    // here.
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Engine::Vector2 size = RectTransform::Of(GetGameObject())->Size();
    float innerW = size.x - padding.left - padding.right;
    float innerH = size.y - padding.top - padding.bottom;
    float innerAlong = m_vertical ? innerH : innerW;
    float innerAcross = m_vertical ? innerW : innerH;
    bool controlAlong = m_vertical ? childControlHeight : childControlWidth;
    bool controlAcross = m_vertical ? childControlWidth : childControlHeight;
    bool expandAlong = m_vertical ? childForceExpandHeight : childForceExpandWidth;
    bool expandAcross = m_vertical ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Engine::Vector2> sizes;
    float used = 0.f;
    for (auto* c : children) {
        // An axis the group does not control keeps the child's current size.
        Engine::Vector2 pref = controlAlong || controlAcross ? LayoutPreferredSize(c) : c->Size();
        Engine::Vector2 cur = c->Size();
        Engine::Vector2 s = cur;
        if (m_vertical) {
            if (controlAlong) s.y = pref.y;
            // Expanding across matters only when the group controls that axis: the child then
            // takes the full inner size.
            if (controlAcross) s.x = expandAcross ? innerAcross : pref.x;
        } else {
            if (controlAlong) s.x = pref.x;
            if (controlAcross) s.y = expandAcross ? innerAcross : pref.y;
        }
        sizes.push_back(s);
        used += m_vertical ? s.y : s.x;
    }
    used += spacing * static_cast<float>(children.size() - 1);
    float extra = 0.f;
    // Only spare room is shared; when the children overflow, nothing is shrunk. Two children of
    // 100 with spacing 20 in 300 use 220, so each gets 40 extra.
    if (expandAlong && innerAlong > used) {
        extra = (innerAlong - used) / static_cast<float>(children.size());
        // Controlled children grow by the extra themselves. Otherwise they keep their size and the
        // loop below widens their slots.
        if (controlAlong)
            for (auto& s : sizes) (m_vertical ? s.y : s.x) += extra;
        // The row now fills the inner length, so the alignment is computed with no free room left.
        used = innerAlong;
    }
    float pos = AlignOffset(m_vertical ? 1 : 0, innerAlong, used);
    for (size_t i = 0; i < children.size(); ++i) {
        Engine::Vector2 s = sizes[i];
        float slot = (m_vertical ? s.y : s.x) + (expandAlong && !controlAlong ? extra : 0.f);
        float childAlong = m_vertical ? s.y : s.x;
        float childAcross = m_vertical ? s.x : s.y;
        // Centres an uncontrolled child in its widened slot. In the example above the slots are
        // 140 long, so the children start at 20 and 180 when the alignment offset is 0.
        float alongPos = pos + (slot - childAlong) * 0.5f * (expandAlong && !controlAlong ? 1.f : 0.f);
        float acrossPos = AlignOffset(m_vertical ? 0 : 1, innerAcross, childAcross);
        if (m_vertical) PlaceChild(children[i], padding.left + acrossPos, padding.top + alongPos, s.x, s.y);
        else PlaceChild(children[i], padding.left + alongPos, padding.top + acrossPos, s.x, s.y);
        pos += slot + spacing;
    }
}

} // namespace Framework
