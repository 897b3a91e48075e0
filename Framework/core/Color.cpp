/*
 * Converts between the framework's colour and hex text. Every parse goes through TryParseHex,
 * which checks the '#' and the length before the engine's parser reads the digits; FromHex adds
 * logging and a fallback.
 */
#include "Framework/core/Color.h"

#include "Engine/math/Color.h"
#include "Framework/core/Log.h"

#include <cmath>
#include <cstdio>

namespace Framework {

bool Color::TryParseHex(std::string_view text, Color& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "bad colour \"" + std::string(text) + "\": " + why;
        return false;
    };
    if (text.empty() || text[0] != '#') return fail("expected '#' followed by RRGGBB or RRGGBBAA");
    const std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return fail("expected 6 or 8 hex digits");
    Engine::Color c;
    if (!Engine::Color::TryParseHex(digits, c)) return fail("not a hex digit");
    // Assigned only once the whole text has parsed, which keeps out untouched on failure.
    out = Color{c.r, c.g, c.b, c.a};
    return true;
}

Color Color::FromHex(std::string_view text, Color fallback) {
    Color c;
    std::string error;
    if (TryParseHex(text, c, &error)) return c;
    Log::Error("{0}", error);
    return fallback;
}

Color Color::FromHex(std::string_view text) { return FromHex(text, Color{}); }

std::string Color::ToHex() const {
    auto byte = [](float v) {
        // Clamped first, since a channel above 1 would need more than two digits; 0.5 gives 127.5,
        // rounded to 128, "80".
        v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
        return static_cast<unsigned>(std::lround(v * 255.f));
    };
    // '#', eight digits and the terminator.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

} // namespace Framework
