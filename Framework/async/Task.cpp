#include "Framework/async/Task.h"

#include "Framework/core/Log.h"

#include <vector>

namespace Framework {

TaskPromiseBase::~TaskPromiseBase() {
    // Freed while a Task object still holds us: only CancelChain does that.
    if (m_task) {
        m_task->m_handle = nullptr;
        m_task->m_promise = nullptr;
        m_task->m_canceled = true;
    }
}

bool TaskPromiseBase::ChainAlive() const {
    for (const TaskPromiseBase* p = this; p; p = p->m_awaiter)
        if (!p->m_lifetime.IsAlive()) return false;
    return true;
}

TaskStatus TaskBase::Status() const {
    if (m_canceled || !m_promise) return TaskStatus::Canceled;
    if (!m_handle.done()) return TaskStatus::Pending;
    return m_promise->m_error ? TaskStatus::Faulted : TaskStatus::Succeeded;
}

void TaskBase::Take(TaskBase& o) noexcept {
    m_handle = o.m_handle;
    m_promise = o.m_promise;
    m_canceled = o.m_canceled;
    o.m_handle = nullptr;
    o.m_promise = nullptr;
    o.m_canceled = false;
    if (m_promise) m_promise->m_task = this;
}

void TaskBase::Release() noexcept {
    if (!m_promise) return;
    TaskPromiseBase* p = m_promise;
    std::coroutine_handle<> h = m_handle;
    m_promise = nullptr;
    m_handle = nullptr;
    p->m_task = nullptr;
    if (h.done()) {
        if (p->m_error && !p->m_observed) TaskDetail::LogUnobserved(p->m_error);
        h.destroy();
    } else {
        // Runs on alone and frees itself at the end. Whoever awaited it is going away
        // (this object lived in its frame), so it must not be resumed.
        p->m_detached = true;
        p->m_continuation = nullptr;
        p->m_awaiter = nullptr;
    }
}

void TaskBase::Forget() { Release(); }

void TaskBase::BindTo(const LifetimeToken& owner) {
    if (m_promise && !m_handle.done()) m_promise->Bind(owner.Watch());
}

void TaskBase::Observe() const {
    if (!m_promise) return;
    m_promise->m_observed = true;
    if (m_promise->m_error) std::rethrow_exception(m_promise->m_error);
}

namespace TaskDetail {

void CancelChain(TaskPromiseBase* leaf) {
    // Collect first: destroying a frame frees its promise.
    std::vector<std::coroutine_handle<>> frames;
    for (TaskPromiseBase* p = leaf; p; p = p->m_awaiter) frames.push_back(p->m_self);
    // Innermost first: each frame's Task object lives in the next frame, which is
    // still alive when the inner one goes and learns it was canceled.
    for (auto h : frames) h.destroy();
}

void LogUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) { Log::Error("Unobserved task error: {0}", e.what()); } catch (...) {
        Log::Error("Unobserved task error: unknown exception");
    }
}

} // namespace TaskDetail
} // namespace Framework
