/*
 * Turns pointer events and the interactable flag into the look of one target graphic. The handlers
 * just record flags; Update reads them and moves the graphic towards the matching tint or swaps
 * its sprite. Interactability is worked out afresh on each call, so a change in a CanvasGroup
 * above shows at the next Update. OnDisable clears the flags and whitens the tint.
 */
#include "Framework/ui/Selectable.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/CanvasGroup.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/Image.h"

namespace Framework {

// Current values serve as the defaults, so an absent key, or an unknown transition name, leaves
// the member as it was.
void Selectable::Deserialize(const Engine::Properties& f) {
    m_interactable = f.GetBool("interactable", m_interactable);
    std::string t = f.GetString("transition", "");
    if (t == "None") transition = Transition::None;
    else if (t == "ColorTint") transition = Transition::ColorTint;
    else if (t == "SpriteSwap") transition = Transition::SpriteSwap;
    colors.normalColor = f.GetColor("normalColor", colors.normalColor);
    colors.highlightedColor = f.GetColor("highlightedColor", colors.highlightedColor);
    colors.pressedColor = f.GetColor("pressedColor", colors.pressedColor);
    colors.disabledColor = f.GetColor("disabledColor", colors.disabledColor);
    colors.fadeDuration = f.GetFloat("fadeDuration", colors.fadeDuration);
    pressedSprite = f.GetString("pressedSprite", pressedSprite);
    disabledSprite = f.GetString("disabledSprite", disabledSprite);
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::EffectiveInteractable(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = m_targetGraphic.Get()) return g;
    return GetGameObject() ? GetGameObject()->GetComponent<Graphic>() : nullptr;
}

// A press counts only if the control is interactable at that moment. OnPointerUp clears it without
// asking, so a control switched off mid-press does not stay pressed after the release.
void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) m_pressed = true;
}

void Selectable::OnPointerUp(PointerEventData&) { m_pressed = false; }
void Selectable::OnPointerEnter(PointerEventData&) { m_hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { m_hovered = false; }

void Selectable::OnDisable() {
    m_pressed = false;
    m_hovered = false;
    if (Graphic* g = TargetGraphic()) g->tint = Engine::Color::White();
}

void Selectable::Update() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    bool enabled = IsInteractable();
    if (transition == Transition::ColorTint) {
        // Disabled outranks pressed, and pressed outranks hovered.
        Engine::Color target = !enabled    ? colors.disabledColor
                               : m_pressed ? colors.pressedColor
                               : m_hovered ? colors.highlightedColor
                                           : colors.normalColor;
        float dt = Engine::Application::Instance().Time().unscaledDeltaTime;
        // With fadeDuration 0.1 and a frame of 0.02 s, t is 0.2: a fifth of the gap still left. A
        // duration of zero or less jumps to the target and avoids the division.
        float t = colors.fadeDuration <= 0.f ? 1.f : std::min(1.f, dt / colors.fadeDuration);
        m_currentTint = Engine::Color::Lerp(m_currentTint, target, t);
        g->tint = m_currentTint;
    } else if (transition == Transition::SpriteSwap) {
        auto* img = dynamic_cast<Image*>(g);
        if (!img) return;
        const std::string& want = !enabled && !disabledSprite.empty()   ? disabledSprite
                                  : m_pressed && !pressedSprite.empty() ? pressedSprite
                                                                        : std::string();
        if (!want.empty()) {
            // Saved on the first swap only: going from the pressed to the disabled sprite, the
            // image already shows a swapped one, and saving that would lose the normal name.
            if (!m_swapped) m_normalSprite = img->SpriteName();
            m_swapped = true;
            img->SetSprite(want);
        } else if (m_swapped) {
            img->SetSprite(m_normalSprite);
            m_swapped = false;
        }
    }
}

} // namespace Framework
