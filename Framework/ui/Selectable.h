#pragma once
// Selectable: the base of the controls a pointer presses (Button, Slider, InputField):
// the interactable flag (also off under a non-interactable CanvasGroup) and the
// visual transition of its target graphic between normal, pressed and disabled
// (a colour tint or a sprite swap).
#include "Engine/math/Color.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/Object.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/UIEventHandlers.h"

#include <string>

namespace Framework {

class Selectable : public Engine::Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    struct ColorBlock {
        Engine::Color normalColor = Engine::Color::White();
        Engine::Color highlightedColor = Engine::Color::FromBytes(245, 245, 245);
        Engine::Color pressedColor = Engine::Color::FromBytes(200, 200, 200);
        Engine::Color disabledColor = Engine::Color::FromBytes(200, 200, 200, 128);
        float fadeDuration = 0.1f;
    };

    void Deserialize(const Engine::Properties& fields) override;

    bool IsInteractable() const; // own flag and the CanvasGroups above
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    std::string pressedSprite; // SpriteSwap: the target image's sprite while pressed
    std::string disabledSprite;

    // The graphic the transition acts on: set explicitly, else the object's own Graphic.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { m_targetGraphic = g; }

    bool IsPressed() const { return m_pressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Update() override; // runs the transition

protected:
    void OnDisable() override;
    bool m_interactable = true;
    bool m_pressed = false;
    bool m_hovered = false;

private:
    Engine::Handle<Graphic> m_targetGraphic;
    Engine::Color m_currentTint = Engine::Color::White();
    std::string m_normalSprite;
    bool m_swapped = false;
};

} // namespace Framework
