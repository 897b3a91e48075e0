#pragma once
// RectMask2D: clips everything below this object to its rectangle (scroll view
// viewports). Drawing and hit testing both honour it. Clips are axis-aligned on
// screen: a rotated mask clips to its screen bounds.
#include "Engine/scene/Component.h"

namespace Framework {

class RectMask2D : public Engine::Component {
public:
    std::string TypeName() const override { return "RectMask2D"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

} // namespace Framework
