#include "Engine/physics/BeingContactSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Circles closer than the sum of their radii plus this count as touching:
// the same grazing tolerance as Box2D's overlap test, so both agree.
constexpr float kTouchSlop = 1.2e-6f; // about 10 x FLT_EPSILON

// Candidates are every pair closer than their radii plus this share of the
// largest radius; a search holds until a circle has drifted by half of it.
constexpr float kMarginShare = 3.f;
// An exact search runs every Step; one in this many tries the margin again.
constexpr int kExactProbe = 32;
// Circles listed between searches are matched against the old grid one by one;
// past this many in one Step a new search is cheaper.
constexpr size_t kMaxNewcomers = 32;
constexpr uint32_t kEnd = 0xFFFFFFFFu;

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

int BeingContactSystem::AddGroup() { return m_groupCount++; }

void BeingContactSystem::Reserve(int beings) {
    if (beings <= 0) return;
    size_t n = static_cast<size_t>(beings);
    m_live.reserve(n);
    m_entries.reserve(n);
    m_unsorted.reserve(n);
    m_entryBucket.reserve(n);
    m_slotById.reserve(n);
    m_pairs.reserve(n * 2);
    m_prevPairs.reserve(n * 2);
    m_candidates.reserve(n * 4);
    m_found.reserve(n * 4);
    m_merged.reserve(n * 4);
    m_newcomers.reserve(kMaxNewcomers + 1);
    m_since.reserve(n);
    m_sinceNext.reserve(n);
    m_begin.reserve(n);
    m_end.reserve(n);
}

BeingHandle BeingContactSystem::Add(int group, uint32_t id, float x, float y, float radius, bool enabled) {
    if (group < 0 || group >= GroupCount()) return {};
    if (m_slotById.count(id)) return {};
    uint32_t slotIndex;
    if (!m_freeSlots.empty()) {
        slotIndex = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slotIndex = static_cast<uint32_t>(m_live.size());
        m_live.emplace_back();
    }
    Live& l = m_live[slotIndex];
    const uint32_t listing = l.listing + 1, generation = l.generation;
    l = Live{};
    l.group = group;
    l.generation = generation;
    l.listing = listing;
    l.x = x;
    l.y = y;
    l.r = radius < 0.f ? 0.f : radius;
    l.id = id;
    l.enabled = enabled;
    m_slotById.emplace(id, slotIndex);
    ++m_liveCount;
    return BeingHandle{slotIndex, generation};
}

BeingContactSystem::Live* BeingContactSystem::Mutable(BeingHandle h) {
    if (h.index >= m_live.size()) return nullptr;
    Live& l = m_live[h.index];
    if (l.group < 0 || l.generation != h.generation) return nullptr;
    return &l;
}

std::optional<BeingContactSystem::Circle> BeingContactSystem::Get(BeingHandle h) const {
    const Live* l = const_cast<BeingContactSystem*>(this)->Mutable(h);
    if (!l) return std::nullopt;
    return Circle{l->id, l->x, l->y, l->r, l->enabled};
}

bool BeingContactSystem::IsAlive(BeingHandle h) const {
    return const_cast<BeingContactSystem*>(this)->Mutable(h) != nullptr;
}

BeingHandle BeingContactSystem::Find(uint32_t id) const {
    auto it = m_slotById.find(id);
    if (it == m_slotById.end()) return {};
    return BeingHandle{it->second, m_live[it->second].generation};
}

void BeingContactSystem::Remove(BeingHandle h) {
    Live* l = Mutable(h);
    if (!l) return;
    const uint32_t id = l->id;
    // Its candidates die with the listing; a later circle in the slot is new,
    // and the old handles stale.
    const uint32_t listing = l->listing + 1, generation = l->generation + 1;
    *l = Live{};
    l->listing = listing;
    l->generation = generation;
    m_freeSlots.push_back(h.index);
    m_slotById.erase(id);
    --m_liveCount;
    // The circle is gone: its pairs must neither end nor survive into a
    // later circle that reuses the id. Dropped in one pass for all the circles
    // removed before the next Step (a walk per removal cost a frame's worth when
    // a crowd leaves at once).
    m_removedIds.push_back(id);
}

void BeingContactSystem::DropRemovedPairs() const {
    if (m_removedIds.empty()) return;
    std::sort(m_removedIds.begin(), m_removedIds.end());
    auto gone = [this](uint32_t id) { return std::binary_search(m_removedIds.begin(), m_removedIds.end(), id); };
    std::erase_if(m_pairs, [&gone](const BeingContactPair& p) { return gone(p.a) || gone(p.b); });
    m_removedIds.clear();
}

