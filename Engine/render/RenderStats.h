#pragma once
// Counters of the last rendered frame, for benchmarks and the developer window.
#include <cstdint>

namespace Engine {

struct RenderStats {
    uint32_t spritesDrawn = 0;  // sprites that reached the device
    uint32_t spritesCulled = 0; // off-screen, skipped
    uint32_t textsDrawn = 0;
    uint32_t primitivesDrawn = 0; // rects, lines, circles, quads from the helpers
    uint32_t cameras = 0;
    uint64_t framesRendered = 0;
    void ResetFrame() { spritesDrawn = spritesCulled = textsDrawn = primitivesDrawn = cameras = 0; }
};

} // namespace Engine
