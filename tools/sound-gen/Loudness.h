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
    bool peakLimited = false; // the peak ceiling, not the target, set the gain
};

class Loudness {
public:
    static double MeasureDb(const std::vector<float>& samples, int sampleRate);
    static double PeakDb(const std::vector<float>& samples);

    // Scales samples towards targetDb, but never so far that the peak passes
    // ceilingDb.
    static LevelReport Normalise(std::vector<float>& samples, int sampleRate,
                                 double targetDb, double ceilingDb);
};

} // namespace SoundGen