void BeingContactSystem::SetPosition(BeingHandle h, float x, float y) {
    if (Live* l = Mutable(h)) {
        l->x = x;
        l->y = y;
    }
}

void BeingContactSystem::SetCircle(BeingHandle h, float x, float y, float radius) {
    if (Live* l = Mutable(h)) {
        l->x = x;
        l->y = y;
        l->r = radius < 0.f ? 0.f : radius;
    }
}

void BeingContactSystem::SetRadius(BeingHandle h, float radius) {
    if (Live* l = Mutable(h)) l->r = radius < 0.f ? 0.f : radius;
}

void BeingContactSystem::SetEnabled(BeingHandle h, bool enabled) {
    if (Live* l = Mutable(h)) l->enabled = enabled;
}

void BeingContactSystem::Clear() {
    m_groupCount = 0;
    m_live.clear();
    m_freeSlots.clear();
    m_slotById.clear();
    m_liveCount = 0;
    m_pairs.clear();
    m_prevPairs.clear();
    m_removedIds.clear();
    m_candidates.clear();
    m_since.clear();
    m_sinceNext.clear();
    m_entries.clear();
    m_searchNeeded = true;
    m_exact = false;
    m_stepsSinceSearch = 1 << 20;
    m_begin.clear();
    m_end.clear();
}

void BeingContactSystem::Step() {
    DropRemovedPairs();
    std::swap(m_pairs, m_prevPairs);
    m_pairs.clear();
    ++m_stepsSinceSearch;
    if (m_searchNeeded || m_exact || !RelistMovers()) Search();
    TestCandidates();
    DiffPairs();
}

// A listed circle still within half the margin (position drift plus radius
// growth) of where it was listed keeps its candidates: a pair left out was at
// least its radii plus the margin apart then, so it cannot touch before one of
// the two has drifted that far. Circles past that, and circles enabled or added
// since, are listed again where they stand. False when a search is cheaper.
bool BeingContactSystem::RelistMovers() {
    // Under half, so rounding at the boundary cannot lose a pair.
    const float limit = 0.45f * m_margin;
    m_newcomers.clear();
    for (size_t slot = 0; slot < m_live.size(); ++slot) {
        Live& l = m_live[slot];
        if (l.listed) {
            const float room = limit - std::max(0.f, l.r - l.r0);
            const float dx = l.x - l.x0, dy = l.y - l.y0;
            if (room > 0.f && dx * dx + dy * dy <= room * room) continue;
            l.listed = false; // its candidates are stale from here on
            ++l.listing;
        }
        if (!l.enabled || l.group < 0) continue;
        if (m_newcomers.size() == kMaxNewcomers || l.r > m_searchMaxR) return false;
        m_newcomers.push_back(static_cast<uint32_t>(slot));
    }
    if (m_since.size() + m_newcomers.size() > std::max<size_t>(2 * kMaxNewcomers, m_entries.size())) return false;
    if (!m_newcomers.empty()) ListNewcomers();
    return true;
}

void BeingContactSystem::Search() {
    m_searchNeeded = false;
    if (m_exact) {
        m_exact = ++m_exactSearches % kExactProbe != 0;
    } else {
        m_exact = m_stepsSinceSearch <= 2; // the candidates lasted no time
        m_exactSearches = 0;
    }
    m_stepsSinceSearch = 0;
    m_since.clear();
    m_sinceNext.clear();
    BuildGrid();
    FindCandidates();
}

