// Timers kept in reused slots: ids stay unique and findable, and callbacks keep
// firing in creation order however the slots were recycled.
#include "Framework/timer/TimerService.h"

#include <gtest/gtest.h>

#include <vector>

using Framework::TimerService;

TEST(TimerSlotReuse, ManyAddsAndRemovesKeepIdsAndCreationOrder) {
    TimerService t;
    std::vector<int> fired;
    std::vector<int> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back(t.AddTimer([&fired, i] { fired.push_back(i); }, 1.f));
    for (int i = 0; i < 1000; i += 2) t.RemoveTimer(ids[i]); // frees slots scattered over the store
    for (int i = 1000; i < 1500; ++i) ids.push_back(t.AddTimer([&fired, i] { fired.push_back(i); }, 1.f));
    EXPECT_EQ(t.Count(), 1000u);
    for (int i = 0; i < 1500; ++i) EXPECT_EQ(t.HasTimer(ids[i]), i >= 1000 || i % 2 == 1) << i;
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]); // never reused

    t.Update(1.f, 1.f);
    std::vector<int> expected;
    for (int i = 1; i < 1000; i += 2) expected.push_back(i);
    for (int i = 1000; i < 1500; ++i) expected.push_back(i);
    EXPECT_EQ(fired, expected); // creation order, not slot order
    EXPECT_EQ(t.Count(), 0u);
}

TEST(TimerSlotReuse, CallbackRemovingLaterTimersAndAddingNewOnes) {
    TimerService t;
    std::vector<int> fired;
    int b = 0, c = 0;
    t.AddTimer(
        [&] {
            fired.push_back(1);
            t.RemoveTimer(b);                             // later in this update: never fires
            t.AddTimer([&] { fired.push_back(4); }, 0.f); // may take b's slot; waits a turn
        },
        0.5f);
    b = t.AddTimer([&] { fired.push_back(2); }, 0.5f);
    c = t.AddTimer([&] { fired.push_back(3); }, 0.5f, true);
    t.Update(0.5f, 0.5f);
    EXPECT_EQ(fired, (std::vector<int>{1, 3}));
    EXPECT_FALSE(t.HasTimer(b));
    t.Update(0.f, 0.f);
    EXPECT_EQ(fired, (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(t.IsRunning(c));
    t.RemoveAllTimer();
    EXPECT_EQ(t.Count(), 0u);
    EXPECT_EQ(t.GetLeftTime(c), 0.f);
}
