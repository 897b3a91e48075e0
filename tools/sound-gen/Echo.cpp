/*
 * Sends every sample through a circular delay line: the value read from the line is mixed into the
 * output, and a filtered, scaled copy of it is stored again together with the dry sample.
 */
#include "tools/sound-gen/Echo.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

void Echo::Apply(std::vector<float>& samples, int sampleRate, const EchoSpec& spec, bool loop) {
    const size_t n = samples.size();
    // At least 1, so line[pos] exists even for a time of 0; 0.25 at 44100 Hz gives 11025 samples.
    const size_t d = std::max<size_t>(1, static_cast<size_t>(std::lround(spec.time * sampleRate)));
    if (n == 0 || !spec.enabled) return;
    const std::vector<float> dry = samples;
    std::vector<float> line(d, 0.f);
    size_t pos = 0;
    double lp = 0.0;
    const double keep = spec.damp * 0.9; // one-pole: share of the old value kept
    const int passes = loop ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            const double delayed = line[pos];
            lp = keep * lp + (1.0 - keep) * delayed;
            line[pos] = static_cast<float>(dry[i] + spec.feedback * lp);
            if (pass == passes - 1) samples[i] = static_cast<float>(dry[i] + spec.mix * delayed);
            if (++pos == d) pos = 0;
        }
    }
}

} // namespace SoundGen
