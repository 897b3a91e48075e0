#pragma once
// RenderScalePolicy: picks the scale the world cameras draw at from the intervals
// between shown frames. It steps down while too many frames of a window miss the
// budget (two steps when most do), and back up after a run of calm windows; a step up
// that fails again soon makes the next try at that scale wait twice as long, so the
// scale does not swing between two steps. A step down that does not cut the late
// frame interval (what limits the frame is not the world's pixels) is taken back, and none is
// tried again for a while: the world is never blurred for nothing. Plain values, no
// clock: fed by the caller.
#include <vector>

namespace Engine {

class RenderScalePolicy {
public:
    struct Settings {
        float budgetMs = 20.f; // a frame shown later than this missed its refresh
        float stallMs = 250.f; // longer gaps (a level loading, a hidden tab) say nothing about drawing
        float floor = 0.5f;    // lowest scale
        float step = 0.1f;
        int window = 20;     // frames per decision
        int maxOver = 1;     // frames over budget a window may have and stay
        int calmWindows = 4; // windows with no frame over budget before a step up
        int maxCalmWindows = 64;
        int failSoonWindows = 3; // a step down this soon after a step up counts it failed
        int judgeWindows = 3;    // windows after a step down that show whether it helped
        float minGain = 0.1f;    // the share of the median frame interval a step down must cut
        int noGainWindows = 60;  // windows without a step down after one that did not help
    };

    RenderScalePolicy();
    explicit RenderScalePolicy(const Settings& settings);

    // One shown frame's interval (ms); returns the scale for the next frames.
    float AddFrame(float intervalMs);
    float Scale() const;
    int Steps() const { return m_steps; }
    // Back to full scale, forgetting what failed.
    void Reset();

private:
    void Decide();

    Settings m_s;
    int m_maxSteps = 0;
    int m_steps = 0; // steps below 1
    int m_frames = 0, m_over = 0;
    int m_calm = 0;
    int m_windowsSinceUp = -1; // -1: the current scale was not reached by a step up
    std::vector<int> m_upWait; // per step count: calm windows needed to step up to it
    // The last step down, on trial: the steps before it and the late frames then.
    int m_trialFrom = -1, m_trialWindows = 0;
    double m_trialMs = 0.0, m_medianBefore = 0.0;
    std::vector<float> m_window; // the intervals of the current window
    int m_blocked = 0;           // windows left without steps down
};

} // namespace Engine
