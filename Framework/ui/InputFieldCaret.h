#pragma once
// InputFieldCaret: the text cursor of an InputField, drawn as a thin bar just after
// the typed text (at the start of an empty field) while the field has focus,
// blinking on real time. The field creates it as its last child, so it draws over
// the text; it reads the field and its label, owns nothing, takes no pointer hits.
#include "Engine/math/Rect.h"
#include "Framework/ui/Graphic.h"

namespace Framework {

class InputField;

class InputFieldCaret : public Graphic {
public:
    static constexpr float BlinkPeriod = 1.06f; // seconds for one on and one off
    static constexpr float Width = 3.f;         // canvas units

    InputFieldCaret() { raycastTarget = false; }
    std::string TypeName() const override { return "InputFieldCaret"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<InputFieldCaret>(*this); }
    void Draw(UIDrawContext& ctx, float groupAlpha) override;

    // Whether the bar shows this frame (focused and in the lit half of the blink).
    bool IsLit() const;
    // Where the bar is, screen pixels; false when the field has no label.
    bool ScreenBar(Engine::Rect& out) const;

private:
    InputField* Field() const;
};

} // namespace Framework
