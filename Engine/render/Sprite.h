#pragma once
// Sprite: a texture region with its pivot and pixels-per-unit, resolved by asset
// name. A sprite asset is a PNG; the whole image is the region and the pivot is its
// centre. Sprites are light values; the texture stays in the TextureCache.
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"

#include <string>

namespace Engine {

class Texture;

struct Sprite {
    std::string name;
    Texture* texture = nullptr; // null: missing, draws nothing
    Rect region;                // pixels in the texture
    Vector2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left
    float pixelsPerUnit = 100.f;

    bool IsValid() const { return texture != nullptr; }
    Vector2 WorldSize() const { return {region.width / pixelsPerUnit, region.height / pixelsPerUnit}; }

    // The whole image of assetName; texture null when missing.
    static Sprite Load(const std::string& assetName, float pixelsPerUnit = 100.f);
};

} // namespace Engine
