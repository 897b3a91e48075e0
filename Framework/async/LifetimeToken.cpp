/*
 * Each token's constructor puts a fresh id into one shared set and its destructor removes it;
 * Reset swaps ids, so older watchers no longer find theirs.
 */
#include "Framework/async/LifetimeToken.h"

#include <unordered_set>

namespace Framework {
namespace {

struct Registry {
    std::unordered_set<uint64_t> alive;
    uint64_t next = 0;
};

Registry& Tokens() {
    static Registry r;
    return r;
}

uint64_t NewId() {
    auto& r = Tokens();
    // Counting starts at 1, because 0 means unbound.
    uint64_t id = ++r.next;
    r.alive.insert(id);
    return id;
}

} // namespace

bool LifetimeWatcher::IsAlive() const { return m_id == 0 || Tokens().alive.count(m_id) != 0; }

LifetimeToken::LifetimeToken() : m_id(NewId()) {}

LifetimeToken::~LifetimeToken() { Tokens().alive.erase(m_id); }

void LifetimeToken::Reset() {
    Tokens().alive.erase(m_id);
    m_id = NewId();
}

} // namespace Framework
