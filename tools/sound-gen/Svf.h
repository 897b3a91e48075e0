#pragma once
// Svf: a state-variable filter in the trapezoidal (zero-delay) form, which
// stays stable while its cutoff moves every few samples, as the envelopes and
// sweeps of the recipes need. Owns its two state values.
#include <algorithm>
#include <cmath>

#include "tools/sound-gen/Recipe.h"

namespace SoundGen {

class Svf {
public:
    void Set(FilterType type, double cutoff, double q, double sampleRate) {
        m_type = type;
        cutoff = std::clamp(cutoff, 10.0, sampleRate * 0.45);
        const double g = std::tan(3.14159265358979323846 * cutoff / sampleRate);
        const double k = 1.0 / q;
        m_a1 = 1.0 / (1.0 + g * (g + k));
        m_a2 = g * m_a1;
        m_a3 = g * m_a2;
        m_k = k;
    }
    double Process(double x) {
        if (m_type == FilterType::None) return x;
        const double v3 = x - m_ic2;
        const double v1 = m_a1 * m_ic1 + m_a2 * v3;
        const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
        m_ic1 = 2.0 * v1 - m_ic1;
        m_ic2 = 2.0 * v2 - m_ic2;
        switch (m_type) {
        case FilterType::LowPass: return v2;
        case FilterType::BandPass: return v1;
        case FilterType::HighPass: return x - m_k * v1 - v2;
        default: return x;
        }
    }

private:
    FilterType m_type = FilterType::None;
    double m_a1 = 0, m_a2 = 0, m_a3 = 0, m_k = 1;
    double m_ic1 = 0, m_ic2 = 0;
};

} // namespace SoundGen
