/*
 * Loads images by asset name into device textures and keeps them, failures included, in one map.
 * Get reads the bytes, decodes them and stores the result; a null entry marks a failed load, so it
 * is not tried again until the entry is removed or replaced. Each Texture owns its SDL_Texture, so
 * unloading, replacing or clearing an entry leaves earlier raw pointers dangling.
 */
#include "Engine/render/Texture.h"

#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"
#include "Engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

Texture::Texture(SDL_Texture* texture, int width, int height, std::string name)
    : m_texture(texture), m_width(width), m_height(height), m_name(std::move(name)) {}

Texture::~Texture() {
    if (m_texture) SDL_DestroyTexture(m_texture);
}

TextureCache& TextureCache::Instance() {
    static TextureCache* c = new TextureCache();
    return *c;
}

Texture* TextureCache::Get(const std::string& assetName) {
    if (assetName.empty()) return nullptr;
    auto it = m_textures.find(assetName);
    if (it != m_textures.end()) return it->second.get();
    Renderer& r = Renderer::Instance();
    if (!r.IsReady()) return nullptr; // no device yet: try again when there is one

    // Stores the null entry that IsMissing reports and that makes later Get calls return at once,
    // without another read or log line.
    auto fail = [&](const std::string& why) -> Texture* {
        Logger::Write(LogLevel::Warning, "Sprite '" + assetName + "' " + why + "; drawn as nothing");
        m_textures.emplace(assetName, nullptr);
        return nullptr;
    };
    IAssetSource* src = GetAssetSource();
    if (!src) return fail("cannot be loaded (no asset source)");
    std::vector<uint8_t> bytes;
    std::string error;
    if (!src->ReadBytes(assetName, bytes, &error)) return fail("is missing (" + error + ")");
    // SDL reads straight from bytes without copying, so the vector must live until decoding ends.
    // An empty file gives a null rw and ends in the decode failure below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Texture* tex = rw ? IMG_LoadTexture_RW(r.Native(), rw, 1) : nullptr;
    if (!tex) return fail(std::string("cannot be decoded: ") + IMG_GetError());
    int w = 0, h = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    auto owned = std::make_unique<Texture>(tex, w, h, assetName);
    Texture* raw = owned.get();
    m_textures[assetName] = std::move(owned);
    return raw;
}

// A name that was never requested is not missing: only a stored null entry counts.
bool TextureCache::IsMissing(const std::string& assetName) const {
    auto it = m_textures.find(assetName);
    return it != m_textures.end() && !it->second;
}

// Replaces an existing entry, destroying its old texture, and also overrides a missing mark.
Texture* TextureCache::Add(const std::string& assetName, std::unique_ptr<Texture> texture) {
    Texture* raw = texture.get();
    m_textures[assetName] = std::move(texture);
    return raw;
}

void TextureCache::Unload(const std::string& assetName) { m_textures.erase(assetName); }

void TextureCache::Clear() { m_textures.clear(); }

} // namespace Engine
