#pragma once
// TextRenderer: the default font (asset "font_default", a CJK TrueType collection,
// else the launcher's built-in font)
// at the sizes asked for, and a cache of rendered strings as white textures that
// callers tint. Bounded: the least recently used strings are dropped past the cap.
#include "Engine/math/Vector.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font; // NOLINT(bugprone-reserved-identifier): SDL_ttf's own tag

namespace Engine {

class Texture;

class TextRenderer {
public:
    static TextRenderer& Instance();

    // White text texture; null for empty text or when the font is missing (logged once).
    Texture* Render(const std::string& text, int fontSize, int wrapWidth = 0);
    // Pixel size of the rendered text (0,0 when it cannot be rendered).
    Vector2 Measure(const std::string& text, int fontSize, int wrapWidth = 0);
    bool HasFont();

    void Clear(); // drops fonts and textures (device change, shutdown)
    // A package was (re)initialised: a missing or built-in font is looked up again.
    void OnContentChanged();
    bool UsesBuiltinFont() const { return m_builtin; }
    size_t CachedCount() const { return m_entries.size(); }
    static constexpr size_t kMaxCached = 512;

private:
    TextRenderer() = default;
    TTF_Font* Font(int size);
    bool UseBuiltinFont();

    struct Entry {
        std::unique_ptr<Texture> texture;
        std::list<std::string>::iterator lru;
    };
    std::vector<uint8_t> m_fontBytes;
    bool m_fontTried = false;
    bool m_builtin = false;
    int m_faceIndex = 0; // the package font is a collection; face 1 is its monospaced cut
    std::unordered_map<int, TTF_Font*> m_fonts;
    std::unordered_map<std::string, Entry> m_entries;
    std::list<std::string> m_lru; // front = most recent
};

} // namespace Engine
