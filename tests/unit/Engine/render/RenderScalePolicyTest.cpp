#include "Engine/render/RenderScalePolicy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using Engine::RenderScalePolicy;

namespace {
using Load = std::function<float(float scale)>; // the frame interval (ms) at a world scale

float Feed(RenderScalePolicy& p, int n, float ms) {
    float s = p.Scale();
    for (int i = 0; i < n; ++i) s = p.AddFrame(ms);
    return s;
}
// n frames of a load that answers the scale; returns the share of them drawn at `at`.
float Drive(RenderScalePolicy& p, int n, const Load& load, float at = -1.f) {
    int hits = 0;
    for (int i = 0; i < n; ++i) {
        hits += std::fabs(p.Scale() - at) < 1e-4f;
        p.AddFrame(load(p.Scale()));
    }
    return float(hits) / float(n);
}
// Frames of `ms` until the scale changes (at most `limit`); -1 when it never does.
int FramesUntilChange(RenderScalePolicy& p, float ms, int limit = 100000) {
    const float start = p.Scale();
    for (int i = 1; i <= limit; ++i)
        if (p.AddFrame(ms) != start) return i;
    return -1;
}
// Windows with one late frame each: neither calm nor over.
void Busy(RenderScalePolicy& p, int windows) {
    for (int w = 0; w < windows; ++w) {
        p.AddFrame(25.f);
        Feed(p, 19, 16.7f);
    }
}
// Frames bound by the world's pixels: a fixed part and one that shrinks with the area.
Load FillBound(float fixedMs, float fullMs) {
    return [=](float s) { return fixedMs + fullMs * s * s; };
}
} // namespace

// Defaults: 20 frames a window, 20 ms budget, 0.1 a step, floor 0.5.
TEST(RenderScalePolicy, SteadyLoadsSettleWhereTheFramesFit) {
    struct Case {
        const char* what;
        Load load;
        float scale;    // where it settles
        float minShare; // of the last 2000 frames drawn there
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"every refresh met", [](float) { return 16.7f; }, 1.f, 1.f},
        {"a fast screen", [](float) { return 7.f; }, 1.f, 1.f},
        {"fill-bound: the largest scale that fits (0.7: 19.8 ms; 0.8 is tried now and then)", FillBound(8.f, 24.f),
         0.7f, 0.9f},
        {"too heavy even at the floor: the floor", FillBound(8.f, 60.f), 0.5f, 1.f},
        {"late whatever the scale: full scale, a short trial now and then", [](float) { return 33.4f; }, 1.f, 0.9f},
        {"stalls (a level loading, a hidden tab) are not load", [](float) { return 400.f; }, 1.f, 1.f},
        {"garbage intervals are ignored", [=](float) { return nan; }, 1.f, 1.f},
        {"negative intervals are ignored", [](float) { return -5.f; }, 1.f, 1.f},
    };
    for (const Case& c : cases) {
        RenderScalePolicy p;
        Drive(p, 2000, c.load);
        EXPECT_GE(Drive(p, 2000, c.load, c.scale), c.minShare) << c.what << " (now at " << p.Scale() << ")";
    }
}

TEST(RenderScalePolicy, StepsDownOnceAWindowMissesTooManyAndOnlyThen) {
    RenderScalePolicy p;
    // One late frame in each window is tolerated.
    Busy(p, 50);
    EXPECT_FLOAT_EQ(p.Scale(), 1.f);
    // Three late frames in a window: one step (not two: most frames were on time).
    Feed(p, 3, 34.f);
    EXPECT_NEAR(Feed(p, 17, 16.7f), 0.9f, 1e-4f);
    // Most frames late: two steps at once.
    RenderScalePolicy q;
    EXPECT_NEAR(Feed(q, 20, 40.f), 0.8f, 1e-4f);
    // A window split between two decisions counts from the decision on.
    RenderScalePolicy r;
    Feed(r, 19, 16.7f);
    Feed(r, 2, 34.f); // the 20th frame closes the first window: one late frame, kept
    EXPECT_FLOAT_EQ(r.Scale(), 1.f);
    EXPECT_NEAR(Feed(r, 19, 16.7f), 1.f, 1e-4f); // the second window has one late frame
}

