/*
 * Builds sequences of float tweens, steps them by hand and checks values and callbacks at chosen
 * moments. Each test has its own TweenManager, so no tween carries over from one test to the next.
 * A tween handed to a sequence gives up its own clock: the sequence sets its time and decides when
 * it dies.
 */
#include "Engine/anim/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tween;
using Engine::TweenManager;

namespace {

// Rounds to a whole number of steps, so 0.5 s at 0.05 is exactly 10 updates even if the division
// falls slightly short.
void Advance(TweenManager& tm, float seconds, float step = 0.05f) {
    int n = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < n; ++i) tm.Update(step, step);
}

// The tween holds v by reference, so v must live as long as the tween is updated.
Tween Linear(TweenManager& tm, float& v, float end, float duration) {
    return tm.To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
}

} // namespace

TEST(Sequence, AppendJoinInsertIntervalAndCallbacksLandOnTheirTimes) {
    TweenManager tm;
    float x = 0.f, y = 0.f, z = 0.f;
    std::string log;
    Sequence s = tm.CreateSequence();
    s.Append(Linear(tm, x, 1.f, 1.f))   // 0..1
        .Join(Linear(tm, y, 2.f, 0.5f)) // 0..0.5
        .AppendInterval(0.5f)           // 1..1.5
        .AppendCallback([&] { log += "c1.5 "; })
        .Append(Linear(tm, x, 3.f, 1.f)) // 1.5..2.5, from where the first left x
        .Insert(0.25f, Linear(tm, z, 1.f, 0.5f))
        .InsertCallback(2.f, [&] { log += "c2 "; });
    s.OnComplete([&] { log += "done"; });
    // The latest end counts: the second x tween runs from 1.5 to 2.5, while the inserted z ends at
    // 0.75.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    Advance(tm, 0.5f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(y, 2.f);
    // z began at 0.25, so at 0.5 it is 0.25 / 0.5 = half done.
    EXPECT_NEAR(z, 0.5f, 1e-4f);
    Advance(tm, 1.0f); // t = 1.5
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_EQ(log, "c1.5 ");
    Advance(tm, 0.5f); // t = 2
    // Halfway from the 1 that x had when this tween began: 1 + (3 - 1) x 0.5 = 2.
    EXPECT_NEAR(x, 2.f, 1e-3f);
    EXPECT_EQ(log, "c1.5 c2 ");
    // Goes a little past the remaining 0.5 s so that rounding cannot leave the end unreached.
    Advance(tm, 0.6f);
    EXPECT_FLOAT_EQ(x, 3.f);
    EXPECT_EQ(log, "c1.5 c2 done");
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(tm.ActiveCount(), 0u);
}

TEST(Sequence, NestedTweensAreDrivenOnlyByTheSequence) {
    TweenManager tm;
    float x = 0.f;
    Tween inner = Linear(tm, x, 1.f, 1.f);
    Sequence s = tm.CreateSequence();
    s.AppendInterval(1.f).Append(inner);
    EXPECT_TRUE(inner.IsNested());
    Advance(tm, 1.f);
    EXPECT_FLOAT_EQ(x, 0.f); // not ticked on its own during the interval
    inner.Kill();            // ignored: it belongs to the sequence
    Advance(tm, 0.5f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    // A tween already in a sequence cannot join another.
    Sequence other = tm.CreateSequence();
    other.Append(inner);
    // A refused append adds no length either.
    EXPECT_EQ(other.Duration(), 0.f);
    s.Kill();
    // Killing the sequence ends its nested tweens too.
    EXPECT_FALSE(inner.IsValid());
}

TEST(Sequence, RestartLoopsRewindAndRefireCallbacks) {
    TweenManager tm;
    float x = 0.f;
    int calls = 0, done = 0;
    Sequence s = tm.CreateSequence();
    s.AppendCallback([&] { ++calls; }).Append(Linear(tm, x, 1.f, 1.f));
    s.SetLoops(2, LoopType::Restart).OnComplete([&] { ++done; });
    Advance(tm, 0.5f);
    EXPECT_EQ(calls, 1);
    Advance(tm, 0.75f); // t = 1.25: second pass
    // The second pass starts x from 0 again, and the callback at time 0 fires once more.
    EXPECT_NEAR(x, 0.25f, 1e-3f);
    EXPECT_EQ(calls, 2);
    Advance(tm, 1.f);
    EXPECT_FLOAT_EQ(x, 1.f);
    // Completion is reported once after both passes, not once per pass.
    EXPECT_EQ(done, 1);
}

TEST(Sequence, YoyoPlaysBackwardsAndKillCompletesEverything) {
    TweenManager tm;
    float x = 0.f, y = 0.f;
    Sequence s = tm.CreateSequence();
    s.Append(Linear(tm, x, 1.f, 1.f)).Append(Linear(tm, y, 1.f, 1.f));
    s.SetLoops(-1, LoopType::Yoyo);
    // One pass lasts 2 s, so 2.5 s is position 1.5 on the way back: x is still at its end and y is
    // half undone.
    Advance(tm, 2.5f); // back through the second half
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_NEAR(y, 0.5f, 1e-3f);
    Advance(tm, 1.f); // back into the first
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(y, 0.f);

    int done = 0;
    s.OnComplete([&] { ++done; });
    // An endless yoyo has no last pass, so completing it puts both values at their forward ends,
    // although it was running backwards.
    s.Kill(true);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(s.IsValid());
}

TEST(Sequence, ACallbackKillingItsOwnSequenceIsSafe) {
    TweenManager tm;
    float x = 0.f;
    Sequence s = tm.CreateSequence();
    // The kill arrives while the manager is updating this very sequence; the tween after the
    // callback must not start.
    s.AppendCallback([&] { s.Kill(); }).Append(Linear(tm, x, 1.f, 1.f));
    Advance(tm, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(tm.ActiveCount(), 0u);
}
