/*
 * Measures how loud a sound is and scales it to a target while keeping its peaks under a ceiling.
 * MeasureDb filters the samples, averages their power in short blocks and ignores the quiet
 * blocks. Normalise tries a gain on a fresh copy, lets LimiterGain pull down what would pass the
 * ceiling, measures again and corrects the gain by the difference.
 */
#include "tools/sound-gen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace SoundGen {

namespace {

constexpr double kSilenceDb = -120.0;

// The threshold is exactly -120 dB, so the curve meets the silence value without a jump, and log10
// never sees 0.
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
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = v;
        y[i] = v;
    }
    return y;
}

} // namespace

double Loudness::MeasureDb(const std::vector<float>& samples, int sampleRate) {
    if (samples.empty()) return kSilenceDb;
    const std::vector<double> w = Weighted(samples, sampleRate);
    // A fiftieth of a second: 882 samples at 44100 Hz. The last block may be shorter and is
    // divided by its own length.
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
    const double gate = loudest * 0.01; // -20 dB
    double sum = 0.0;
    size_t kept = 0;
    for (double p : powers)
        if (p >= gate) {
            sum += p;
            ++kept;
        }
    // The loudest block passes its own gate, so kept is at least 1.
    return ToDb(sum / static_cast<double>(kept));
}

double Loudness::PeakDb(const std::vector<float>& samples) {
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak > 0.f ? 20.0 * std::log10(peak) : kSilenceDb;
}

std::vector<float> Loudness::LimiterGain(const std::vector<float>& samples, int sampleRate, double ceiling, bool loop) {
    const size_t n = samples.size();
    const size_t radius = std::max<size_t>(1, static_cast<size_t>(sampleRate * 0.005));
    std::vector<float> gain(n, 1.f);
    if (n == 0) return gain;
    // Gain each sample needs on its own, on a line extended by the radius twice
    // over on both sides (wrapped for a loop, a gain of 1 for a one-shot).
    const size_t pad = 2 * radius;
    auto need = [&](long i) -> double {
        if (i < 0 || i >= static_cast<long>(n)) {
            if (!loop) return 1.0;
            // In C++ the remainder of a negative number is not positive, so n is added once more:
            // with n = 100, -3 becomes 97.
            i = ((i % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n);
        }
        const double a = std::fabs(samples[static_cast<size_t>(i)]);
        return a > ceiling ? ceiling / a : 1.0;
    };
    const size_t m = n + 2 * pad;
    std::vector<double> req(m);
    for (size_t i = 0; i < m; ++i) req[i] = need(static_cast<long>(i) - static_cast<long>(pad));
    // Minimum over +-radius (monotonic queue), then its mean over +-radius: the
    // mean of minima that all include a peak is no larger than that peak's need.
    std::vector<double> lo(m, 1.0);
    std::deque<size_t> q;
    for (size_t i = 0; i < m; ++i) {
        while (!q.empty() && req[q.back()] >= req[i]) q.pop_back();
        q.push_back(i);
        // Keeps the window at 2 * radius + 1 entries. With radius 2, index 0 leaves when i is 5.
        if (q.front() + 2 * radius < i) q.pop_front();
        if (i >= 2 * radius) lo[i - radius] = req[q.front()];
    }
    std::vector<double> prefix(m + 1, 0.0);
    for (size_t i = 0; i < m; ++i) prefix[i + 1] = prefix[i] + lo[i];
    std::vector<double> smooth(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t c = i + pad;
        smooth[i] = (prefix[c + radius + 1] - prefix[c - radius]) / static_cast<double>(2 * radius + 1);
    }
    // Slow recovery; never above the smoothed need.
    const double rc = 1.0 - std::exp(-1.0 / (0.1 * sampleRate));
    double g = 1.0;
    for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
        for (size_t i = 0; i < n; ++i) {
            // Falls to the smoothed value at once but rises only gradually. In a loop's second
            // pass g carries on from the end of the first, so the gain has no jump at the seam.
            g = std::min(smooth[i], g + (1.0 - g) * rc);
            gain[i] = static_cast<float>(g);
        }
    return gain;
}

LevelReport Loudness::Normalise(std::vector<float>& samples, int sampleRate, double targetDb, double ceilingDb,
                                bool loop) {
    LevelReport r;
    const double loud = MeasureDb(samples, sampleRate);
    const double peak = PeakDb(samples);
    // Silence has no level to scale from, so the samples stay as they are.
    if (loud <= kSilenceDb) {
        r.loudnessDb = loud;
        r.peakDb = peak;
        return r;
    }
    // A little under the ceiling, so float rounding in the limiter cannot reach it.
    const double ceiling = std::pow(10.0, (ceilingDb - 0.05) / 20.0);
    double gain = targetDb - loud;
    std::vector<float> out;
    // The limiter costs a little loudness; a few rounds settle the gain.
    for (int round = 0; round < 4; ++round) {
        // Bounds how far peaks may be pushed into the limiter. Once this cap applies, the target
        // may stay out of reach, so the loop stops after this round.
        if (peak + gain - ceilingDb > kMaxLimitDb) {
            gain = ceilingDb + kMaxLimitDb - peak;
            r.peakLimited = true;
        }
        const float g = static_cast<float>(std::pow(10.0, gain / 20.0));
        // Starts from the original samples each round, so limiting does not pile up.
        out = samples;
        for (float& s : out) s *= g;
        r.limitedDb = 0.0;
        if (peak + gain > ceilingDb) {
            const std::vector<float> lim = LimiterGain(out, sampleRate, ceiling, loop);
            float least = 1.f;
            for (size_t i = 0; i < out.size(); ++i) {
                out[i] *= lim[i];
                least = std::min(least, lim[i]);
            }
            r.limitedDb = -20.0 * std::log10(least);
        }
        const double now = MeasureDb(out, sampleRate);
        if (r.peakLimited || std::fabs(now - targetDb) < 0.05) break;
        // A result 0.4 dB too quiet raises the next gain by 0.4 dB.
        gain += targetDb - now;
    }
    samples = std::move(out);
    r.gainDb = gain;
    r.loudnessDb = MeasureDb(samples, sampleRate);
    r.peakDb = PeakDb(samples);
    return r;
}

} // namespace SoundGen
