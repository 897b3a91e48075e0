#pragma once
// Texture: a device texture loaded from a PNG asset; TextureCache owns them by asset
// name. A missing or undecodable image is logged once and cached as "missing"
// (Get returns null), so a wrong sprite name draws nothing and never crashes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Texture;

namespace Engine {

class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::string& Name() const { return m_name; }
    SDL_Texture* Native() const { return m_texture; }

private:
    SDL_Texture* m_texture;
    int m_width, m_height;
    std::string m_name;
};

class TextureCache {
public:
    static TextureCache& Instance();

    // Loads on first use through the asset source. Null when missing (logged once).
    Texture* Get(const std::string& assetName);
    bool IsMissing(const std::string& assetName) const;
    // Registers a texture made in code (tests, generated art) under a name.
    Texture* Add(const std::string& assetName, std::unique_ptr<Texture> texture);
    void Unload(const std::string& assetName);
    void Clear(); // also forgets "missing" marks; called when the device goes away
    size_t Count() const { return m_textures.size(); }

private:
    std::unordered_map<std::string, std::unique_ptr<Texture>> m_textures; // null = missing
};

} // namespace Engine
