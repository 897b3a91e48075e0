#include "tools/sound-gen/Loudness.h"

#include <algorithm>
#include <cmath>

namespace SoundGen {

namespace {

constexpr double kSilenceDb = -120.0;

double ToDb(double power) { return power > 1e-12 ? 10.0 * std::log10(power) : kSilenceDb; }

// Second-order high-pass (Butterworth, 80 Hz) for the measurement only.
std::vector<double> Weighted(const std::vector<float>& s, int rate) {
    const double w = 6.28318530717958647692 * 80.0 / rate;
    const double alpha = std::sin(w) / (2.0 * 0.70710678);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + c) / 2.0 / a0, b1 = -(1.0 + c) / a0, b2 = b0;
    const double a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
    std::vector<double> y(s.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = s[i];
        const double v = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1; x1 = x; y2 = y1; y1 = v;
        y[i] = v;
    }
    return y;
}

} // namespace

double Loudness::MeasureDb(const std::vector<float>& samples, int sampleRate) {
    if (samples.empty()) return kSilenceDb;
    const std::vector<double> w = Weighted(samples, sampleRate);
    const size_t block = std::max<size_t>(1, static_cast<size_t>(sampleRate / 50));
    std::vector<double> powers;
    for (size_t at = 0; at < w.size(); at += block) {
        const size_t end = std::min(w.size(), at + block);
        double sum = 0.0;
        for (size_t i = at; i < end; ++i) sum += w[i] * w[i];
        powers.push_back(sum / static_cast<double>(end - at));
    }
    const double loudest = *std::max_element(powers.begin(), powers.end());
    if (loudest <= 1e-12) return kSilenceDb;
    const double gate = loudest * 0.01;  // -20 dB
    double sum = 0.0;
    size_t kept = 0;
    for (double p : powers)
        if (p >= gate) { sum += p; ++kept; }
    return ToDb(sum / static_cast<double>(kept));
}

double Loudness::PeakDb(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak > 0.f ? 20.0 * std::log10(peak) : kSilenceDb;
}

LevelReport Loudness::Normalise(std::vector<float>& samples, int sampleRate, double targetDb, double ceilingDb) {
    LevelReport r;
    const double loud = MeasureDb(samples, sampleRate);
    const double peak = PeakDb(samples);
    if (loud <= kSilenceDb) { r.loudnessDb = loud; r.peakDb = peak; return r; }
    double gain = targetDb - loud;
    if (peak + gain > ceilingDb) { gain = ceilingDb - peak; r.peakLimited = true; }
    const float g = static_cast<float>(std::pow(10.0, gain / 20.0));
    for (float& s : samples) s *= g;
    r.gainDb = gain;
    r.loudnessDb = loud + gain;
    r.peakDb = peak + gain;
    return r;
}

} // namespace SoundGen
