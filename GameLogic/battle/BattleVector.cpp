/*
 * Parses hex colour text into float channels, giving up with a default RGBA at the first character
 * that is not a hex digit.
 */
#include "GameLogic/battle/BattleVector.h"

#include <cstring>

namespace GameLogic {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

RGBA ParseHexColor(const char* text) {
    if (!text || text[0] != '#') return {};
    const size_t len = std::strlen(text + 1);
    if (len != 6 && len != 8) return {};
    float c[4] = {0.f, 0.f, 0.f, 1.f};
    // "#FF8000" takes three passes, giving 1, 128/255 (about 0.502) and 0; alpha keeps its preset
    // 1.
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = Hex(text[1 + 2 * i]), lo = Hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {};
        c[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return {c[0], c[1], c[2], c[3]};
}

} // namespace GameLogic
