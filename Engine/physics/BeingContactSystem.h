#pragma once
// BeingContactSystem: overlap detection for the beings orbiting planets.
//
// Beings are small circles that move every frame and only need begin (and
// optionally end) overlap events among themselves, so they stay out of Box2D:
// its sensor pipeline costs an order of magnitude more for the same events.
//
// Owns: per-group (one group per planet) contiguous arrays of circles, a hashed
// uniform grid rebuilt every Step, and the sorted list of pairs overlapping at
// the last Step. Beings of different groups are tested against each other too,
// so orbit rings that cross report their contacts.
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
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

struct BeingContactPair {
    uint32_t a = 0;  // smaller user id
    uint32_t b = 0;  // larger user id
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
        uint32_t id;      // caller's id (the being's UID); unique among live circles
        float x, y;
        float radius;
        bool enabled;
    };

    BeingContactSystem();
    ~BeingContactSystem();
    BeingContactSystem(const BeingContactSystem&) = delete;
    BeingContactSystem& operator=(const BeingContactSystem&) = delete;

    // Groups keep each planet's beings contiguous. Returns the group index.
    int AddGroup();
    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    // Capacity hint so the first frames do not grow arrays one by one.
    void Reserve(int beings);

    // id must be unique among live circles; returns an invalid handle when the
    // id is already present or the group does not exist.
    BeingHandle Add(int group, uint32_t id, float x, float y, float radius, bool enabled = true);
    void Remove(BeingHandle h);  // stale handle: ignored
    bool IsAlive(BeingHandle h) const;

    void SetPosition(BeingHandle h, float x, float y);
    void SetRadius(BeingHandle h, float radius);
    void SetCircle(BeingHandle h, float x, float y, float radius);  // position and radius at once
    void SetEnabled(BeingHandle h, bool enabled);
    const Circle* Get(BeingHandle h) const;  // null when stale
    BeingHandle Find(uint32_t id) const;     // invalid when absent
    int Count() const { return m_liveCount; }

    // All circles of one group, contiguous (order changes on Remove).
    std::span<const Circle> Group(int group) const;

    // Finds every overlapping pair of enabled circles and diffs against the
    // previous Step. Events stay valid until the next Step/Remove/Clear.
    void Step();
    std::span<const BeingContactPair> BeginEvents() const { return m_begin; }
    std::span<const BeingContactPair> EndEvents() const { return m_end; }
    // Sorted pairs overlapping at the last Step.
    std::span<const BeingContactPair> CurrentPairs() const { return m_pairs; }

    void Clear();  // removes every circle and group, no events

private:
    struct Slot {             // handle index -> location
        int32_t group = -1;   // -1: free
        uint32_t position = 0;
        uint32_t generation = 0;
    };
    struct Group_ {
        std::vector<Circle> circles;
        std::vector<uint32_t> slotOf;  // circle index -> slot index
    };
    struct GridEntry {
        float x, y, r;
        uint32_t id;
        int32_t cx, cy;  // cell coordinates
    };

    Circle* Mutable(BeingHandle h);
    void BuildGrid();
    void FindPairs();
    void SortKeys();
    void DiffPairs();

    std::vector<Group_> m_groups;
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    int m_liveCount = 0;

    // Per-Step scratch, kept between frames so Step does not allocate.
    std::vector<GridEntry> m_entries;     // enabled circles, sorted by cell bucket
    std::vector<uint32_t> m_bucketStart;  // bucket -> first entry (size buckets + 1)
    std::vector<uint32_t> m_entryBucket;  // unsorted entry -> bucket
    std::vector<GridEntry> m_unsorted;
    uint32_t m_bucketMask = 0;
    float m_invCell = 1.f;

    std::vector<BeingContactPair> m_pairs;      // at the last Step, sorted
    std::vector<BeingContactPair> m_prevPairs;  // scratch: the Step before
    std::vector<uint64_t> m_keys;               // scratch: pairs found, packed for sorting
    std::vector<uint32_t> m_radix, m_radixTmp;  // scratch: the same in 32 bits when ids are small
    std::vector<BeingContactPair> m_begin;
    std::vector<BeingContactPair> m_end;
    std::unordered_map<uint32_t, uint32_t> m_slotById;  // live id -> slot
};

} // namespace Engine
