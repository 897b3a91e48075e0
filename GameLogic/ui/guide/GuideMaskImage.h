#pragma once
// GuideMaskImage: the guide popup's dimming: an Image that paints its rectangle in
// its colour except for an elliptical hole where the spotlight rectangle (a sibling
// named by `hole`) lies, with a soft rim. It takes pointer hits over all of its
// rectangle, so the battle below gets no touches while a popup is up.
#include "Framework/ui/Image.h"

#include <string>

namespace GameLogic {

class GuideMaskImage : public Framework::Image {
public:
    std::string TypeName() const override { return "GuideMaskImage"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<GuideMaskImage>(*this); }
    void Draw(Framework::UIDrawContext& ctx, float groupAlpha) override;

    std::string hole = "m_rectMaskImage";  // sibling path
    float rim = 0.12f;                      // soft rim, as a share of the hole's radii

private:
    Framework::RectTransform* HoleRect() const;
};

} // namespace GameLogic
