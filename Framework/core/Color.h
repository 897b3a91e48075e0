#pragma once
// Color: an RGBA colour with float channels in [0, 1], and parsing of the hex texts
// the game's data uses ("#RRGGBB" or "#RRGGBBAA", either case).
#include <string>
#include <string_view>

namespace Framework {

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    // Strict: a leading '#', then 6 or 8 hex digits. On failure out is untouched and,
    // when error is given, it says what was wrong with the text.
    static bool TryParseHex(std::string_view text, Color& out, std::string* error = nullptr);
    // As TryParseHex; a bad text logs an error naming it and returns fallback.
    static Color FromHex(std::string_view text, Color fallback);
    static Color FromHex(std::string_view text); // fallback: white
    // "#RRGGBBAA", upper case.
    std::string ToHex() const;

    bool operator==(const Color&) const = default;
};

} // namespace Framework
