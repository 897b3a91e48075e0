/*
 * Turns strings into white textures through SDL_ttf and keeps the results in a bounded cache.
 * Render looks the string up first; on a miss it gets a font of the wanted size, which on first
 * use pulls the font bytes from the asset source or, failing that, from the executable. Open fonts
 * of all sizes read the same m_fontBytes, so they must be closed before those bytes change.
 * Textures belong to the cache, and callers must not keep the pointers past an eviction or Clear.
 */
#include "Engine/render/TextRenderer.h"

#include "Engine/app/AssetSource.h"
#include "Engine/app/BuiltinAssets.h"
#include "Engine/app/Logger.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine {
namespace {
constexpr const char* kFontAsset = "font_default";
// Built into the executable: the launcher's glyphs, for when the package has no font.
constexpr const char* kBuiltinFont = "Launcher/font";
} // namespace

bool TextRenderer::UseBuiltinFont() {
    BuiltinAssets::Data d;
    if (!BuiltinAssets::Find(kBuiltinFont, d) || !d.size) return false;
    m_fontBytes.assign(d.bytes, d.bytes + d.size);
    m_faceIndex = 0;
    m_builtin = true;
    Logger::Write(LogLevel::Warning, "Texts use the built-in launcher font until a content package has one");
    return true;
}

void TextRenderer::OnContentChanged() {
    // A package font that loaded is kept, with its cached textures; otherwise Clear resets
    // m_fontTried so that the next HasFont searches again.
    if (m_builtin || (m_fontTried && m_fontBytes.empty())) Clear();
}

TextRenderer& TextRenderer::Instance() {
    static TextRenderer* t = new TextRenderer();
    return *t;
}

bool TextRenderer::HasFont() {
    if (!m_fontTried) {
        // Set before the lookup, so a missing font is searched for and logged once until Clear.
        m_fontTried = true;
        IAssetSource* src = GetAssetSource();
        std::string error;
        m_faceIndex = 0;
        m_builtin = false;
        if (!src || !src->ReadBytes(kFontAsset, m_fontBytes, &error)) {
            m_fontBytes.clear();
            if (!UseBuiltinFont())
                Logger::Write(LogLevel::Error, std::string("Font '") + kFontAsset + "' missing" +
                                                   (error.empty() ? "" : ": " + error) + "; texts are not drawn");
        }
    }
    return !m_fontBytes.empty();
}

TTF_Font* TextRenderer::Font(int size) {
    auto it = m_fonts.find(size);
    if (it != m_fonts.end()) return it->second;
    if (!HasFont()) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Logger::Write(LogLevel::Error, std::string("SDL_ttf init failed: ") + TTF_GetError());
        return nullptr;
    }
    // The bytes outlive the font (kept in m_fontBytes until Clear).
    SDL_RWops* rw = SDL_RWFromConstMem(m_fontBytes.data(), static_cast<int>(m_fontBytes.size()));
    // The 1 hands rw to SDL_ttf, which closes it even when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontIndexRW(rw, 1, size, m_faceIndex) : nullptr;
    if (!f) {
        Logger::Write(LogLevel::Error, std::string("Font '") + (m_builtin ? kBuiltinFont : kFontAsset) +
                                           "' cannot be opened: " + TTF_GetError());
        m_fontBytes.clear(); // do not retry every frame
        // Fonts of other sizes must close before UseBuiltinFont overwrites the bytes they read. It
        // also sets m_builtin, so the recursive call below cannot recurse again.
        for (auto& [s, open] : m_fonts) TTF_CloseFont(open);
        m_fonts.clear();
        if (!m_builtin && UseBuiltinFont()) return Font(size);
        return nullptr;
    }
    m_fonts[size] = f;
    return f;
}

Texture* TextRenderer::Render(const std::string& text, int fontSize, int wrapWidth) {
    if (text.empty() || fontSize <= 0) return nullptr;
    Renderer& r = Renderer::Instance();
    if (!r.IsReady()) return nullptr;
    // Size and wrap width come first, so a '|' inside the text cannot make two keys equal: "Hi" at
    // size 24 without wrapping gives "24|0|Hi".
    std::string key = std::to_string(fontSize) + '|' + std::to_string(wrapWidth) + '|' + text;
    auto it = m_entries.find(key);
    if (it != m_entries.end()) {
        // splice relinks the node without invalidating iterators, so the stored lru stays correct.
        m_lru.splice(m_lru.begin(), m_lru, it->second.lru);
        return it->second.texture.get();
    }
    TTF_Font* font = Font(fontSize);
    if (!font) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = wrapWidth > 0
                         ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))
                         : TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r.Native(), s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    // At 512 entries the oldest goes, leaving 511 before the insert. The map entry is erased first
    // because its key is read from the list node.
    while (m_entries.size() >= kMaxCached && !m_lru.empty()) {
        m_entries.erase(m_lru.back());
        m_lru.pop_back();
    }
    m_lru.push_front(key);
    Entry& e = m_entries[key];
    e.texture = std::make_unique<Texture>(tex, w, h, "text");
    e.lru = m_lru.begin();
    return e.texture.get();
}

Vector2 TextRenderer::Measure(const std::string& text, int fontSize, int wrapWidth) {
    if (text.empty()) return {};
    // Unwrapped text is measured from the font alone, with no renderer or texture. Wrapped text
    // goes through Render, so a later Render with the same arguments hits the cache.
    if (wrapWidth <= 0) {
        TTF_Font* font = Font(fontSize);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return {};
        return {float(w), float(h)};
    }
    Texture* t = Render(text, fontSize, wrapWidth);
    return t ? Vector2{float(t->Width()), float(t->Height())} : Vector2{};
}

void TextRenderer::Clear() {
    m_entries.clear();
    m_lru.clear();
    for (auto& [size, f] : m_fonts)
        if (TTF_WasInit()) TTF_CloseFont(f);
    m_fonts.clear();
    m_fontBytes.clear();
    m_fontTried = false;
    m_builtin = false;
}

} // namespace Engine
