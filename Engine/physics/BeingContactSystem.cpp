#include "Engine/physics/BeingContactSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Circles closer than the sum of their radii plus this count as touching:
// the same grazing tolerance as Box2D's overlap test, so both agree.
constexpr float kTouchSlop = 1.2e-6f;  // about 10 x FLT_EPSILON

inline bool PairLess(const BeingContactPair& l, const BeingContactPair& r) {
    return l.a != r.a ? l.a < r.a : l.b < r.b;
}

// Cell coordinates -> bucket. Collisions only cost extra distance tests.
inline uint32_t HashCell(int32_t cx, int32_t cy, uint32_t mask) {
    uint32_t h = static_cast<uint32_t>(cx) * 73856093u ^ static_cast<uint32_t>(cy) * 19349663u;
    return h & mask;
}

// Clamped so a wild (or NaN) position cannot overflow the integer cast.
inline int32_t CellOf(float v, float inv) {
    float c = std::floor(v * inv);
    if (!(c > -1e9f)) c = -1e9f;
    if (c > 1e9f) c = 1e9f;
    return static_cast<int32_t>(c);
}

} // namespace

BeingContactSystem::BeingContactSystem() = default;
BeingContactSystem::~BeingContactSystem() = default;

int BeingContactSystem::AddGroup() {
    m_groups.emplace_back();
    return static_cast<int>(m_groups.size()) - 1;
}

void BeingContactSystem::Reserve(int beings) {
    if (beings <= 0) return;
    size_t n = static_cast<size_t>(beings);
    m_slots.reserve(n);
    m_entries.reserve(n);
    m_unsorted.reserve(n);
    m_entryBucket.reserve(n);
    m_slotById.reserve(n);
    m_pairs.reserve(n * 2);
    m_prevPairs.reserve(n * 2);
    m_keys.reserve(n * 2);
    m_radix.reserve(n * 2);
    m_radixTmp.reserve(n * 2);
    m_begin.reserve(n);
    m_end.reserve(n);
}

