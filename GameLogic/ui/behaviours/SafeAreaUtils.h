#pragma once
// SafeAreaUtils: fits its UI rectangle to the device's safe area (notches, system
// bars) by its anchors, and puts the original anchors back when turned off.
#include "Engine/math/Vector.h"
#include "Engine/scene/Behaviour.h"

namespace Framework {
class CanvasScaler;
class RectTransform;
}

namespace GameLogic {

class SafeAreaUtils : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "SafeAreaUtils"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<SafeAreaUtils>(); }
    void Start() override;

    void SetSafeArea(bool isEnable);

protected:
    void Awake() override;

private:
    Framework::RectTransform* m_SafeAreaRoot = nullptr;
    const Framework::CanvasScaler* m_CanvasScaler = nullptr;
    // Spelled as in the design documents, where the game knows them by these names.
    Engine::Vector2 chacheAnchorMin, chacheAnchorMax, chacheOffsetMax, chacheOffsetMin;
};

} // namespace GameLogic
