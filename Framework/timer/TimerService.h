#pragma once
// TimerService: one-shot and repeating timers, on game time (stops when the time
// scale is 0) or on real time. Timers are named by int ids (never 0, never reused)
// so that an owner that may die keeps only an id. Callbacks run from Update() in
// creation order; a callback may add, stop or remove timers, itself included (a
// timer removed inside its own callback never fires again).
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Framework {

class TimerService {
public:
    using TimerHandler = std::function<void()>;

    static TimerService& Instance();

    TimerService() = default;
    TimerService(const TimerService&) = delete;
    TimerService& operator=(const TimerService&) = delete;

    // Fires after `time` seconds; a loop timer then every `time` seconds (a period of 0
    // or less fires once per update). isUnscaled: count real seconds. owner: identity
    // only, for RemoveAllTimers(owner). Returns the timer id.
    int AddTimer(TimerHandler callback, float time, bool isLoop = false, bool isUnscaled = false,
                 const void* owner = nullptr);

    void StopTimer(int id); // keeps its remaining time
    void ResumeTimer(int id);
    void RemoveTimer(int id); // unknown ids and 0 are ignored
    void Stop(int id) { StopTimer(id); }
    void Resume(int id) { ResumeTimer(id); }
    void Remove(int id) { RemoveTimer(id); }

    int RemoveAllTimers(const void* owner); // returns how many
    void RemoveAllTimer();

    bool HasTimer(int id) const;
    bool IsRunning(int id) const;
    float GetLeftTime(int id) const; // 0 for unknown ids
    void ResetTimer(int id, float time, bool isLoop = false, bool isUnscaled = false);
    size_t Count() const { return m_live; }

    // Advances every running timer; a loop timer that fell several periods behind
    // fires once per period, at most kMaxFiresPerUpdate times (the rest is dropped).
    // Timers added during Update start counting next update.
    static constexpr int kMaxFiresPerUpdate = 1000;
    void Update(float deltaTime, float unscaledDeltaTime);

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    struct Timer {
        int id = 0;
        float time = 0.f; // the period
        float left = 0.f;
        bool loop = false;
        bool unscaled = false;
        bool running = true;
        bool removed = false;
        const void* owner = nullptr;
        TimerHandler callback;
        uint32_t prev = kNone; // creation order; also the free list (next)
        uint32_t next = kNone;
    };
    struct IndexSlot {
        int id = 0; // 0: empty
        uint32_t slot = 0;
    };
    Timer& At(uint32_t slot) const { return m_chunks[slot / kChunk][slot % kChunk]; }
    Timer* Find(int id) const;
    uint32_t NewSlot();
    void Kill(Timer& t, uint32_t slot);
    void Release(uint32_t slot);
    void Compact();
    void IndexInsert(int id, uint32_t slot);
    void IndexErase(int id);
    size_t IndexFind(int id) const; // position in m_index, or m_index.size()

    // Timers live in fixed chunks so a callback's own timer never moves while new
    // timers are added; freed slots are reused, so a running battle allocates nothing.
    static constexpr uint32_t kChunk = 256;
    std::vector<std::unique_ptr<Timer[]>> m_chunks;
    uint32_t m_slotCount = 0;
    uint32_t m_free = kNone;
    uint32_t m_head = kNone, m_tail = kNone;
    std::vector<IndexSlot> m_index; // open addressing, id -> slot of live timers
    std::vector<uint32_t> m_dead;   // killed during an update, released after it
    size_t m_live = 0;
    int m_nextId = 0;
    int m_updating = 0;
};

} // namespace Framework
