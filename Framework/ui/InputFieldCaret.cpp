/*
 * Draws the blinking bar of the input field on the parent object. Draw asks IsLit whether the bar
 * shows and ScreenBar where it goes, and both look the field up again through Field, so no pointer
 * is kept that could go stale. The position follows the label's drawn text, or its alignment while
 * the field is empty.
 */
#include "Framework/ui/InputFieldCaret.h"

#include "Engine/app/Application.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/ui/InputField.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UICanvas.h"

#include <cmath>

namespace Framework {

InputField* InputFieldCaret::Field() const {
    Engine::Transform* parent = GetTransform() ? GetTransform()->Parent() : nullptr;
    return parent && parent->GetGameObject() ? parent->GetGameObject()->GetComponent<InputField>() : nullptr;
}

bool InputFieldCaret::IsLit() const {
    const InputField* field = Field();
    if (!field || !field->IsFocused()) return false;
    const double t = Engine::Application::Instance().Time().unscaledTime - field->FocusTime();
    // Lit in the first half of each period: 0.7 s after focus is past 0.53 and dark, 1.3 s wraps
    // to 0.24 and is lit. A negative time counts as 0.
    return std::fmod(t < 0.0 ? 0.0 : t, static_cast<double>(BlinkPeriod)) < BlinkPeriod * 0.5;
}

bool InputFieldCaret::ScreenBar(Engine::Rect& out) const {
    const InputField* field = Field();
    Text* text = field ? field->TextComponent() : nullptr;
    RectTransform* rt = text ? text->Rect() : nullptr;
    // A label without width is refused here, because the scale below divides by it.
    if (!rt || rt->Size().x <= 0.f) return false;
    const Engine::Rect local = rt->LocalRect();
    const Engine::Rect screen = rt->ScreenRect();
    const float k = screen.width / local.width; // screen pixels per local unit
    const float lineH = static_cast<float>(text->EffectiveFontSize()) * 1.2f;
    float x = 0.f;                             // local, from the rectangle's left
    float top = (local.height - lineH) * 0.5f; // local, from the rectangle's top
    if (!field->GetText().empty()) {
        const Engine::Rect drawn = text->DrawnLocalRect();
        x = drawn.XMax() - local.x;
        // Local y grows upward and screen y downward, so the distance from the top is the
        // difference of the two upper edges.
        top = local.YMax() - drawn.YMax();
    } else {
        // The alignment's column: 0 left, 1 centre, 2 right.
        const int col = static_cast<int>(text->alignment) % 3;
        x = col == 0 ? 0.f : col == 1 ? local.width * 0.5f : local.width;
    }
    // Keeps long text from pushing the bar out of the label: with a width of 200, x stays within 0
    // to 197 before the gap of 1 unit is added.
    x = std::fmin(std::fmax(x, 0.f), local.width - Width);
    out = Engine::Rect{screen.x + (x + 1.f) * k, screen.y + top * k, Width * k, lineH * k};
    return true;
}

void InputFieldCaret::Draw(UIDrawContext& ctx, float groupAlpha) {
    if (!ctx.Ready() || !IsLit()) return;
    Engine::Rect bar;
    if (!ScreenBar(bar)) return;
    const InputField* field = Field();
    Engine::Color c = field && field->TextComponent() ? field->TextComponent()->color : color;
    c.a *= groupAlpha;
    if (c.a <= 0.f) return;
    Engine::Renderer::Instance().FillRect(bar, c);
}

} // namespace Framework
