#include "Engine/render/RenderScalePolicy.h"

#include <gtest/gtest.h>

using Engine::RenderScalePolicy;

namespace {
// Feeds n frames of one interval; returns the scale after them.
float Feed(RenderScalePolicy& p, int n, float ms) {
    float s = p.Scale();
    for (int i = 0; i < n; ++i) s = p.AddFrame(ms);
    return s;
}
// Frames of `ms` until the scale changes (at most `limit`); -1 when it never does.
int FramesUntilChange(RenderScalePolicy& p, float ms, int limit = 100000) {
    const float start = p.Scale();
    for (int i = 1; i <= limit; ++i)
        if (p.AddFrame(ms) != start) return i;
    return -1;
}
} // namespace

TEST(RenderScalePolicy, SteadyLoadsSettleWhereTheFramesFit) {
    struct Case {
        const char* what;
        float ms;
        int frames;
        float scale;
    };
    // Defaults: 20 frames a window, 20 ms budget, 0.1 a step, floor 0.5.
    const Case cases[] = {
        {"every refresh met", 16.7f, 2000, 1.f},
        {"a fast screen", 7.f, 2000, 1.f},
        {"every frame a refresh late: two steps a window down to the floor", 33.4f, 60, 0.5f},
        {"long past the floor stays there", 50.f, 5000, 0.5f},
        {"stalls (a level loading, a hidden tab) are not load", 400.f, 2000, 1.f},
        {"garbage intervals are ignored", -5.f, 2000, 1.f},
    };
    for (const Case& c : cases) {
        RenderScalePolicy p;
        EXPECT_NEAR(Feed(p, c.frames, c.ms), c.scale, 1e-4f) << c.what;
    }
}

TEST(RenderScalePolicy, StepsDownOnceAWindowMissesTooManyAndOnlyThen) {
    RenderScalePolicy p;
    // One late frame in each window is tolerated.
    for (int w = 0; w < 50; ++w) {
        p.AddFrame(34.f);
        Feed(p, 19, 16.7f);
    }
    EXPECT_FLOAT_EQ(p.Scale(), 1.f);
    // Three late frames in a window: one step (not two: most frames were on time).
    Feed(p, 3, 34.f);
    EXPECT_NEAR(Feed(p, 17, 16.7f), 0.9f, 1e-4f);
    // A window split between two decisions counts from the decision on.
    RenderScalePolicy q;
    Feed(q, 19, 16.7f);
    Feed(q, 2, 34.f);  // the 20th frame closes the first window: one late frame, kept
    EXPECT_FLOAT_EQ(q.Scale(), 1.f);
    EXPECT_NEAR(Feed(q, 19, 16.7f), 1.f, 1e-4f);  // the second window has one late frame
}

namespace {
// Windows with one late frame each: neither calm nor over.
void Busy(RenderScalePolicy& p, int windows) {
    for (int w = 0; w < windows; ++w) {
        p.AddFrame(25.f);
        Feed(p, 19, 16.7f);
    }
}
} // namespace

TEST(RenderScalePolicy, ClimbsBackAfterCalmWindowsAndWaitsLongerWhereItFailedSoon) {
    RenderScalePolicy p;
    Feed(p, 60, 40.f);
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
    s.step = 0.1f;
    RenderScalePolicy p(s);
    EXPECT_NEAR(Feed(p, 1000, 60.f), 0.8f, 1e-4f);  // 0.7 would be under the floor
    p.Reset();
    EXPECT_FLOAT_EQ(p.Scale(), 1.f);
    EXPECT_EQ(p.Steps(), 0);
}