// Counting sort of the enabled circles, grown by half the margin, into hashed
// cells of twice the largest grown radius, so any candidate pair sits in the
// same or adjacent cells. Every enabled circle is listed where it stands now.
void BeingContactSystem::BuildGrid() {
    m_unsorted.clear();
    float maxR = 0.f;
    for (const Live& l : m_live)
        if (l.enabled && l.group >= 0) maxR = std::max(maxR, l.r);
    m_searchMaxR = maxR;
    // Exact: just wide enough to hold every pair the touch test accepts.
    m_margin = m_exact ? 4.f * kTouchSlop : kMarginShare * maxR;
    const float half = 0.5f * m_margin;
    for (uint32_t slot = 0; slot < m_live.size(); ++slot) {
        Live& l = m_live[slot];
        l.listed = l.enabled && l.group >= 0;
        if (!l.listed) continue;
        l.x0 = l.x;
        l.y0 = l.y;
        l.r0 = l.r;
        ++l.listing;
        m_unsorted.push_back(GridEntry{l.x, l.y, l.r + half, l.id, slot, l.listing, 0, 0});
    }
    const size_t n = m_unsorted.size();
    m_entries.resize(n);
    if (n == 0 || maxR <= 0.f) {
        // Nothing can touch; newcomers with a radius force a new search.
        m_entries.clear();
        m_bucketMask = 0;
        m_bucketStart.assign(2, 0);
        return;
    }
    m_invCell = 1.f / (2.f * (maxR + half));
    uint32_t buckets = 16;
    while (buckets < n * 2) buckets <<= 1;
    m_bucketMask = buckets - 1;
    m_bucketStart.assign(buckets + 1, 0);
    m_sinceHead.assign(buckets, kEnd);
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

namespace {
inline bool Near(float ax, float ay, float ar, float bx, float by, float br) {
    const float dx = bx - ax, dy = by - ay, rr = ar + br;
    return dx * dx + dy * dy < rr * rr;
}
} // namespace

void BeingContactSystem::FindCandidates() {
    m_candidates.clear();
    const uint32_t n = static_cast<uint32_t>(m_entries.size());
    if (n < 2 || m_bucketMask == 0) return;
    // Own cell (later entries only) plus the four forward neighbours: every
    // pair of adjacent cells is visited from exactly one side. Buckets can
    // hold other cells (hash collisions); the cell check skips those, so no
    // pair is tested twice.
    static constexpr int kForward[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    auto test = [this](const GridEntry& e, const GridEntry& o) {
        if (!Near(e.x, e.y, e.r, o.x, o.y, o.r)) return;
        if (e.id < o.id)
            m_candidates.push_back(Candidate{uint64_t(e.id) << 32 | o.id, e.slot, o.slot, e.listing, o.listing});
        else m_candidates.push_back(Candidate{uint64_t(o.id) << 32 | e.id, o.slot, e.slot, o.listing, e.listing});
    };
    // Entries of one cell sit next to each other (one bucket), so the bucket
    // ranges of the cell and its neighbours are looked up once per run of them.
    struct Range {
        uint32_t from, to;
    };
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
    SortCandidates();
}

// A pair packs into as many bits as its two ids need, followed by its index:
// byte-wide counting passes over those words, then one gather, beat a comparison
// sort of the records when every Step searches (ids grow through a long battle,
// so the width follows the largest id). Keys are unique: any sort gives the same
// order. Pairs too wide for one word take std::sort.
void BeingContactSystem::SortCandidates() {
    const size_t n = m_candidates.size();
    uint64_t any = 0;
    for (const Candidate& c : m_candidates) any |= c.key;
    auto width = [](uint64_t v) {
        int bits = 0;
        while (v) ++bits, v >>= 1;
        return bits;
    };
    const int idBits = std::max(width(any >> 32), width(any & 0xFFFFFFFFu));
    const int indexBits = width(n ? n - 1 : 0);
    if (n < 256 || 2 * idBits + indexBits > 64) {
        std::sort(m_candidates.begin(), m_candidates.end(),
                  [](const Candidate& l, const Candidate& r) { return l.key < r.key; });
        return;
    }
    m_radix.resize(n);
    m_radixTmp.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint64_t k = m_candidates[i].key;
        const uint64_t packed = (k >> 32) << idBits | (k & 0xFFFFFFFFu); // smaller id, larger id
        m_radix[i] = packed << indexBits | i;
    }
    const int top = indexBits + 2 * idBits;
    for (int shift = indexBits; shift < top; shift += 8) {
        uint32_t count[257] = {};
        for (uint64_t k : m_radix) ++count[((k >> shift) & 0xFFu) + 1];
        for (int d = 0; d < 256; ++d) count[d + 1] += count[d];
        for (uint64_t k : m_radix) m_radixTmp[count[(k >> shift) & 0xFFu]++] = k;
        m_radix.swap(m_radixTmp);
    }
    const uint64_t indexMask = indexBits == 64 ? ~0ull : (uint64_t(1) << indexBits) - 1;
    m_merged.resize(n);
    for (size_t i = 0; i < n; ++i) m_merged[i] = m_candidates[m_radix[i] & indexMask];
    std::swap(m_candidates, m_merged);
}

// A circle to list is matched where it stands against the grid's circles where
// they were listed (those not listed again since) and against the circles
// listed since that search where they were: the same margin argument holds.
// The candidates merge in key order, dropping the dead ones.
void BeingContactSystem::ListNewcomers() {
    m_found.clear();
    const float half = 0.5f * m_margin;
    auto add = [this](uint32_t s1, uint32_t s2) {
        const Live& a = m_live[s1];
        const Live& b = m_live[s2];
        if (a.id < b.id) m_found.push_back(Candidate{uint64_t(a.id) << 32 | b.id, s1, s2, a.listing, b.listing});
        else m_found.push_back(Candidate{uint64_t(b.id) << 32 | a.id, s2, s1, b.listing, a.listing});
    };
    // Without a grid nothing was searched with a radius: nothing can touch.
    if (m_bucketMask == 0) {
        for (uint32_t slot : m_newcomers) {
            Live& l = m_live[slot];
            ++l.listing;
            l.listed = true;
            l.x0 = l.x;
            l.y0 = l.y;
            l.r0 = l.r;
        }
        return;
    }
    // An entry of either grid counts while its circle is still listed from it.
    auto current = [this](const GridEntry& o) { return m_live[o.slot].listing == o.listing && m_live[o.slot].listed; };
    for (uint32_t slot : m_newcomers) {
        Live& l = m_live[slot];
        ++l.listing; // the candidates found now carry the new listing; its old entries die
        const float r = l.r + half;
        const int32_t cx = CellOf(l.x, m_invCell), cy = CellOf(l.y, m_invCell);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int32_t ox = cx + dx, oy = cy + dy;
                const uint32_t b = HashCell(ox, oy, m_bucketMask);
                for (uint32_t j = m_bucketStart[b]; j < m_bucketStart[b + 1]; ++j) {
                    const GridEntry& o = m_entries[j];
                    if (o.cx == ox && o.cy == oy && current(o) && Near(l.x, l.y, r, o.x, o.y, o.r)) add(slot, o.slot);
                }
                for (uint32_t j = m_sinceHead[b]; j != kEnd; j = m_sinceNext[j]) {
                    const GridEntry& o = m_since[j];
                    if (o.cx == ox && o.cy == oy && current(o) && Near(l.x, l.y, r, o.x, o.y, o.r)) add(slot, o.slot);
                }
            }
        }
        l.listed = true;
        l.x0 = l.x;
        l.y0 = l.y;
        l.r0 = l.r;
        const uint32_t b = HashCell(cx, cy, m_bucketMask);
        m_since.push_back(GridEntry{l.x, l.y, r, l.id, slot, l.listing, cx, cy});
        m_sinceNext.push_back(m_sinceHead[b]);
        m_sinceHead[b] = static_cast<uint32_t>(m_since.size()) - 1;
    }
    auto byKey = [](const Candidate& l, const Candidate& r) { return l.key < r.key; };
    std::sort(m_found.begin(), m_found.end(), byKey);
    // Into scratch (std::inplace_merge would allocate), then swap.
    m_merged.clear();
    size_t f = 0;
    for (const Candidate& c : m_candidates) {
        if (!Alive(c)) continue;
        while (f < m_found.size() && byKey(m_found[f], c)) m_merged.push_back(m_found[f++]);
        m_merged.push_back(c);
    }
    m_merged.insert(m_merged.end(), m_found.begin() + static_cast<std::ptrdiff_t>(f), m_found.end());
    std::swap(m_candidates, m_merged);
}

// The candidates that overlap now, in key order: the pairs of this Step, sorted.
void BeingContactSystem::TestCandidates() {
    // Written for every live candidate, kept by moving on only on a touch: the
    // test is a coin toss the branch predictor would keep losing.
    m_pairs.resize(m_candidates.size());
    size_t count = 0;
    for (const Candidate& c : m_candidates) {
        const Live& a = m_live[c.sa];
        const Live& b = m_live[c.sb];
        if (a.listing != c.la || b.listing != c.lb || !a.enabled || !b.enabled) continue;
        const float dx = b.x - a.x, dy = b.y - a.y, rr = b.r + a.r + kTouchSlop;
        m_pairs[count] = BeingContactPair{static_cast<uint32_t>(c.key >> 32), static_cast<uint32_t>(c.key)};
        count += dx * dx + dy * dy < rr * rr ? 1 : 0;
    }
    m_pairs.resize(count);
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
