#pragma once
// BeingContactSystem: overlap detection for the beings orbiting planets.
//
// Beings are small circles that move every frame and only need begin (and
// optionally end) overlap events among themselves, so they stay out of Box2D:
// its sensor pipeline costs an order of magnitude more for the same events.
//
// Owns: the circles in one array by handle slot, a list of candidate pairs (every pair closer than the sum of radii plus a margin,
// found on a hashed uniform grid), and the sorted list of pairs overlapping at
// the last Step. Beings creep along their rings, so the candidates hold for many
// frames: a Step tests only them. A circle that has moved or grown by more than
// half the margin since it was listed, and one that appears (added or enabled),
// is listed again on its own against the last search's grid and the circles
// listed since; past a few dozen such circles in a Step, or once those listed
// since outnumber the circles, a new search is cheaper; when circles move so
// fast that every Step searches, the margin is dropped. Groups only check
// the caller's bookkeeping (the physics world keeps one): every circle is
// tested against every other, so orbit rings that cross report their contacts.
//
// Events: a pair is reported by BeginEvents() exactly once per new overlap
// (enabling a circle that already overlaps counts as new; separating and
// overlapping again reports again). EndEvents() lists pairs that stopped
// overlapping (separated, or one side disabled). Removing a circle drops its
// pairs silently; events already produced are left alone, so a handler may
// remove beings while it walks them (look ids up, they can be gone).
// Pairs are ordered (a < b by user id), events sorted by (a, b).
//
// After warm-up (capacity reached) Step() does not allocate.
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

struct BeingContactPair {
    uint32_t a = 0; // smaller user id
    uint32_t b = 0; // larger user id
    bool operator==(const BeingContactPair&) const = default;
};

// Stable reference to one circle; stale after Remove (checked by generation).
struct BeingHandle {
    uint32_t index = 0xFFFFFFFFu;
    uint32_t generation = 0;
    bool IsValid() const { return index != 0xFFFFFFFFu; }
    bool operator==(const BeingHandle&) const = default;
};

class BeingContactSystem {
public:
    struct Circle {
        uint32_t id; // caller's id (the being's UID); unique among live circles
        float x, y;
        float radius;
        bool enabled;
    };

    BeingContactSystem();
    ~BeingContactSystem();
    BeingContactSystem(const BeingContactSystem&) = delete;
    BeingContactSystem& operator=(const BeingContactSystem&) = delete;

    // Add checks the group index. Returns the new group's index.
    int AddGroup();
    int GroupCount() const { return m_groupCount; }
    // Capacity hint so the first frames do not grow arrays one by one.
    void Reserve(int beings);

    // id must be unique among live circles; returns an invalid handle when the
    // id is already present or the group does not exist.
    BeingHandle Add(int group, uint32_t id, float x, float y, float radius, bool enabled = true);
    void Remove(BeingHandle h); // stale handle: ignored
    bool IsAlive(BeingHandle h) const;

    void SetPosition(BeingHandle h, float x, float y);
    void SetRadius(BeingHandle h, float radius);
    void SetCircle(BeingHandle h, float x, float y, float radius); // position and radius at once
    void SetEnabled(BeingHandle h, bool enabled);
    std::optional<Circle> Get(BeingHandle h) const; // empty when stale
    BeingHandle Find(uint32_t id) const;            // invalid when absent
    int Count() const { return m_liveCount; }

    // Finds every overlapping pair of enabled circles and diffs against the
    // previous Step. Events stay valid until the next Step/Remove/Clear.
    void Step();
    std::span<const BeingContactPair> BeginEvents() const { return m_begin; }
    std::span<const BeingContactPair> EndEvents() const { return m_end; }
    // Sorted pairs overlapping at the last Step.
    std::span<const BeingContactPair> CurrentPairs() const {
        DropRemovedPairs();
        return m_pairs;
    }

    void Clear(); // removes every circle and group, no events

private:
    struct GridEntry {
        float x, y, r; // r includes half the margin
        uint32_t id, slot, listing;
        int32_t cx, cy; // cell coordinates
    };
    // One slot (what a handle indexes): the circle, and where it was listed.
    struct Live {
        int32_t group = -1; // -1: free
        uint32_t generation = 0;
        float x = 0.f, y = 0.f, r = 0.f;
        float x0 = 0.f, y0 = 0.f, r0 = 0.f; // when listed
        uint32_t id = 0;
        uint32_t listing = 0; // bumped on every listing and removal: older candidates are dead
        bool enabled = false;
        bool listed = false; // its candidates are in m_candidates
    };
    struct Candidate {
        uint64_t key;    // smaller id << 32 | larger id: the event order
        uint32_t sa, sb; // slots of the smaller and the larger id
        uint32_t la, lb; // their listings when found
    };

    Live* Mutable(BeingHandle h);
    bool RelistMovers();
    bool Alive(const Candidate& c) const { return m_live[c.sa].listing == c.la && m_live[c.sb].listing == c.lb; }
    void Search();
    void BuildGrid();
    void FindCandidates();
    void SortCandidates();
    void ListNewcomers();
    void TestCandidates();
    void DiffPairs();
    void DropRemovedPairs() const; // the pairs of circles removed since the last Step

    int m_groupCount = 0;
    std::vector<uint32_t> m_freeSlots;
    int m_liveCount = 0;

    std::vector<Live> m_live;                  // by slot
    std::vector<Candidate> m_candidates;       // sorted by key
    std::vector<Candidate> m_found;            // scratch: the newcomers' candidates
    std::vector<Candidate> m_merged;           // scratch: the merge of both, or a sort's gather
    std::vector<uint64_t> m_radix, m_radixTmp; // scratch: sort words
    std::vector<uint32_t> m_newcomers;         // scratch: slots to list this Step
    // Circles listed after the last search, where they were listed, hashed into
    // the search grid's cells as linked lists (a relisted circle leaves a dead entry).
    std::vector<GridEntry> m_since;
    std::vector<uint32_t> m_sinceNext; // entry -> next in its bucket
    std::vector<uint32_t> m_sinceHead; // bucket -> first entry
    bool m_searchNeeded = true;
    float m_margin = 0.f; // of the last search
    // When every Step searches anyway (circles racing past the margin), the
    // candidates buy nothing: search for the touching pairs alone, and try the
    // margin again now and then.
    bool m_exact = false;
    int m_stepsSinceSearch = 1 << 20; // the first search uses the margin
    int m_exactSearches = 0;
    float m_searchMaxR = 0.f; // largest radius at the last search

    // Kept between frames so Step does not allocate; the grid stays as the last
    // search built it (newcomers are matched against it).
    std::vector<GridEntry> m_entries;    // enabled circles, sorted by cell bucket
    std::vector<uint32_t> m_bucketStart; // bucket -> first entry (size buckets + 1)
    std::vector<uint32_t> m_entryBucket; // unsorted entry -> bucket
    std::vector<GridEntry> m_unsorted;
    uint32_t m_bucketMask = 0;
    float m_invCell = 1.f;

    // At the last Step, sorted; pairs of removed circles go before they are read.
    mutable std::vector<BeingContactPair> m_pairs;
    mutable std::vector<uint32_t> m_removedIds; // removed since, their pairs still in m_pairs
    std::vector<BeingContactPair> m_prevPairs;  // scratch: the Step before
    std::vector<BeingContactPair> m_begin;
    std::vector<BeingContactPair> m_end;
    std::unordered_map<uint32_t, uint32_t> m_slotById; // live id -> slot
};

} // namespace Engine
