/*
 * Builds a Sprite value from an asset name, with the region covering the whole cached texture; the
 * name is kept even when no texture is found.
 */
#include "Engine/render/Sprite.h"

#include "Engine/render/Texture.h"

namespace Engine {

Sprite Sprite::Load(const std::string& assetName, float pixelsPerUnit) {
    Sprite s;
    s.name = assetName;
    s.pixelsPerUnit = pixelsPerUnit > 0.f ? pixelsPerUnit : 100.f;
    s.texture = TextureCache::Instance().Get(assetName);
    if (s.texture) s.region = Rect(0, 0, float(s.texture->Width()), float(s.texture->Height()));
    return s;
}

} // namespace Engine
