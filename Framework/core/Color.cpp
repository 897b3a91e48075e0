#include "Framework/core/Color.h"

#include "Framework/core/Log.h"

#include <cmath>
#include <cstdio>

namespace Framework {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

bool Color::TryParseHex(std::string_view text, Color& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "bad colour \"" + std::string(text) + "\": " + why;
        return false;
    };
    if (text.empty() || text[0] != '#') return fail("expected '#' followed by RRGGBB or RRGGBBAA");
    std::string_view digits = text.substr(1);
    if (digits.size() != 6 && digits.size() != 8) return fail("expected 6 or 8 hex digits");
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < digits.size(); i += 2) {
        int hi = HexDigit(digits[i]), lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return fail("not a hex digit");
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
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
        v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
        return static_cast<unsigned>(std::lround(v * 255.f));
    };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

} // namespace Framework
