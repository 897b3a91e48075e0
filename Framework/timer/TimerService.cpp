#include "Framework/timer/TimerService.h"

#include <algorithm>

namespace Framework {
namespace {
// Float periods summed frame by frame drift below their total (60 x 1/60 < 1);
// a timer this close to due is due.
constexpr float kDueSlack = 1e-5f;

size_t HashId(int id, size_t mask) { return (static_cast<uint32_t>(id) * 2654435761u) & mask; }
} // namespace

TimerService& TimerService::Instance() {
    static TimerService service;
    return service;
}

uint32_t TimerService::NewSlot() {
    if (m_free != kNone) {
        const uint32_t slot = m_free;
        m_free = At(slot).next;
        return slot;
    }
    if (m_slotCount % kChunk == 0) m_chunks.push_back(std::make_unique<Timer[]>(kChunk));
    return m_slotCount++;
}

int TimerService::AddTimer(TimerHandler callback, float time, bool isLoop, bool isUnscaled, const void* owner) {
    const uint32_t slot = NewSlot();
    Timer& t = At(slot);
    t.id = ++m_nextId;
    t.time = time;
    t.left = time;
    t.loop = isLoop;
    t.unscaled = isUnscaled;
    t.running = true;
    t.removed = false;
    t.owner = owner;
    t.callback = std::move(callback);
    t.prev = m_tail;
    t.next = kNone;
    if (m_tail != kNone) At(m_tail).next = slot;
    else m_head = slot;
    m_tail = slot;
    IndexInsert(t.id, slot);
    ++m_live;
    return m_nextId;
}

// --- id index: linear probing, deletion by backward shift (no tombstones) ---

size_t TimerService::IndexFind(int id) const {
    if (id == 0 || m_index.empty()) return m_index.size();
    const size_t mask = m_index.size() - 1;
    for (size_t i = HashId(id, mask);; i = (i + 1) & mask) {
        if (m_index[i].id == id) return i;
        if (m_index[i].id == 0) return m_index.size();
    }
}

void TimerService::IndexInsert(int id, uint32_t slot) {
    if ((m_live + 1) * 2 > m_index.size()) {
        std::vector<IndexSlot> old = std::move(m_index);
        m_index.assign(std::max<size_t>(64, old.size() * 2), IndexSlot{});
        const size_t mask = m_index.size() - 1;
        for (const IndexSlot& e : old) {
            if (e.id == 0) continue;
            size_t i = HashId(e.id, mask);
            while (m_index[i].id != 0) i = (i + 1) & mask;
            m_index[i] = e;
        }
    }
    const size_t mask = m_index.size() - 1;
    size_t i = HashId(id, mask);
    while (m_index[i].id != 0) i = (i + 1) & mask;
    m_index[i] = {id, slot};
}

void TimerService::IndexErase(int id) {
    size_t hole = IndexFind(id);
    if (hole == m_index.size()) return;
    const size_t mask = m_index.size() - 1;
    for (size_t i = (hole + 1) & mask; m_index[i].id != 0; i = (i + 1) & mask) {
        // An entry may fill the hole unless its home lies cyclically in (hole, i].
        const size_t home = HashId(m_index[i].id, mask);
        const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
        if (stays) continue;
        m_index[hole] = m_index[i];
        hole = i;
    }
    m_index[hole] = IndexSlot{};
}

TimerService::Timer* TimerService::Find(int id) const {
    const size_t i = IndexFind(id);
    return i == m_index.size() ? nullptr : &At(m_index[i].slot);
}

void TimerService::StopTimer(int id) {
    if (auto* t = Find(id)) t->running = false;
}

void TimerService::ResumeTimer(int id) {
    if (auto* t = Find(id)) t->running = true;
}

void TimerService::Kill(Timer& t, uint32_t slot) {
    t.removed = true;
    IndexErase(t.id);
    --m_live;
    // The callback may be the one running right now: during an update the slot is
    // released after the walk, never here.
    if (m_updating) m_dead.push_back(slot);
    else Release(slot);
}

void TimerService::Release(uint32_t slot) {
    Timer& t = At(slot);
    if (t.prev != kNone) At(t.prev).next = t.next;
    else m_head = t.next;
    if (t.next != kNone) At(t.next).prev = t.prev;
    else m_tail = t.prev;
    // The closure's captures may touch the timers when destroyed: unlink first.
    TimerHandler dropped = std::move(t.callback);
    t.callback = nullptr;
    t.owner = nullptr;
    t.prev = kNone;
    t.next = m_free;
    m_free = slot;
}

void TimerService::RemoveTimer(int id) {
    const size_t i = IndexFind(id);
    if (i == m_index.size()) return;
    const uint32_t slot = m_index[i].slot;
    Kill(At(slot), slot);
}

int TimerService::RemoveAllTimers(const void* owner) {
    if (!owner) return 0;
    int n = 0;
    for (uint32_t s = m_head; s != kNone;) {
        Timer& t = At(s);
        const uint32_t next = t.next; // read first: Kill may release s
        if (!t.removed && t.owner == owner) {
            Kill(t, s);
            ++n;
        }
        s = next;
    }
    return n;
}

void TimerService::RemoveAllTimer() {
    for (uint32_t s = m_head; s != kNone;) {
        Timer& t = At(s);
        const uint32_t next = t.next;
        if (!t.removed) Kill(t, s);
        s = next;
    }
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
    // Index loop, not range-for: releasing a slot drops its closure, which may add
    // or remove timers and so grow m_dead.
    for (size_t i = 0; i < m_dead.size(); ++i) Release(m_dead[i]);
    m_dead.clear();
}

void TimerService::Update(float deltaTime, float unscaledDeltaTime) {
    ++m_updating;
    // Timers added by callbacks join after the current tail and wait for the next
    // update; killed ones stay linked until Compact, so the walk never loses its place.
    const uint32_t last = m_tail;
    for (uint32_t s = (last == kNone ? kNone : m_head); s != kNone;) {
        Timer* t = &At(s);
        if (!t->removed && t->running) {
            t->left -= t->unscaled ? unscaledDeltaTime : deltaTime;
            // One update's catch-up is bounded: a huge time step (a time scale of 1e30)
            // would otherwise keep one frame busy forever, and past float precision
            // left + time == left. The rest of the backlog is dropped.
            const float mostBehind = -t->time * float(kMaxFiresPerUpdate - 1);
            if (t->loop && t->time > 0.f && !(t->left >= mostBehind)) t->left = mostBehind;
            int fired = 0; // and a period below the due slack never catches up at all
            while (!t->removed && t->running && t->left <= kDueSlack && fired++ < kMaxFiresPerUpdate) {
                if (!t->loop) {
                    // One-shot: gone before its callback runs, so the callback may reuse
                    // the owner's id slot for a new timer.
                    Kill(*t, s);
                    t->callback();
                    break;
                }
                if (t->time <= 0.f) {
                    t->left = 0.f; // no period: once per update
                    t->callback();
                    break;
                }
                t->left += t->time;
                t->callback(); // may stop or remove t; the loop condition checks
            }
        }
        if (s == last) break;
        s = t->next;
    }
    --m_updating;
    if (!m_updating) Compact();
}

} // namespace Framework
