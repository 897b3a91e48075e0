#pragma once
// AutoReferenceResolution: shrinks the canvas scaler's reference height by the
// share of the screen outside the safe area, so a layout made for the full
// reference fits the safe area's height. Remembers the reference it found.
#include "Engine/math/Vector.h"
#include "Engine/math/Rect.h"
#include "Engine/scene/Behaviour.h"

namespace Framework {
class CanvasScaler;
}

namespace GameMain {

class AutoReferenceResolution : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "AutoReferenceResolution"; }
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<AutoReferenceResolution>(*this);
    }
    void Awake() override;
    void Start() override;

    // Recomputes from the remembered reference and the current safe area.
    void SetAutoReferenceResolution();
    // The same for a given screen and bottom-origin safe area.
    void SetAutoReferenceResolution(float screenWidth, float screenHeight, const Engine::Rect& safe);

    // The reference for a remembered one, a screen and a bottom-origin safe area.
    static Engine::Vector2 ReferenceFor(Engine::Vector2 cached, float screenWidth, float screenHeight,
                                        const Engine::Rect& safe);

private:
    void FindScaler();

    Framework::CanvasScaler* m_CanvasScaler = nullptr;
    Engine::Vector2 m_CacheReferenceResolution{1080.f, 1920.f};
    bool m_cached = false;
};

} // namespace GameMain
