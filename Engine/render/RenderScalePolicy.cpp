/*
 * Turns frame intervals into a drawing scale by counting steps below full size. AddFrame collects
 * a window of intervals, and Decide then works through it in a fixed order: a running trial of the
 * last step down, then a possible step down, then a possible step up. A return in one stage keeps
 * the later ones from acting on the same window.
 */
#include "Engine/render/RenderScalePolicy.h"

#include <algorithm>
#include <cmath>

namespace Engine {

RenderScalePolicy::RenderScalePolicy() : RenderScalePolicy(Settings{}) {}

RenderScalePolicy::RenderScalePolicy(const Settings& settings) : m_s(settings) {
    m_s.step = std::max(m_s.step, 0.01f);
    m_s.floor = std::clamp(m_s.floor, m_s.step, 1.f);
    m_s.window = std::max(m_s.window, 1);
    // The small addition guards against rounding: a floor of 0.5 with a step of 0.1 must give 5
    // steps, not 4.
    m_maxSteps = static_cast<int>(std::floor((1.f - m_s.floor) / m_s.step + 1e-4f));
    Reset();
}

void RenderScalePolicy::Reset() {
    m_steps = 0;
    m_frames = m_over = m_calm = 0;
    m_windowsSinceUp = -1;
    m_upWait.assign(static_cast<size_t>(m_maxSteps) + 1, m_s.calmWindows);
    m_trialFrom = -1;
    m_trialWindows = m_blocked = 0;
    m_trialMs = m_medianBefore = 0.0;
    m_window.clear();
}

float RenderScalePolicy::Scale() const { return 1.f - m_s.step * float(m_steps); }

float RenderScalePolicy::AddFrame(float intervalMs) {
    // Negated so that NaN is dropped too.
    if (!(intervalMs >= 0.f) || intervalMs > m_s.stallMs) return Scale();
    ++m_frames;
    m_window.push_back(intervalMs);
    if (intervalMs > m_s.budgetMs) ++m_over;
    if (m_frames >= m_s.window) Decide();
    return Scale();
}

void RenderScalePolicy::Decide() {
    const int over = m_over;
    // The median: a few long frames (a level loading) do not make a window look slow.
    std::nth_element(m_window.begin(), m_window.begin() + m_window.size() / 2, m_window.end());
    const double median = m_window[m_window.size() / 2];
    m_window.clear();
    m_frames = m_over = 0;
    if (m_windowsSinceUp >= 0) ++m_windowsSinceUp;
    if (m_blocked > 0) --m_blocked;
    if (m_trialFrom >= 0) {
        // Judge the last step down on its first windows, before stepping further.
        m_trialMs += median;
        // One window within the limit ends the trial early, as a success.
        if (++m_trialWindows < m_s.judgeWindows && over > m_s.maxOver) return;
        // With a median of 40 before the step and minGain 0.1, the trial's average must be at most
        // 36.
        const bool helped = over <= m_s.maxOver || m_trialMs / m_trialWindows <= m_medianBefore * (1.0 - m_s.minGain);
        const int from = m_trialFrom;
        m_trialFrom = -1;
        if (!helped) {
            m_steps = from;
            m_blocked = m_s.noGainWindows;
            m_calm = 0;
            return;
        }
    }
    if (over > m_s.maxOver) {
        m_calm = 0;
        if (m_steps >= m_maxSteps || m_blocked > 0) return;
        // The scale just stepped up to could not hold: try it again later than last time.
        if (m_windowsSinceUp >= 0 && m_windowsSinceUp <= m_s.failSoonWindows) {
            // Indexed by the step count that failed, the entry the step-up test below reads as
            // m_steps - 1. With the default settings the wait goes 4, 8, 16 and so on up to 64.
            int& wait = m_upWait[static_cast<size_t>(m_steps)];
            wait = std::min(wait * 2, m_s.maxCalmWindows);
        }
        m_trialFrom = m_steps;
        m_trialWindows = 0;
        m_trialMs = 0.0;
        m_medianBefore = median;
        // In a window of 20, 10 late frames take two steps and 9 take one.
        m_steps = std::min(m_maxSteps, m_steps + (over * 2 >= m_s.window ? 2 : 1));
        m_windowsSinceUp = -1;
        return;
    }
    if (over > 0 || m_steps == 0) {
        m_calm = 0;
        return;
    }
    if (++m_calm < m_upWait[static_cast<size_t>(m_steps - 1)]) return;
    m_calm = 0;
    --m_steps;
    m_windowsSinceUp = 0;
}

} // namespace Engine
