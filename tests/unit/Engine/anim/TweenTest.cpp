#include "Engine/anim/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::TweenManager;

namespace {

// Steps the manager in equal game-time steps.
void Advance(TweenManager& tm, float seconds, float step = 0.1f) {
    for (float t = 0.f; t < seconds - 1e-4f; t += step) tm.Update(step, step);
}

Tween Linear(TweenManager& tm, float& v, float end, float duration) {
    return tm.To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
}

} // namespace

TEST(Tween, InterpolatesFromTheValueAtStartAndCompletesOnce) {
    TweenManager tm;
    float v = 2.f;
    int completed = 0;
    Tween t = Linear(tm, v, 4.f, 1.f).SetDelay(0.5f).OnComplete([&] { ++completed; });
    v = 10.f; // changed before the tween starts: the start value is read at start
    Advance(tm, 0.5f);
    EXPECT_FLOAT_EQ(v, 10.f);
    Advance(tm, 0.5f);
    EXPECT_NEAR(v, 7.f, 1e-4f);
    Advance(tm, 0.6f);
    EXPECT_FLOAT_EQ(v, 4.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsValid());
    EXPECT_EQ(tm.ActiveCount(), 0u);
    t.Pause(); // stale handle: nothing happens
    t.Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST(Tween, DefaultEaseIsOutQuad) {
    TweenManager tm;
    float v = 0.f;
    tm.To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1.f);
    Advance(tm, 0.5f);
    EXPECT_NEAR(v, 0.75f, 1e-4f);
}

TEST(Tween, LoopsRestartAndYoyo) {
    TweenManager tm;
    float r = 0.f, y = 0.f;
    int rDone = 0, yDone = 0;
    Linear(tm, r, 1.f, 1.f).SetLoops(3, LoopType::Restart).OnComplete([&] { ++rDone; });
    Linear(tm, y, 1.f, 1.f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yDone; });
    Advance(tm, 1.5f);
    EXPECT_NEAR(r, 0.5f, 1e-4f); // second pass, from 0 again
    EXPECT_NEAR(y, 0.5f, 1e-4f); // on the way back
    Advance(tm, 0.3f);
    EXPECT_NEAR(r, 0.8f, 1e-4f);
    EXPECT_NEAR(y, 0.2f, 1e-4f);
    Advance(tm, 0.2f); // yoyo of 2 loops ends where it began
    EXPECT_FLOAT_EQ(y, 0.f);
    EXPECT_EQ(yDone, 1);
    EXPECT_EQ(rDone, 0);
    Advance(tm, 1.0f);
    EXPECT_FLOAT_EQ(r, 1.f);
    EXPECT_EQ(rDone, 1);

    // Forever: never completes, keeps bouncing.
    float f = 0.f;
    Tween forever = Linear(tm, f, 1.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    Advance(tm, 10.5f);
    EXPECT_NEAR(f, 0.5f, 1e-3f);
    EXPECT_TRUE(forever.IsValid());
    EXPECT_EQ(forever.FullDuration(), -1.f);
}

TEST(Tween, KillWithAndWithoutCompletion) {
    TweenManager tm;
    float a = 0.f, b = 0.f;
    int aDone = 0, bDone = 0;
    Tween ta = Linear(tm, a, 1.f, 1.f).OnComplete([&] { ++aDone; });
    Tween tb = Linear(tm, b, 1.f, 1.f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++bDone; });
    Advance(tm, 0.3f);
    ta.Kill();
    tb.Kill(true);
    EXPECT_NEAR(a, 0.3f, 1e-4f); // left where it was
    EXPECT_EQ(aDone, 0);
    EXPECT_FLOAT_EQ(b, 1.f); // odd yoyo count ends at the end value
    EXPECT_EQ(bDone, 1);
    EXPECT_FALSE(ta.IsValid());
    EXPECT_FALSE(tb.IsValid());
    Advance(tm, 1.f);
    EXPECT_NEAR(a, 0.3f, 1e-4f);
    EXPECT_EQ(bDone, 1);
}

TEST(Tween, PauseResumeAndUnscaledTime) {
    TweenManager tm;
    float g = 0.f, u = 0.f;
    Tween tg = Linear(tm, g, 1.f, 1.f);
    Linear(tm, u, 1.f, 1.f).SetUnscaled();
    tm.Update(0.2f, 0.2f);
    tg.Pause();
    EXPECT_FALSE(tg.IsPlaying());
    for (int i = 0; i < 3; ++i) tm.Update(0.f, 0.1f); // game paused (time scale 0), real time runs
    EXPECT_NEAR(g, 0.2f, 1e-4f);
    EXPECT_NEAR(u, 0.5f, 1e-4f);
    tg.Play();
    tm.Update(0.3f, 0.3f);
    EXPECT_NEAR(g, 0.5f, 1e-4f);
    EXPECT_NEAR(u, 0.8f, 1e-4f);
}

TEST(Tween, ALinkedTweenStopsWithoutTouchingItsDeadTarget) {
    TweenManager tm;
    auto target = std::make_unique<float>(0.f);
    bool alive = true;
    int completed = 0;
    float* raw = target.get();
    Tween t = tm.To([raw] { return *raw; }, [raw](float x) { *raw = x; }, 1.f, 1.f)
                  .SetLink(7, [&alive] { return alive; })
                  .OnComplete([&] { ++completed; });
    tm.Update(0.5f, 0.5f);
    EXPECT_GT(*raw, 0.f);
    target.reset(); // the object dies; ASan reports any later write through raw
    alive = false;
    tm.Update(0.5f, 0.5f);
    tm.Update(0.5f, 0.5f);
    EXPECT_FALSE(t.IsValid());
    EXPECT_EQ(completed, 0);
}

TEST(Tween, TargetGroupsAndCallbacksThatKillOrCreateTweens) {
    TweenManager tm;
    float a = 0.f, b = 0.f, c = 0.f;
    Tween ta = Linear(tm, a, 1.f, 1.f).SetLink(1, nullptr);
    Tween tb = Linear(tm, b, 1.f, 1.f).SetLink(1, nullptr);
    tm.PauseTarget(1);
    tm.Update(0.5f, 0.5f);
    EXPECT_EQ(a + b, 0.f);
    tm.PlayTarget(1);
    tm.Update(0.5f, 0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);

    // A completion that kills a later tween and starts a new one: the killed one
    // stops at once (it does not step this frame), the new one starts next frame.
    Tween tc, victim;
    float d = 0.f;
    Linear(tm, c, 1.f, 0.1f).OnComplete([&] {
        victim.Kill();
        tc = Linear(tm, c, 5.f, 1.f);
    });
    victim = Linear(tm, d, 1.f, 1.f);
    tm.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_FALSE(victim.IsValid());
    EXPECT_EQ(d, 0.f);
    tm.Update(0.5f, 0.5f);
    EXPECT_NEAR(c, 3.f, 1e-4f);

    tm.KillTarget(1, true);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FALSE(ta.IsValid());
    EXPECT_FALSE(tb.IsValid());
    tm.KillAll();
    EXPECT_EQ(tm.ActiveCount(), 0u);
    EXPECT_FALSE(tc.IsValid());
}
