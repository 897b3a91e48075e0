#pragma once
// WavFile: 16-bit PCM mono RIFF/WAVE encoding of float samples (the format the
// engine's mixer loads). Samples are rounded, never dithered, so the bytes are
// reproducible. Owns nothing.
#include <cstdint>
#include <string>
#include <vector>

namespace SoundGen {

class WavFile {
public:
    static std::vector<int16_t> Quantise(const std::vector<float>& samples);
    static std::string Encode(const std::vector<int16_t>& samples, int sampleRate);
};

} // namespace SoundGen
