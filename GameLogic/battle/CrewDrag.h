#pragma once
// CrewDrag: how many beings a drag out of a planet takes, from the drag's length on
// screen (pointer to the planet's centre), in pixels of a 540-pixel-wide reference
// screen: the same finger movement picks the same crew at every zoom and on every
// screen. Inside the dead zone a release calls the drag off; from there one being
// up to all but one over the range, and the whole planet only past the "all" mark,
// so emptying a planet is never a tremor away. The planet view counts a player's
// drag with it.
namespace GameLogic {

class CrewDrag {
public:
    static constexpr float kReferenceShortSide = 540.f; // the screen the pixels below are for
    static constexpr float kDeadPixels = 36.f;          // from the centre: no crew
    static constexpr float kRangePixels = 160.f;        // one being at its start, all but one at its end
    static constexpr float kAllGapPixels = 28.f;        // past the range by this much: the "all" mark

    // Pixels of this screen per reference pixel (its shorter side over 540, at least 0.5).
    static float Density(float screenWidth, float screenHeight);
    // The "all" mark's distance from the planet's centre in reference pixels.
    static constexpr float AllMarkPixels() { return kDeadPixels + kRangePixels + kAllGapPixels; }

    // -1 (no crew: inside the dead zone) up to the population; share gets count /
    // population (0 without one). dragPixels: screen pixels; density: Density().
    static int CountFromScreen(float dragPixels, float density, int population, float* share = nullptr);
    // The shortest drag (screen pixels) that gives `count` (-1: none does).
    static float DragForCount(int count, float density, int population);
};

} // namespace GameLogic
