/*
 * Steps the task scheduler frame by frame and checks when waits end, which clock a delay follows,
 * how results and errors reach an awaiter, and how tasks stop when their owner goes or everything
 * is cancelled. The small coroutines do the waiting; tests start them, call Frames, then look at
 * flags, results and counts. A task runs at once up to its first unfinished await, so one with
 * nothing to wait for is complete before any frame passes. All tests share one scheduler instance,
 * so the fixture cancels leftovers when it is destroyed.
 */
#include "Framework/async/Async.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Framework;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct SchedulerTest : ::testing::Test {
    TaskScheduler& s = TaskScheduler::Instance();
    // The scale touches only the first argument, game time; real time always advances by kFrame. A
    // scale of 0 is therefore a paused game.
    void Frames(int n, float scale = 1.f) {
        for (int i = 0; i < n; ++i) s.Update(kFrame * scale, kFrame);
    }
    // Without this, a task left waiting would carry over into the next test and could write to
    // locals of a test that has returned.
    ~SchedulerTest() override { s.CancelAll(); }
};

// The coroutine keeps a reference to the counter, so the caller's variable must outlive the task.
Task<> CountFrames(int& frames, int n) {
    for (int i = 0; i < n; ++i) {
        co_await Async::NextFrame();
        ++frames;
    }
}

Task<> Wait(bool& done, float seconds, bool real) {
    co_await Async::Delay(seconds, real);
    done = true;
}

Task<int> Value(int v) { co_return v; }

Task<int> SlowValue(int v, int frames) {
    co_await Async::DelayFrame(frames);
    co_return v;
}

Task<int> Sum(int n) {
    // Long chain of already finished awaits: must not grow the stack.
    int total = 0;
    for (int i = 0; i < n; ++i) total += co_await Value(1);
    co_return total;
}

Task<int> Throws() {
    // The wait makes the exception rise while the scheduler resumes the task, not during the call
    // that created it.
    co_await Async::NextFrame();
    throw std::runtime_error("boom");
}

Task<std::string> Catches() {
    try {
        co_await Throws();
    } catch (const std::exception& e) { co_return std::string("caught ") + e.what(); }
    co_return "no";
}

} // namespace

TEST_F(SchedulerTest, NextFrameMeansALaterFrame) {
    int frames = 0;
    auto t = CountFrames(frames, 3);
    EXPECT_FALSE(t.IsCompleted());
    Frames(1); // the frame the wait began in
    EXPECT_EQ(frames, 0);
    Frames(1);
    EXPECT_EQ(frames, 1);
    // Four updates finish three waits, because the first update only closes the frame in which the
    // task began.
    Frames(2);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
}

TEST_F(SchedulerTest, DelayOnGameOrRealTimeAndWaitUntil) {
    bool game = false, real = false, until = false;
    bool flag = false;
    auto a = Wait(game, 1.f, false);
    auto b = Wait(real, 1.f, true);
    auto waitFlag = [&]() -> Task<> { // not a temporary: the lambda lives for the test
        co_await Async::WaitUntil([&] { return flag; });
        until = true;
    };
    auto c = waitFlag();
    // 120 frames are two seconds of real time and none of game time, so only the real delay runs
    // out.
    Frames(120, 0.f); // paused game time
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    // Sixty steps of kFrame reach one second only up to float rounding; the extra frame keeps the
    // check off that edge.
    Frames(61, 1.f);
    EXPECT_TRUE(game);
    EXPECT_FALSE(until);
    flag = true;
    // The predicate is looked at during an update, so setting the flag does nothing until this
    // frame.
    Frames(1);
    EXPECT_TRUE(until);
}

TEST_F(SchedulerTest, AwaitingValuesErrorsAndLongFinishedChains) {
    // All 200000 awaits finish inside this call, with no frame between them; resuming each one
    // nested in the last would exhaust the stack.
    auto sum = Sum(200000);
    ASSERT_TRUE(sum.IsCompleted());
    EXPECT_EQ(sum.Result(), 200000);

    auto caught = Catches();
    // The first frame is the one the wait began in. The second resumes Throws, and its exception
    // reaches the catch block in the same update.
    Frames(2);
    ASSERT_TRUE(caught.IsCompleted());
    EXPECT_EQ(caught.Result(), "caught boom");

    // The parts finish in the order 2, 3, 1, yet the result follows the order of the list. After
    // two frames the three-frame delay still holds back the whole.
    std::vector<Task<int>> list;
    list.push_back(SlowValue(1, 3));
    list.push_back(Value(2));
    list.push_back(SlowValue(3, 1));
    auto all = Async::WhenAll(std::move(list));
    Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    Frames(2);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerTest, ForgottenErrorsAreLogged) {
    LogCapture log;
    Throws().Forget();
    Frames(2);
    EXPECT_TRUE(log.Contains("Unobserved task error: boom"));
    // Emptied so that the last check can only be met by the error of the kept task.
    log.lines.clear();
    {
        auto kept = Throws(); // held but never awaited: logged when dropped
        Frames(2);
    }
    EXPECT_TRUE(log.Contains("boom"));
}

namespace {
struct Window {
    LifetimeToken lifetime;
    std::vector<int> values;
    int steps = 0;

    Task<int> LoadPart(int v) {
        co_await Async::NextFrame();
        values.push_back(v); // touches the window: must never run after it is gone
        co_return v;
    }
    Task<> Refresh() {
        co_await Async::BindLifetime(lifetime);
        for (int i = 0; i < 5; ++i) {
            int v = co_await LoadPart(i); // the child inherits the window's lifetime
            ++steps;
            (void)v;
        }
    }
    // Does not bind itself to the window, unlike Refresh; the caller has to pass the token to
    // Forget.
    Task<> Poll() {
        co_await Async::Delay(0.5f);
        ++steps;
    }
};

// Holds no lifetime of its own. It ends only because the Refresh it awaits does.
Task<> AwaitWindow(Window* w, bool& resumed) {
    co_await w->Refresh();
    resumed = true;
}
} // namespace

TEST_F(SchedulerTest, TaskOutlivingItsOwnerEndsInsteadOfResuming) {
    auto w = std::make_unique<Window>();
    bool parentResumed = false;
    w->Refresh().Forget();
    w->Poll().Forget(w->lifetime);
    auto awaiting = AwaitWindow(w.get(), parentResumed);
    // Frame 1 is where the waits began, frame 2 ends part 0 and starts part 1, frame 3 ends part
    // 1. Two Refresh tasks run, hence four values.
    Frames(3);
    EXPECT_EQ(w->values.size(), 4u); // two refreshes, two parts each
    w.reset();                       // ASan: any resumption into the window would be a use after free
    // One second of frames goes past Poll's half-second delay, so its timer would have fired into
    // the freed window.
    Frames(60);
    EXPECT_FALSE(parentResumed) << "an awaiter of an ended task ends too";
    EXPECT_TRUE(awaiting.IsCanceled());
    EXPECT_EQ(s.PendingCount(), 0);
}

TEST_F(SchedulerTest, CancelAllEndsWaitingTasks) {
    bool done = false;
    auto t = Wait(done, 10.f, false);
    // A forgotten task is still the scheduler's to finish or cancel, so it counts as pending like
    // the one held in t.
    Wait(done, 10.f, true).Forget();
    EXPECT_EQ(s.PendingCount(), 2);
    s.CancelAll(); // LeakSanitizer: frames are freed
    EXPECT_EQ(s.PendingCount(), 0);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(done);
}
