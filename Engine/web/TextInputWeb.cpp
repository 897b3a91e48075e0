// The browser's text entry: an input element over the field (web/shell.js), whose text
// and end the engine reads each frame.
#include "Engine/input/TextInput.h"

#include "Engine/render/Screen.h"

#include <emscripten.h>

#include <cstdlib>

namespace Engine {

namespace {

// Rect in output pixels; the page turns it into CSS pixels over the canvas.
// The page's JavaScript: kept out of the C++ format.
// clang-format off
EM_JS(void, quarvel_text_begin, (float x, float y, float w, float h, const char* text, int number, int maxChars), {
    var t = Module["quarvelTextInput"];
    if (t) t.begin(x, y, w, h, UTF8ToString(text), number != 0, maxChars);
});
EM_JS(void, quarvel_text_set, (const char* text), {
    var t = Module["quarvelTextInput"];
    if (t) t.set(UTF8ToString(text));
});
EM_JS(void, quarvel_text_end, (), {
    var t = Module["quarvelTextInput"];
    if (t) t.end();
});
// clang-format on
// 0 nothing new; 1 changed; 2 ended; 3 both. The text goes to a malloc'd string.
// clang-format off
EM_JS(int, quarvel_text_poll, (char** out), {
    var t = Module["quarvelTextInput"];
    if (!t) return 0;
    var r = t.poll();
    if (r.changed) {
        var size = lengthBytesUTF8(r.text) + 1;
        var p = _malloc(size);
        stringToUTF8(r.text, p, size);
        HEAPU32[out >> 2] = p;
    }
    return (r.changed ? 1 : 0) | (r.ended ? 2 : 0);
});
// clang-format on

bool g_active = false;

} // namespace

void TextInput::Begin(const Rect& rect, const std::string& text, Kind kind, int maxChars) {
    g_active = true;
    quarvel_text_begin(rect.x, rect.y, rect.width, rect.height, text.c_str(), kind == Kind::Number ? 1 : 0, maxChars);
}

void TextInput::End() {
    if (!g_active) return;
    g_active = false;
    quarvel_text_end();
}

bool TextInput::IsActive() { return g_active; }

void TextInput::SetText(const std::string& text) {
    if (g_active) quarvel_text_set(text.c_str());
}

bool TextInput::Poll(std::string& text, bool& ended) {
    ended = false;
    if (!g_active) return false;
    char* p = nullptr;
    const int r = quarvel_text_poll(&p);
    ended = (r & 2) != 0;
    if (!(r & 1) || !p) return false;
    text = p;
    std::free(p);
    return true;
}

} // namespace Engine
