#pragma once
// GuideMaskImage: the guide popup's dimming: an Image that paints its rectangle in
// its colour except for a round hole over the spotlight rectangle (a sibling named
// by `hole`), whose rim fades smoothly from clear to dark. It takes pointer hits over all of its
// rectangle, so the battle below gets no touches while a popup is up.
#include "Engine/math/Rect.h"
#include "Framework/ui/Image.h"

#include <string>

namespace GameLogic {

class GuideMaskImage : public Framework::Image {
public:
    std::string TypeName() const override { return "GuideMaskImage"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GuideMaskImage>(*this); }
    void Draw(Framework::UIDrawContext& ctx, float groupAlpha) override;

    std::string hole = "m_rectMaskImage"; // sibling path
    float rim = 0.12f;                    // soft rim, as a share of the hole's radius

    // The hole for a spotlight rectangle (screen pixels): centre, clear radius, and the
    // radius where the rim reaches the full dimming.
    struct Spot {
        float cx = 0.f, cy = 0.f, radius = 0.f, outer = 0.f;
    };
    static Spot SpotFor(const Engine::Rect& hole, float rim);
    // Share of the dimming drawn at a point: 0 in the hole, 1 outside the rim.
    static float DimmingAt(const Spot& spot, float x, float y);

private:
    Framework::RectTransform* HoleRect() const;
};

} // namespace GameLogic
