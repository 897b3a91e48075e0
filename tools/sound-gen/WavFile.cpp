/*
 * Turns float samples into the bytes of a WAV file: Quantise clips and scales them to 16 bits, and
 * Encode puts a 44-byte header in front. Numbers go out low byte first whatever the host's byte
 * order.
 */
#include "tools/sound-gen/WavFile.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

namespace {
void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, uint16_t(v & 0xffff));
    Put16(out, uint16_t(v >> 16));
}
} // namespace

std::vector<int16_t> WavFile::Quantise(const std::vector<float>& samples) {
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // Clamping first keeps the result within int16_t; -1.0 becomes -32767.
        const double v = std::clamp(static_cast<double>(samples[i]), -1.0, 1.0) * 32767.0;
        out[i] = static_cast<int16_t>(std::lround(v));
    }
    return out;
}

std::string WavFile::Encode(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size leaves out the 8 bytes up to its own end: 100 samples give 236.
    Put32(out, 36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);  // block align
    Put16(out, 16); // bits
    out += "data";
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace SoundGen
