#include "Framework/timer/TimerService.h"

#include <gtest/gtest.h>

using namespace Framework;

namespace {
constexpr float kFrame = 1.f / 60.f;
void Frames(TimerService& t, int n, float scale = 1.f) {
    for (int i = 0; i < n; ++i) t.Update(kFrame * scale, kFrame);
}
} // namespace

TEST(TimerService, OneShotFiresOnceAtItsTime) {
    TimerService t;
    int fired = 0;
    int id = t.AddTimer([&] { ++fired; }, 1.f);
    EXPECT_GT(id, 0);
    Frames(t, 59);
    EXPECT_EQ(fired, 0);
    Frames(t, 1); // 60 x 1/60 sums to just under 1.0 in float: still due
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t.HasTimer(id));
    Frames(t, 120);
    EXPECT_EQ(fired, 1);
}

TEST(TimerService, RepeatingTimerRemovedInItsOwnCallbackNeverFiresAgain) {
    TimerService t;
    int fired = 0;
    int id = 0;
    id = t.AddTimer(
        [&] {
            ++fired;
            t.RemoveTimer(id);
        },
        0.1f, true);
    t.Update(1.f, 1.f); // ten periods behind: the first callback removes it, no catch-up
    EXPECT_EQ(fired, 1);
    t.Update(1.f, 1.f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.Count(), 0u);
}

TEST(TimerService, RepeatingCatchesUpAndGameTimeFollowsTheScale) {
    TimerService t;
    int game = 0, real = 0;
    t.AddTimer([&] { ++game; }, 0.5f, true);
    t.AddTimer([&] { ++real; }, 0.5f, true, true);
    Frames(t, 60, 0.f); // time scale 0: game time stands still
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 2);
    Frames(t, 60, 2.f); // double speed: 2 game seconds in 1 real second
    EXPECT_EQ(game, 4);
    EXPECT_EQ(real, 4);
    t.Update(1.5f, 0.f); // one long frame: three periods, three ticks
    EXPECT_EQ(game, 7);

    // A time scale of 1e30: past float precision left + period == left, and even a
    // precise count would be 1e28 ticks. One update does bounded work, then goes on.
    t.Update(1e30f / 60.f, 0.f);
    EXPECT_EQ(game, 7 + TimerService::kMaxFiresPerUpdate);
    t.Update(0.5f, 0.f);
    EXPECT_EQ(game, 8 + TimerService::kMaxFiresPerUpdate) << "the timer keeps its period afterwards";
}

TEST(TimerService, StopResumeOwnerAndTimersAddedDuringUpdate) {
    TimerService t;
    int a = 0, added = 0;
    int owner = 0;
    int id = t.AddTimer([&] { ++a; }, 1.f, false, false, &owner);
    t.Update(0.5f, 0.5f);
    t.StopTimer(id);
    t.Update(5.f, 5.f);
    EXPECT_EQ(a, 0);
    EXPECT_NEAR(t.GetLeftTime(id), 0.5f, 1e-6);
    t.ResumeTimer(id);
    t.Update(0.5f, 0.5f);
    EXPECT_EQ(a, 1);

    t.AddTimer(
        [&] {
            t.AddTimer([&] { ++added; }, 0.f); // due at once, but waits for the next update
        },
        0.f);
    t.Update(0.1f, 0.1f);
    EXPECT_EQ(added, 0);
    t.Update(0.1f, 0.1f);
    EXPECT_EQ(added, 1);

    t.AddTimer([&] { ++a; }, 1.f, true, false, &owner);
    t.AddTimer([&] { ++a; }, 1.f, true, false, &owner);
    EXPECT_EQ(t.RemoveAllTimers(&owner), 2);
    t.Update(5.f, 5.f);
    EXPECT_EQ(a, 1);
    t.RemoveTimer(0); // id 0 means "no timer"
}
