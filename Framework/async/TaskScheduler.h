#pragma once
// TaskScheduler: resumes suspended tasks on the main loop, once per frame (the
// Tasks phase). Waiting for a frame or a delay counts only frames after the one in
// which the wait began, so "next frame" is always a later frame. Before a resumption
// the task's lifetime chain is checked; a task whose owner is gone is ended instead.
#include "Framework/async/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

namespace Framework {

class TaskScheduler {
public:
    static TaskScheduler& Instance();

    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Frame numbers: from the source when set (the engine's frame count), otherwise one
    // more per Update().
    void SetFrameSource(std::function<uint64_t()> source) { m_frameSource = std::move(source); }
    void Update(float deltaTime, float unscaledDeltaTime);

    // Ends every waiting task (shutdown, tests).
    void CancelAll();
    int PendingCount() const { return static_cast<int>(m_entries.size()); }

    // For awaitables.
    void ScheduleFrames(std::coroutine_handle<> h, TaskPromiseBase* p, int frames);
    void ScheduleDelay(std::coroutine_handle<> h, TaskPromiseBase* p, float seconds, bool unscaled);
    void ScheduleWaitUntil(std::coroutine_handle<> h, TaskPromiseBase* p, std::function<bool()> predicate);

private:
    enum class Kind { Frames, Delay, Until };
    struct Entry {
        Kind kind = Kind::Frames;
        std::coroutine_handle<> handle;
        TaskPromiseBase* promise = nullptr;
        uint64_t requestFrame = 0;
        int frames = 0;
        double left = 0.0;
        bool unscaled = false;
        std::function<bool()> predicate;
    };
    uint64_t CurrentFrame() const;
    void Push(Entry e);
    static void End(Entry& e);

    std::vector<Entry> m_entries;
    std::function<uint64_t()> m_frameSource;
    uint64_t m_frame = 0;
    bool m_updating = false;
    bool m_cancelAll = false;
};

} // namespace Framework
