#pragma once
// GuideHintGraphic: the tutorial's animated hints, drawn as a finger (a ring and a
// dot) that loops over its rectangle: "drag" presses near the centre and pulls
// outward along a fading trail (dragging a crew out of a planet); "pan" slides side
// to side, then two fingers spread apart (moving and zooming the camera). Takes no
// pointer hits.
#include "Framework/ui/Graphic.h"

#include <string>

namespace GameLogic {

class GuideHintGraphic : public Framework::Graphic {
public:
    std::string TypeName() const override { return "GuideHintGraphic"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GuideHintGraphic>(*this); }
    void Draw(Framework::UIDrawContext& ctx, float groupAlpha) override;

    std::string mode = "drag"; // "drag" or "pan"
    float period = 1.6f;       // seconds per loop (real time)

private:
    float m_Time = 0.f;
};

} // namespace GameLogic
