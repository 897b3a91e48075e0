#include "Framework/async/TaskScheduler.h"

namespace Framework {
namespace {
constexpr double kDueSlack = 1e-6; // float frame times summed fall just short of whole seconds
} // namespace

TaskScheduler& TaskScheduler::Instance() {
    static TaskScheduler scheduler;
    return scheduler;
}

TaskScheduler::~TaskScheduler() { CancelAll(); }

uint64_t TaskScheduler::CurrentFrame() const {
    if (m_frameSource) return m_frameSource();
    // Outside Update the caller is in the frame whose Update comes next.
    return m_updating ? m_frame : m_frame + 1;
}

void TaskScheduler::Push(Entry e) {
    e.requestFrame = CurrentFrame();
    m_entries.push_back(std::move(e));
}

void TaskScheduler::ScheduleFrames(std::coroutine_handle<> h, TaskPromiseBase* p, int frames) {
    Entry e;
    e.kind = Kind::Frames;
    e.handle = h;
    e.promise = p;
    e.frames = frames < 1 ? 1 : frames;
    Push(std::move(e));
}

void TaskScheduler::ScheduleDelay(std::coroutine_handle<> h, TaskPromiseBase* p, float seconds, bool unscaled) {
    Entry e;
    e.kind = Kind::Delay;
    e.handle = h;
    e.promise = p;
    e.left = seconds;
    e.unscaled = unscaled;
    Push(std::move(e));
}

void TaskScheduler::ScheduleWaitUntil(std::coroutine_handle<> h, TaskPromiseBase* p, std::function<bool()> predicate) {
    Entry e;
    e.kind = Kind::Until;
    e.handle = h;
    e.promise = p;
    e.predicate = std::move(predicate);
    Push(std::move(e));
}

void TaskScheduler::End(Entry& e) {
    if (e.promise) TaskDetail::CancelChain(e.promise);
    else e.handle.destroy(); // a foreign coroutine: nobody else will free it
}

void TaskScheduler::Update(float deltaTime, float unscaledDeltaTime) {
    m_frame = m_frameSource ? m_frameSource() : m_frame + 1;
    m_updating = true;
    std::vector<Entry> current;
    current.swap(m_entries);
    std::vector<Entry> kept;
    kept.reserve(current.size());
    for (size_t i = 0; i < current.size(); ++i) {
        Entry& e = current[i];
        if (m_cancelAll) {
            End(e);
            continue;
        }
        if (e.promise && !e.promise->ChainAlive()) {
            End(e); // its owner is gone: never resume into it
            continue;
        }
        bool due = false;
        if (m_frame > e.requestFrame) {
            switch (e.kind) {
            case Kind::Frames: due = m_frame >= e.requestFrame + static_cast<uint64_t>(e.frames); break;
            case Kind::Delay:
                e.left -= e.unscaled ? unscaledDeltaTime : deltaTime;
                due = e.left <= kDueSlack;
                break;
            case Kind::Until: due = !e.predicate || e.predicate(); break;
            }
        }
        if (!due) {
            kept.push_back(std::move(e));
            continue;
        }
        std::coroutine_handle<> h = e.handle;
        h.resume(); // may schedule more (into m_entries) or finish
    }
    m_updating = false;
    if (m_cancelAll) {
        m_cancelAll = false;
        for (auto& e : kept) End(e);
        kept.clear();
        std::vector<Entry> added;
        added.swap(m_entries);
        for (auto& e : added) End(e);
    }
    // Keep the order of waiting: older waits first, then those added just now.
    for (auto& e : m_entries) kept.push_back(std::move(e));
    m_entries.swap(kept);
}

void TaskScheduler::CancelAll() {
    if (m_updating) {
        m_cancelAll = true; // the running Update ends them
        return;
    }
    // Ending a task can start others (a caller's catch or destructor): repeat.
    while (!m_entries.empty()) {
        std::vector<Entry> all;
        all.swap(m_entries);
        for (auto& e : all) End(e);
    }
}

} // namespace Framework
