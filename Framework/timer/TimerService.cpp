#include "Framework/timer/TimerService.h"

#include <algorithm>

namespace Framework {
namespace {
// Float periods summed frame by frame drift below their total (60 x 1/60 < 1);
// a timer this close to due is due.
constexpr float kDueSlack = 1e-5f;
} // namespace

TimerService& TimerService::Instance() {
    static TimerService service;
    return service;
}

int TimerService::AddTimer(TimerHandler callback, float time, bool isLoop, bool isUnscaled, const void* owner) {
    auto t = std::make_unique<Timer>();
    t->id = ++m_nextId;
    t->time = time;
    t->left = time;
    t->loop = isLoop;
    t->unscaled = isUnscaled;
    t->owner = owner;
    t->callback = std::move(callback);
    m_byId[t->id] = t.get();
    m_timers.push_back(std::move(t));
    return m_nextId;
}

TimerService::Timer* TimerService::Find(int id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

void TimerService::StopTimer(int id) {
    if (auto* t = Find(id)) t->running = false;
}

void TimerService::ResumeTimer(int id) {
    if (auto* t = Find(id)) t->running = true;
}

void TimerService::Kill(Timer& t) {
    t.removed = true;
    m_byId.erase(t.id);
    m_dirty = true;
    ++m_dead;
    // The callback may be the one running right now: it is freed by Compact, after
    // the update, never here.
}

void TimerService::RemoveTimer(int id) {
    if (auto* t = Find(id)) {
        Kill(*t);
        // Removing thousands of timers one by one (a level's end) must not compact
        // each time: wait until the dead outnumber the living.
        if (!m_updating && m_dead * 2 > m_timers.size()) Compact();
    }
}

int TimerService::RemoveAllTimers(const void* owner) {
    if (!owner) return 0;
    int n = 0;
    for (auto& t : m_timers)
        if (!t->removed && t->owner == owner) { Kill(*t); ++n; }
    if (!m_updating) Compact();
    return n;
}

void TimerService::RemoveAllTimer() {
    for (auto& t : m_timers)
        if (!t->removed) Kill(*t);
    if (!m_updating) Compact();
}

bool TimerService::HasTimer(int id) const { return Find(id) != nullptr; }

bool TimerService::IsRunning(int id) const {
    auto* t = Find(id);
    return t && t->running;
}

float TimerService::GetLeftTime(int id) const {
    auto* t = Find(id);
    return t ? std::max(t->left, 0.f) : 0.f;
}

void TimerService::ResetTimer(int id, float time, bool isLoop, bool isUnscaled) {
    if (auto* t = Find(id)) {
        t->time = time;
        t->left = time;
        t->loop = isLoop;
        t->unscaled = isUnscaled;
    }
}

void TimerService::Compact() {
    if (!m_dirty) return;
    m_dirty = false;
    m_dead = 0;
    std::erase_if(m_timers, [](const std::unique_ptr<Timer>& t) { return t->removed; });
}

void TimerService::Update(float deltaTime, float unscaledDeltaTime) {
    ++m_updating;
    const size_t n = m_timers.size();  // timers added by callbacks wait for the next update
    for (size_t i = 0; i < n; ++i) {
        Timer* t = m_timers[i].get();
        if (t->removed || !t->running) continue;
        t->left -= t->unscaled ? unscaledDeltaTime : deltaTime;
        while (!t->removed && t->running && t->left <= kDueSlack) {
            if (!t->loop) {
                // One-shot: gone before its callback runs, so the callback may reuse
                // the owner's id slot for a new timer.
                Kill(*t);
                t->callback();
                break;
            }
            if (t->time <= 0.f) {
                t->left = 0.f;  // no period: once per update
                t->callback();
                break;
            }
            t->left += t->time;
            t->callback();  // may stop or remove t; the loop condition checks
        }
    }
    --m_updating;
    if (!m_updating) Compact();
}

} // namespace Framework
