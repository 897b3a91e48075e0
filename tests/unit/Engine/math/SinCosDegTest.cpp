// SinCosDeg against double-precision sin and cos: the quarter-turn reduction
// must hold at the quadrant edges, for negative angles and for angles that have
// grown over a long battle.
#include "Engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(SinCosDeg, WithinAFewUlpOfTheExactValuesEverywhereBeingsGo) {
    const struct {
        float from, to, step;
    } ranges[] = {
        {-720.f, 720.f, 0.37f},     // several turns both ways
        {-0.001f, 0.001f, 0.0001f}, // around zero
        {44.99f, 45.01f, 0.001f},   // where two quarters meet
        {89.99f, 90.01f, 0.001f},     {-180.01f, -179.99f, 0.001f},
        {100000.f, 101000.f, 7.3f}, // an angle that kept growing
        {-101000.f, -100000.f, 7.3f},
    };
    double worst = 0.0;
    for (const auto& r : ranges) {
        for (float d = r.from; d <= r.to; d += r.step) {
            float s = 0.f, c = 0.f;
            Engine::Mathf::SinCosDeg(d, s, c);
            const double rad = static_cast<double>(d) * std::numbers::pi / 180.0;
            worst = std::max({worst, std::fabs(s - std::sin(rad)), std::fabs(c - std::cos(rad))});
        }
    }
    EXPECT_LT(worst, 2.5e-7);
    // Exact quarters come out exact.
    const float quarters[][3] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {-90, -1, 0}, {360, 0, 1}};
    for (const auto& q : quarters) {
        float s = 9.f, c = 9.f;
        Engine::Mathf::SinCosDeg(q[0], s, c);
        EXPECT_EQ(s, q[1]) << q[0];
        EXPECT_EQ(c, q[2]) << q[0];
    }
}
