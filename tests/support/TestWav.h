/*
 * Writes the file front to back into one byte vector, headers first and samples last, with the
 * sizes worked out beforehand so that nothing is patched later.
 */
#pragma once
// A mono 16-bit PCM WAV of a square wave, for tests that load sounds from memory.
#include <cstdint>
#include <vector>

namespace TestSupport {

inline std::vector<uint8_t> SquareWav(float seconds, uint16_t amplitude) {
    const uint32_t rate = 22050, samples = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> w;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        w.push_back(uint8_t(v));
        w.push_back(uint8_t(v >> 8));
    };
    auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 36 header bytes follow them, then the
    // data.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // A half wave lasts 50 samples, so the tone is 22050 / 100 = 220.5 Hz, negative half first.
    for (uint32_t i = 0; i < samples; ++i) u16((i / 50) % 2 ? amplitude : uint16_t(-amplitude));
    return w;
}

} // namespace TestSupport
