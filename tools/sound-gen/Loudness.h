#pragma once
// Loudness: measures and levels rendered sounds so that every effect and track
// sits at the same perceived level and none clips.
//
// The measure is a gated RMS: the signal is high-passed at 80 Hz (bass counts
// for less, as it does to the ear), cut into 20 ms blocks, and only blocks
// within 20 dB of the loudest are averaged, so silence and tails do not make a
// short blip look quiet. Owns nothing.
#include <vector>

namespace SoundGen {

struct LevelReport {
    double loudnessDb = 0.0;  // after levelling
    double peakDb = 0.0;      // after levelling
    double gainDb = 0.0;      // applied
    double limitedDb = 0.0;   // most the peak limiter took off
    bool peakLimited = false; // the ceiling, not the target, set the level (target missed)
};

class Loudness {
public:
    static double MeasureDb(const std::vector<float>& samples, int sampleRate);
    static double PeakDb(const std::vector<float>& samples);

    // Scales samples to targetDb. Peaks that would pass ceilingDb are held
    // down by a smooth look-ahead limiter (up to kMaxLimitDb); a sound that
    // would need more is turned down instead and misses its target. On a loop
    // the limiter's windows wrap round the seam.
    static LevelReport Normalise(std::vector<float>& samples, int sampleRate, double targetDb, double ceilingDb,
                                 bool loop = false);

    // Gain (linear) per sample that keeps |x * gain| <= ceiling, changing
    // smoothly: it leans in over 5 ms before a peak and recovers over ~100 ms.
    static std::vector<float> LimiterGain(const std::vector<float>& samples, int sampleRate, double ceiling, bool loop);

    static constexpr double kMaxLimitDb = 6.0;
};

} // namespace SoundGen
