/*
 * Shared helpers for layout groups, plus the size a child asks for. A derived group can collect
 * its children with LayoutChildren, size them with LayoutPreferredSize, shift the content with
 * AlignOffset and write each rectangle with PlaceChild. Positions are measured from the group's
 * top-left corner with y growing downward, and PlaceChild alone turns them into anchored
 * positions.
 */
#include "Framework/ui/LayoutGroup.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/RectTransform.h"

namespace Framework {

// Accepts two spellings per anchor. The index is cast straight to TextAnchor, so both tables must
// keep the enum's order, row by row from the top left. An unknown or empty name gives def.
static TextAnchor ParseAlignment(const std::string& s, TextAnchor def) {
    static const char* names[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                  "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    static const char* alt[] = {"TopLeft",     "TopCenter",  "TopRight",     "MiddleLeft", "Center",
                                "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight"};
    for (int i = 0; i < 9; ++i)
        if (s == names[i] || s == alt[i]) return static_cast<TextAnchor>(i);
    return def;
}

void LayoutGroup::Deserialize(const Engine::Properties& f) {
    // Padding may be an array, one number for all four sides, or an object with named sides;
    // anything else leaves it unchanged.
    const auto& p = f["padding"];
    if (p.IsArray()) { // [left, right, top, bottom]
        padding = {p.At(0).AsFloat(), p.At(1).AsFloat(), p.At(2).AsFloat(), p.At(3).AsFloat()};
    } else if (p.IsNumber()) {
        float v = p.AsFloat();
        padding = {v, v, v, v};
    } else if (p.IsObject()) {
        padding = {p.GetFloat("left"), p.GetFloat("right"), p.GetFloat("top"), p.GetFloat("bottom")};
    }
    childAlignment = ParseAlignment(f.GetString("childAlignment", ""), childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    Engine::Transform* t = GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Engine::GameObject* go = t->GetChild(i)->GetGameObject();
        // Tests the child's own active flag, so children still count when a parent of the group is
        // inactive.
        if (!go->ActiveSelf() || go->IsDestroyed()) continue;
        if (auto* le = go->GetComponent<LayoutElement>(); le && le->ignoreLayout) continue;
        out.push_back(RectTransform::Of(go));
    }
    return out;
}

// Pins both anchors to the parent's top-left corner, which makes sizeDelta the actual size, then
// offsets by the pivot. A 100 x 40 child with a centred pivot at (10, 20) gets the anchored
// position (60, -40).
void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float w, float h) const {
    child->anchorMin = {0.f, 1.f};
    child->anchorMax = {0.f, 1.f};
    child->sizeDelta = {w, h};
    child->SetAnchoredPosition({x + w * child->pivot.x, -(y + h * (1.f - child->pivot.y))});
}

float LayoutGroup::AlignOffset(int axis, float available, float used) const {
    // TextAnchor counts three columns per row: LowerCenter is 7, so column 1 and row 2. With 300
    // available and 200 used the offset is 0, 50 or 100. Content larger than the space gives a
    // negative offset unless it is aligned to the start.
    int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    int k = axis == 0 ? col : row; // 0 start, 1 middle, 2 end
    float free = available - used;
    return k == 0 ? 0.f : k == 1 ? free * 0.5f : free;
}

void LayoutElement::Deserialize(const Engine::Properties& f) {
    ignoreLayout = f.GetBool("ignoreLayout", ignoreLayout);
    preferredWidth = f.GetFloat("preferredWidth", preferredWidth);
    preferredHeight = f.GetFloat("preferredHeight", preferredHeight);
}

// Width and height are settled separately, a negative value meaning not yet known. A text whose
// LayoutElement sets only a width of 120 keeps that width and takes its height from the text. What
// is still negative after the nested group's turn falls back to the current rectangle.
Engine::Vector2 LayoutPreferredSize(const RectTransform* child) {
    Engine::Vector2 s = child->Size();
    Engine::GameObject* go = child->GetGameObject();
    float pw = -1.f, ph = -1.f;
    if (auto* le = go->GetComponent<LayoutElement>()) {
        pw = le->preferredWidth;
        ph = le->preferredHeight;
    }
    if (auto* g = go->GetComponent<Graphic>(); g && (pw < 0.f || ph < 0.f)) {
        // Only texts ask for their content size; images keep the rect they were given.
        if (dynamic_cast<Text*>(g)) {
            if (pw < 0.f) pw = g->PreferredWidth();
            if (ph < 0.f) ph = g->PreferredHeight();
        }
    }
    if (auto* lg = go->GetComponent<LayoutGroup>(); lg && (pw < 0.f || ph < 0.f)) {
        Engine::Vector2 p = lg->PreferredSize();
        if (pw < 0.f) pw = p.x;
        if (ph < 0.f) ph = p.y;
    }
    return {pw >= 0.f ? pw : s.x, ph >= 0.f ? ph : s.y};
}

} // namespace Framework
