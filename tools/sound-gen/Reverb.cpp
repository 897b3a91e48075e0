/*
 * Adds a reverb tail to a mono buffer in place. Each input sample is scaled down and fed to the
 * combs side by side; their sum then runs through the all-passes one after another and is blended
 * with a saved dry copy. All delay state is local to one Apply call.
 */
#include "tools/sound-gen/Reverb.h"

#include <array>
#include <cmath>

namespace SoundGen {

namespace {

// Mutually prime delay lengths (samples at 44.1 kHz) so the echoes never line up.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};

struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0.f;
    // The old sample is read before its slot is overwritten, so the delay is exactly buf.size()
    // samples. store low-passes the feedback, so repeats lose treble as they fade.
    float Process(float x, float feedback, float damp) {
        const float out = buf[pos];
        store = out * (1.f - damp) + store * damp;
        buf[pos] = x + store * feedback;
        if (++pos == buf.size()) pos = 0;
        return out;
    }
};

struct AllPass {
    std::vector<float> buf;
    size_t pos = 0;
    float Process(float x) {
        const float b = buf[pos];
        buf[pos] = x + b * 0.5f;
        if (++pos == buf.size()) pos = 0;
        return b - x;
    }
};

} // namespace

void Reverb::Apply(std::vector<float>& samples, int sampleRate, const ReverbSpec& spec, bool loop) {
    if (!spec.enabled || samples.empty()) return;
    const double scale = sampleRate / 44100.0;
    std::array<Comb, kCombs.size()> combs;
    std::array<AllPass, kAllPasses.size()> allPasses;
    // Delays follow the output rate: 1116 becomes 558 at 22050 Hz.
    for (size_t i = 0; i < combs.size(); ++i) combs[i].buf.assign(std::max(1L, std::lround(kCombs[i] * scale)), 0.f);
    for (size_t i = 0; i < allPasses.size(); ++i)
        allPasses[i].buf.assign(std::max(1L, std::lround(kAllPasses[i] * scale)), 0.f);
    const float feedback = static_cast<float>(0.7 + 0.28 * spec.size);
    const float damp = static_cast<float>(spec.damp * 0.4);
    const float input = 0.015f; // the combs sum to a large gain; keep the wet level near the dry one
    const std::vector<float> dry = samples;
    const int passes = loop ? 2 : 1;
    // For a loop, the first pass just fills the delay lines, so the second begins with the tail
    // from the ring's end.
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < dry.size(); ++i) {
            const float x = dry[i] * input;
            float wet = 0.f;
            for (Comb& c : combs) wet += c.Process(x, feedback, damp);
            for (AllPass& a : allPasses) wet = a.Process(wet);
            if (pass == passes - 1)
                samples[i] = static_cast<float>(dry[i] * (1.0 - spec.mix * 0.5) + wet * spec.mix * 4.0);
        }
    }
}

} // namespace SoundGen
