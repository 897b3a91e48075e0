#pragma once
// LifetimeToken: a member of an object that starts tasks (a window, a state, the
// level). Tasks bound to it end, instead of resuming, once the token is gone or
// Reset(). Watchers keep only the token's id and look it up in a process-wide set,
// so nothing is reference-counted and a dead token is never dereferenced.
#include <cstdint>

namespace Framework {

class LifetimeWatcher {
public:
    LifetimeWatcher() = default;
    explicit LifetimeWatcher(uint64_t id) : m_id(id) {}
    bool IsBound() const { return m_id != 0; }
    // True while the token lives; an unbound watcher is always alive.
    bool IsAlive() const;
    uint64_t Id() const { return m_id; }

private:
    uint64_t m_id = 0;
};

class LifetimeToken {
public:
    LifetimeToken();
    ~LifetimeToken();
    // A copy is a new life: it does not share the original's tasks.
    LifetimeToken(const LifetimeToken&) : LifetimeToken() {}
    LifetimeToken& operator=(const LifetimeToken&) { return *this; }

    LifetimeWatcher Watch() const { return LifetimeWatcher(m_id); }
    // Ends every task bound so far; the token lives on under a new id.
    void Reset();
    uint64_t Id() const { return m_id; }

private:
    uint64_t m_id;
};

} // namespace Framework
