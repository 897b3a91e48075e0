/*
 * Compares the ease curves with known values at both ends, at the midpoint and outside the range,
 * then turns eases into names and back.
 */
#include "Engine/anim/Ease.h"

#include <gtest/gtest.h>

using Engine::Ease;

TEST(Ease, EndsAndMidpoints) {
    struct Case {
        Ease ease;
        float mid;
    };
    // Midpoints from the curves' closed forms.
    const Case cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::OutQuad, 0.75f},
        {Ease::InOutSine, 0.5f},
        {Ease::OutExpo, 1.f - 1.f / 32.f},
        {Ease::OutBack, 1.f + 0.25f * (-2.70158f * 0.5f + 1.70158f)}, // u=-0.5: u^2((s+1)u+s)+1
        {Ease::InOutBack, 0.5f},
        {Ease::InQuad, 0.25f},
    };
    // OutExpo's midpoint is 1 - 1/32 = 0.96875, and OutBack is already past its end there, at
    // about 1.0877.
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::EaseName(c.ease));
        EXPECT_FLOAT_EQ(Engine::EaseValue(c.ease, 0.f), 0.f);
        EXPECT_NEAR(Engine::EaseValue(c.ease, 0.5f), c.mid, 1e-5f);
        EXPECT_FLOAT_EQ(Engine::EaseValue(c.ease, 1.f), 1.f);
        EXPECT_FLOAT_EQ(Engine::EaseValue(c.ease, -3.f), 0.f); // clamped outside [0, 1]
        EXPECT_FLOAT_EQ(Engine::EaseValue(c.ease, 7.f), 1.f);
    }
    EXPECT_EQ(Engine::kDefaultEase, Ease::OutQuad);
    // The back curves overshoot: past 1 near the end (Out) or below 0 near the start (InOut).
    EXPECT_GT(Engine::EaseValue(Ease::OutBack, 0.8f), 1.f);
    EXPECT_LT(Engine::EaseValue(Ease::InOutBack, 0.1f), 0.f);
    EXPECT_GT(Engine::EaseValue(Ease::InOutBack, 0.9f), 1.f);
}

TEST(Ease, NamesParseBack) {
    // Walks the enum by number, so the values must have no gaps, and an ease added after InOutBack
    // is not covered until this bound moves.
    for (int i = 0; i <= int(Ease::InOutBack); ++i) {
        Ease back;
        ASSERT_TRUE(Engine::ParseEase(Engine::EaseName(Ease(i)), back));
        EXPECT_EQ(back, Ease(i));
    }
    Ease e;
    // Case matters: the all-lowercase spelling must be refused.
    EXPECT_FALSE(Engine::ParseEase("outexpo", e));
}