BeingHandle BeingContactSystem::Add(int group, uint32_t id, float x, float y, float radius,
                                    bool enabled) {
    if (group < 0 || group >= GroupCount()) return {};
    if (m_slotById.count(id)) return {};
    uint32_t slotIndex;
    if (!m_freeSlots.empty()) {
        slotIndex = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slotIndex = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    Group_& g = m_groups[static_cast<size_t>(group)];
    Slot& s = m_slots[slotIndex];
    s.group = group;
    s.position = static_cast<uint32_t>(g.circles.size());
    g.circles.push_back(Circle{id, x, y, radius < 0.f ? 0.f : radius, enabled});
    g.slotOf.push_back(slotIndex);
    m_slotById.emplace(id, slotIndex);
    ++m_liveCount;
    return BeingHandle{slotIndex, s.generation};
}

BeingContactSystem::Circle* BeingContactSystem::Mutable(BeingHandle h) {
    if (h.index >= m_slots.size()) return nullptr;
    Slot& s = m_slots[h.index];
    if (s.group < 0 || s.generation != h.generation) return nullptr;
    return &m_groups[static_cast<size_t>(s.group)].circles[s.position];
}

const BeingContactSystem::Circle* BeingContactSystem::Get(BeingHandle h) const {
    return const_cast<BeingContactSystem*>(this)->Mutable(h);
}

bool BeingContactSystem::IsAlive(BeingHandle h) const { return Get(h) != nullptr; }

BeingHandle BeingContactSystem::Find(uint32_t id) const {
    auto it = m_slotById.find(id);
    if (it == m_slotById.end()) return {};
    return BeingHandle{it->second, m_slots[it->second].generation};
}

void BeingContactSystem::Remove(BeingHandle h) {
    Circle* c = Mutable(h);
    if (!c) return;
    const uint32_t id = c->id;
    Slot& s = m_slots[h.index];
    Group_& g = m_groups[static_cast<size_t>(s.group)];
    // Swap-remove keeps the group contiguous; fix the moved circle's slot.
    const uint32_t last = static_cast<uint32_t>(g.circles.size()) - 1;
    if (s.position != last) {
        g.circles[s.position] = g.circles[last];
        g.slotOf[s.position] = g.slotOf[last];
        m_slots[g.slotOf[s.position]].position = s.position;
    }
    g.circles.pop_back();
    g.slotOf.pop_back();
    s.group = -1;
    s.position = 0;
    ++s.generation;
    m_freeSlots.push_back(h.index);
    m_slotById.erase(id);
    --m_liveCount;
    // The circle is gone: its pairs must neither end nor survive into a
    // later circle that reuses the id.
    std::erase_if(m_pairs, [id](const BeingContactPair& p) { return p.a == id || p.b == id; });
}

void BeingContactSystem::SetPosition(BeingHandle h, float x, float y) {
    if (Circle* c = Mutable(h)) {
        c->x = x;
        c->y = y;
    }
}

void BeingContactSystem::SetCircle(BeingHandle h, float x, float y, float radius) {
    if (Circle* c = Mutable(h)) {
        c->x = x;
        c->y = y;
        c->radius = radius < 0.f ? 0.f : radius;
    }
}

void BeingContactSystem::SetRadius(BeingHandle h, float radius) {
    if (Circle* c = Mutable(h)) c->radius = radius < 0.f ? 0.f : radius;
}

void BeingContactSystem::SetEnabled(BeingHandle h, bool enabled) {
    if (Circle* c = Mutable(h)) c->enabled = enabled;
}

std::span<const BeingContactSystem::Circle> BeingContactSystem::Group(int group) const {
    if (group < 0 || group >= GroupCount()) return {};
    return m_groups[static_cast<size_t>(group)].circles;
}

void BeingContactSystem::Clear() {
    m_groups.clear();
    m_slots.clear();
    m_freeSlots.clear();
    m_slotById.clear();
    m_liveCount = 0;
    m_pairs.clear();
    m_prevPairs.clear();
    m_begin.clear();
    m_end.clear();
}

void BeingContactSystem::Step() {
    std::swap(m_pairs, m_prevPairs);
    m_pairs.clear();
    BuildGrid();
    FindPairs();
    DiffPairs();
}

// Counting sort of the enabled circles into hashed cells of size 2 x the
// largest radius, so any overlapping pair sits in the same or adjacent cells.
void BeingContactSystem::BuildGrid() {
    m_unsorted.clear();
    float maxR = 0.f;
    for (const Group_& g : m_groups) {
        for (const Circle& c : g.circles) {
            if (!c.enabled) continue;
            m_unsorted.push_back(GridEntry{c.x, c.y, c.radius, c.id, 0, 0});
            maxR = std::max(maxR, c.radius);
        }
    }
    const size_t n = m_unsorted.size();
    m_entries.resize(n);
    if (n < 2 || maxR <= 0.f) {
        m_bucketMask = 0;
        m_bucketStart.assign(2, 0);
        return;
    }
    m_invCell = 1.f / (2.f * maxR);
    uint32_t buckets = 16;
    while (buckets < n * 2) buckets <<= 1;
    m_bucketMask = buckets - 1;
    m_bucketStart.assign(buckets + 1, 0);
    m_entryBucket.resize(n);
    for (size_t i = 0; i < n; ++i) {
        GridEntry& e = m_unsorted[i];
        e.cx = CellOf(e.x, m_invCell);
        e.cy = CellOf(e.y, m_invCell);
        uint32_t b = HashCell(e.cx, e.cy, m_bucketMask);
        m_entryBucket[i] = b;
        ++m_bucketStart[b + 1];
    }
    for (uint32_t b = 0; b < buckets; ++b) m_bucketStart[b + 1] += m_bucketStart[b];
    // Scatter with a moving cursor per bucket; the cursors end at the next
    // bucket's start, so shift back afterwards.
    for (size_t i = 0; i < n; ++i) m_entries[m_bucketStart[m_entryBucket[i]]++] = m_unsorted[i];
    for (uint32_t b = buckets; b > 0; --b) m_bucketStart[b] = m_bucketStart[b - 1];
    m_bucketStart[0] = 0;
}

void BeingContactSystem::FindPairs() {
    const uint32_t n = static_cast<uint32_t>(m_entries.size());
    if (n < 2 || m_bucketMask == 0) return;
    // Own cell (later entries only) plus the four forward neighbours: every
    // pair of adjacent cells is visited from exactly one side. Buckets can
    // hold other cells (hash collisions); the cell check skips those, so no
    // pair is tested twice.
    static constexpr int kForward[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    // Pairs collect as (a << 32 | b) keys: sorting plain integers is several
    // times cheaper than sorting the pair structs through a comparator.
    m_keys.clear();
    auto test = [this](const GridEntry& e, const GridEntry& o) {
        const float dx = o.x - e.x, dy = o.y - e.y, rr = o.r + e.r + kTouchSlop;
        if (dx * dx + dy * dy < rr * rr) {
            const uint64_t lo = std::min(e.id, o.id), hi = std::max(e.id, o.id);
            m_keys.push_back(lo << 32 | hi);
        }
    };
    // Entries of one cell sit next to each other (one bucket), so the bucket
    // ranges of the cell and its neighbours are looked up once per run of them.
    struct Range { uint32_t from, to; };
    Range near[4] = {};
    uint32_t ownEnd = 0;
    int32_t runX = 0, runY = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const GridEntry& e = m_entries[i];
        if (i == 0 || e.cx != runX || e.cy != runY) {
            runX = e.cx;
            runY = e.cy;
            ownEnd = m_bucketStart[HashCell(runX, runY, m_bucketMask) + 1];
            for (int k = 0; k < 4; ++k) {
                const uint32_t b = HashCell(runX + kForward[k][0], runY + kForward[k][1], m_bucketMask);
                near[k] = {m_bucketStart[b], m_bucketStart[b + 1]};
            }
        }
        for (uint32_t j = i + 1; j < ownEnd; ++j) {
            const GridEntry& o = m_entries[j];
            if (o.cx == e.cx && o.cy == e.cy) test(e, o);
        }
        for (int k = 0; k < 4; ++k) {
            const int32_t cx = e.cx + kForward[k][0], cy = e.cy + kForward[k][1];
            for (uint32_t j = near[k].from; j < near[k].to; ++j) {
                const GridEntry& o = m_entries[j];
                if (o.cx == cx && o.cy == cy) test(e, o);
            }
        }
    }
    SortKeys();
    m_pairs.resize(m_keys.size());
    for (size_t k = 0; k < m_keys.size(); ++k)
        m_pairs[k] = BeingContactPair{static_cast<uint32_t>(m_keys[k] >> 32), static_cast<uint32_t>(m_keys[k])};
}

// Ids below 2^16 (the usual case) fit a pair in 32 bits; four byte-wide
// counting passes then beat a comparison sort, whose branches mispredict on
// every other compare. Larger ids take the comparison sort.
void BeingContactSystem::SortKeys() {
    const size_t n = m_keys.size();
    uint64_t any = 0;
    for (uint64_t k : m_keys) any |= k;
    if (n < 64 || (any >> 48) != 0 || (any & 0xFFFF0000u) != 0) {
        std::sort(m_keys.begin(), m_keys.end());
        return;
    }
    m_radix.resize(n);
    m_radixTmp.resize(n);
    for (size_t i = 0; i < n; ++i)
        m_radix[i] = static_cast<uint32_t>(m_keys[i] >> 16) | static_cast<uint32_t>(m_keys[i] & 0xFFFFu);
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t count[257] = {};
        for (uint32_t k : m_radix) ++count[((k >> shift) & 0xFFu) + 1];
        for (int d = 0; d < 256; ++d) count[d + 1] += count[d];
        for (uint32_t k : m_radix) m_radixTmp[count[(k >> shift) & 0xFFu]++] = k;
        m_radix.swap(m_radixTmp);
    }
    for (size_t i = 0; i < n; ++i)
        m_keys[i] = static_cast<uint64_t>(m_radix[i] >> 16) << 32 | (m_radix[i] & 0xFFFFu);
}

void BeingContactSystem::DiffPairs() {
    m_begin.clear();
    m_end.clear();
    size_t i = 0, j = 0;
    while (i < m_pairs.size() || j < m_prevPairs.size()) {
        if (j == m_prevPairs.size() || (i < m_pairs.size() && PairLess(m_pairs[i], m_prevPairs[j]))) {
            m_begin.push_back(m_pairs[i++]);
        } else if (i == m_pairs.size() || PairLess(m_prevPairs[j], m_pairs[i])) {
            m_end.push_back(m_prevPairs[j++]);
        } else {
            ++i;
            ++j;
        }
    }
}

} // namespace Engine
