#pragma once
// SafeArea: stretches its own interface rectangle over exactly the screen's safe
// area (notches, rounded corners), once, when its object starts.
#include "Engine/math/Rect.h"
#include "Engine/scene/Behaviour.h"

namespace Framework {
class CanvasScaler;
class RectTransform;
}

namespace GameMain {

class SafeArea : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "SafeArea"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SafeArea>(*this); }
    void Start() override;

    // The anchors for a screen and a bottom-origin safe area (also used by Start).
    static void Apply(Framework::RectTransform& rect, float screenWidth, float screenHeight, const Engine::Rect& safe);

private:
    Framework::RectTransform* m_SafeAreaRoot = nullptr;
    Framework::CanvasScaler* m_CanvasScaler = nullptr;
};

} // namespace GameMain
