#pragma once
// Task<T>: a coroutine that runs on the main loop. It starts at once (the body runs
// until its first wait) and resumes only from the TaskScheduler (Async.h) or when a
// task it awaits completes. Usage:
//   Task<int> LoadCount();                  // a coroutine: co_await ...; co_return 3;
//   int n = co_await LoadCount();           // await inside another task
//   LoadCount().Forget();                   // fire and forget (errors are logged)
//   Refresh().Forget(m_lifetime);           // ends if the owner goes first
// Dropping a pending Task also lets it run on, like Forget(). A task whose owner's
// LifetimeToken is gone, or that awaits such a task, ends at its next resumption:
// its frame is destroyed (locals unwound) and its awaiters end with it.
// Use free or member functions as coroutines, not capturing lambdas called as
// temporaries (the captures would die with the lambda).
#include "Framework/async/LifetimeToken.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Framework {

template <class T = void>
class Task;
class TaskPromiseBase;
class TaskBase;

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// Thrown by Task::Result() on a task that has not succeeded.
class TaskNotCompleted : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace TaskDetail {
// Destroys the frames of leaf and of every task awaiting it, innermost first.
void CancelChain(TaskPromiseBase* leaf);
void LogUnobserved(const std::exception_ptr& error);

template <class P>
TaskPromiseBase* PromiseOf(std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<TaskPromiseBase, P>) return &h.promise();
    else return nullptr;
}
} // namespace TaskDetail

class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
#if defined(__EMSCRIPTEN__)
        // WebAssembly tail calls are missing from phone browsers still in use, and a
        // handle returned here compiles to one: resume the awaiting task inline instead
        // (the chain that ends at once is short; nothing here touches the frame after).
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            std::coroutine_handle<> next = Finish(h.promise(), h);
            if (next) next.resume();
        }
#else
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            std::coroutine_handle<> next = Finish(h.promise(), h);
            return next ? next : std::noop_coroutine();
        }
#endif
        // The task awaiting this one (null when none).
        static std::coroutine_handle<> Finish(TaskPromiseBase& p, std::coroutine_handle<> h) noexcept {
            std::coroutine_handle<> next = p.m_continuation;
            if (p.m_detached) {
                // Nobody holds the task: report what nobody will see, then free it.
                if (p.m_error) TaskDetail::LogUnobserved(p.m_error);
                h.destroy();
            }
            return next;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { m_error = std::current_exception(); }

    // False when this task or any task awaiting it has an owner that is gone.
    bool ChainAlive() const;
    std::coroutine_handle<> Handle() const { return m_self; }
    void Bind(LifetimeWatcher w) { m_lifetime = w; }

protected:
    friend class TaskBase;
    template <class>
    friend class Task;
    friend void TaskDetail::CancelChain(TaskPromiseBase*);

    std::coroutine_handle<> m_self;
    std::coroutine_handle<> m_continuation; // the task awaiting this one
    TaskPromiseBase* m_awaiter = nullptr;   // its promise (for the lifetime chain)
    LifetimeWatcher m_lifetime;
    TaskBase* m_task = nullptr; // the Task object holding us, if any
    std::exception_ptr m_error;
    bool m_detached = false;
    bool m_observed = false;
};

// The non-template part of Task<T>: ownership of the frame.
class TaskBase {
public:
    TaskStatus Status() const;
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

    // Lets the task run on without this object; an error it ends with is logged.
    void Forget();
    void Forget(const LifetimeToken& owner) {
        BindTo(owner);
        Forget();
    }
    // Ends the task at its next resumption once owner is gone.
    void BindTo(const LifetimeToken& owner);

protected:
    TaskBase() = default;
    TaskBase(std::coroutine_handle<> h, TaskPromiseBase* p) : m_handle(h), m_promise(p) { p->m_task = this; }
    TaskBase(TaskBase&& o) noexcept { Take(o); }
    TaskBase& operator=(TaskBase&& o) noexcept {
        if (this != &o) {
            Release();
            Take(o);
        }
        return *this;
    }
    ~TaskBase() { Release(); }

    void Take(TaskBase& o) noexcept;
    void Release() noexcept;
    void Observe() const; // rethrows the error, marks it seen
    friend class TaskPromiseBase;
    friend void TaskDetail::CancelChain(TaskPromiseBase*);

    std::coroutine_handle<> m_handle;
    TaskPromiseBase* m_promise = nullptr;
    bool m_canceled = false;
};

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v) {
        m_value.emplace(std::forward<U>(v));
    }
    std::optional<T> m_value;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object();
    void return_void() {}
};

template <class T>
class [[nodiscard]] Task : public TaskBase {
public:
    using promise_type = TaskPromise<T>;

    // An empty task counts as canceled.
    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    Task&& WithLifetime(const LifetimeToken& owner) && {
        BindTo(owner);
        return std::move(*this);
    }

    // The value of a succeeded task; rethrows its error; throws TaskNotCompleted otherwise.
    decltype(auto) Result() {
        if (Status() == TaskStatus::Pending || Status() == TaskStatus::Canceled)
            throw TaskNotCompleted("task has no result");
        Observe();
        if constexpr (!std::is_void_v<T>) return (*Promise().m_value);
    }

    struct Awaiter {
        Task& task;
        bool await_ready() const { return task.IsCompleted() && !task.IsCanceled(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> parent) {
            TaskPromiseBase* pp = TaskDetail::PromiseOf(parent);
            if (task.IsCanceled()) {
                if (!pp) return false;       // a foreign coroutine: await_resume throws
                TaskDetail::CancelChain(pp); // awaiting what will never come: end too
                return true;
            }
            task.m_promise->m_continuation = parent;
            task.m_promise->m_awaiter = pp;
            return true;
        }
        T await_resume() {
            if (task.IsCanceled()) throw TaskNotCompleted("awaited task was canceled");
            task.Observe();
            if constexpr (!std::is_void_v<T>) return std::move(*task.Promise().m_value);
        }
    };
    Awaiter operator co_await() & { return Awaiter{*this}; }
    Awaiter operator co_await() && { return Awaiter{*this}; }

private:
    friend class TaskPromise<T>;
    Task(std::coroutine_handle<promise_type> h) : TaskBase(h, &h.promise()) {}
    promise_type& Promise() const { return *static_cast<promise_type*>(m_promise); }
};

template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    auto h = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    m_self = h;
    return Task<T>(h);
}

inline Task<void> TaskPromise<void>::get_return_object() {
    auto h = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    m_self = h;
    return Task<void>(h);
}

} // namespace Framework
