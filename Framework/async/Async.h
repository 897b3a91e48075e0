#pragma once
// The waits a Task can co_await, and the combinators. All resume on the main loop.
//   co_await Async::NextFrame();            co_await Async::DelayFrame(3);
//   co_await Async::Delay(1.f);             co_await Async::Delay(1.f, true);  // real time
//   co_await Async::WaitUntil([&]{ return loaded; });
//   co_await Async::WhenAll(std::move(tasks));
//   co_await Async::BindLifetime(m_lifetime);   // end this task when the owner goes
#include "Framework/async/Task.h"
#include "Framework/async/TaskScheduler.h"

#include <functional>
#include <vector>

namespace Framework::Async {

struct FramesAwaiter {
    int frames;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::Instance().ScheduleFrames(h, TaskDetail::PromiseOf(h), frames);
    }
    void await_resume() const noexcept {}
};

struct DelayAwaiter {
    float seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::Instance().ScheduleDelay(h, TaskDetail::PromiseOf(h), seconds, unscaled);
    }
    void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        TaskScheduler::Instance().ScheduleWaitUntil(h, TaskDetail::PromiseOf(h), std::move(predicate));
    }
    void await_resume() const noexcept {}
};

struct BindAwaiter {
    LifetimeWatcher watcher;
    bool await_ready() const noexcept { return false; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        TaskPromiseBase* p = TaskDetail::PromiseOf(h);
        if (!p) return false;
        p->Bind(watcher);
        if (watcher.IsAlive()) return false; // carry on at once
        TaskDetail::CancelChain(p);          // owner already gone
        return true;
    }
    void await_resume() const noexcept {}
};

inline FramesAwaiter NextFrame() { return {1}; }
inline FramesAwaiter DelayFrame(int frames) { return {frames < 1 ? 1 : frames}; }
inline DelayAwaiter Delay(float seconds, bool ignoreTimeScale = false) { return {seconds, ignoreTimeScale}; }
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }
inline BindAwaiter BindLifetime(const LifetimeToken& owner) { return {owner.Watch()}; }

Task<> CompletedTask();

// Completes when every task has; the first error (in list order) is rethrown and the
// remaining tasks run on unobserved.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& t : tasks) results.push_back(co_await t);
    co_return results;
}

template <class... Ts>
requires(sizeof...(Ts) > 1) Task<> WhenAll(Task<Ts>... tasks) { (static_cast<void>(co_await tasks), ...); }

} // namespace Framework::Async