TEST(RenderScalePolicy, AStepDownThatDoesNotShortenTheFramesIsTakenBackForAWhile) {
    RenderScalePolicy p;
    EXPECT_NEAR(Feed(p, 20, 33.4f), 0.8f, 1e-4f);
    EXPECT_NEAR(Feed(p, 60, 33.4f), 1.f, 1e-4f) << "three windows showed no gain";
    // Sixty windows without another try, then one.
    EXPECT_EQ(FramesUntilChange(p, 33.4f), 60 * 20);
    // A few long frames (a level loading) in the window that stepped down do not make
    // the same frames after it look like a gain.
    RenderScalePolicy l;
    Feed(l, 16, 33.4f);
    EXPECT_NEAR(Feed(l, 4, 200.f), 0.8f, 1e-4f);
    EXPECT_NEAR(Feed(l, 60, 33.4f), 1.f, 1e-4f);
    // A step that shortens the frames enough (by a tenth) is kept, even while still late.
    RenderScalePolicy q;
    Feed(q, 20, 33.4f);
    ASSERT_NEAR(q.Scale(), 0.8f, 1e-4f);
    EXPECT_NEAR(Feed(q, 60, 29.f), 0.6f, 1e-4f) << "kept, and the next step taken";
}

TEST(RenderScalePolicy, ClimbsBackAfterCalmWindowsAndWaitsLongerWhereItFailedSoon) {
    RenderScalePolicy p;
    Drive(p, 400, FillBound(8.f, 60.f));
    ASSERT_NEAR(p.Scale(), 0.5f, 1e-4f);
    // Four calm windows (80 frames) a step on the way up.
    EXPECT_EQ(FramesUntilChange(p, 16.7f), 80);
    EXPECT_NEAR(p.Scale(), 0.6f, 1e-4f);
    // 0.6 fails at once: back to 0.5, and each next try at 0.6 waits twice as long.
    Feed(p, 20, 25.f);
    ASSERT_NEAR(p.Scale(), 0.5f, 1e-4f);
    EXPECT_EQ(FramesUntilChange(p, 16.7f), 160);
    Feed(p, 20, 25.f);
    EXPECT_EQ(FramesUntilChange(p, 16.7f), 320);
    ASSERT_NEAR(p.Scale(), 0.6f, 1e-4f);
    // A busy spell at 0.6 (a late frame a window) neither climbs nor drops; a failure
    // long after the step up does not make the next try wait longer.
    Busy(p, 6);
    ASSERT_NEAR(p.Scale(), 0.6f, 1e-4f);
    Feed(p, 20, 25.f);
    ASSERT_NEAR(p.Scale(), 0.5f, 1e-4f);
    EXPECT_EQ(FramesUntilChange(p, 16.7f), 320) << "the wait earned by the soon failures stays";
    // Other scales keep their own wait.
    EXPECT_EQ(FramesUntilChange(p, 16.7f), 80);
    EXPECT_NEAR(p.Scale(), 0.7f, 1e-4f);
}

TEST(RenderScalePolicy, KeepsToItsFloorAndResetReturnsToFullScale) {
    RenderScalePolicy::Settings s;
    s.floor = 0.75f;
    RenderScalePolicy p(s);
    Drive(p, 1000, FillBound(8.f, 60.f));
    EXPECT_NEAR(p.Scale(), 0.8f, 1e-4f) << "0.7 would be under the floor";
    p.Reset();
    EXPECT_FLOAT_EQ(p.Scale(), 1.f);
    EXPECT_EQ(p.Steps(), 0);
}
