#pragma once
// UidMap<T>: the level's registry of objects keyed by UID, owning them.
// UIDs are drawn from an ever-growing counter and registered right away, so keeping
// the entries sorted by UID is the same as keeping insertion order, and a walk is a
// plain vector walk in that order. Find goes through a hash index (uid -> entry) beside
// the vector; Remove empties the entry and leaves the hole until the next walk (or
// until holes are a quarter of the vector) closes them all in one pass, so neither
// costs more than a few probes. Nothing allocates once the vector and index have grown.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace GameLogic {

template <class T>
class UidMap {
public:
    using Entry = std::pair<int32_t, std::unique_ptr<T>>;

    T* Add(int32_t uid, std::unique_ptr<T> obj) {
        T* raw = obj.get();
        if (!raw) {
            Remove(uid);
            return nullptr;
        }
        if (const uint32_t* at = Slot(uid)) {
            m_Entries[*at].second = std::move(obj);
            return raw;
        }
        if (m_Entries.empty() || m_Entries.back().first < uid) {
            Room();
            m_Entries.emplace_back(uid, std::move(obj));
            Index(uid, static_cast<uint32_t>(m_Entries.size() - 1));
            return raw;
        }
        // Out of order (not the counter's way): keep the order, rebuild the index.
        Compact();
        auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), uid,
                                   [](const Entry& e, int32_t k) { return e.first < k; });
        m_Entries.emplace(it, uid, std::move(obj));
        Room();
        Reindex();
        return raw;
    }
    T* Find(int32_t uid) const {
        const uint32_t* at = Slot(uid);
        return at ? m_Entries[*at].second.get() : nullptr;
    }
    std::unique_ptr<T> Remove(int32_t uid) {
        const uint32_t* at = Slot(uid);
        if (!at) return nullptr;
        std::unique_ptr<T> obj = std::move(m_Entries[*at].second);
        Unindex(uid);
        ++m_Holes;
        if (m_Holes * 4 > m_Entries.size()) Compact();
        return obj;
    }
    size_t Size() const { return m_Entries.size() - m_Holes; }
    bool Empty() const { return Size() == 0; }
    // The live entries in UID order (holes are closed first).
    const std::vector<Entry>& Entries() const {
        Compact();
        return m_Entries;
    }
    std::vector<Entry>& Entries() {
        Compact();
        return m_Entries;
    }
    void Clear() {
        m_Entries.clear();
        std::fill(m_Table.begin(), m_Table.end(), Cell{});
        m_Used = 0;
        m_Holes = 0;
    }

private:
    static constexpr int32_t kFree = INT32_MIN;
    struct Cell {
        int32_t uid = kFree;
        uint32_t at = 0;
    };

    size_t Home(int32_t uid) const {
        // Fibonacci hashing: consecutive UIDs spread over the table.
        return static_cast<size_t>((static_cast<uint32_t>(uid) * 2654435769u) >> m_Shift);
    }
    uint32_t* SlotOf(int32_t uid) const {
        if (m_Table.empty() || uid == kFree) return nullptr;
        const size_t mask = m_Table.size() - 1;
        for (size_t i = Home(uid);; i = (i + 1) & mask) {
            Cell& c = m_Table[i];
            if (c.uid == uid) return &c.at;
            if (c.uid == kFree) return nullptr;
        }
    }
    const uint32_t* Slot(int32_t uid) const { return SlotOf(uid); }
    // Room in the index for one more entry than the vector holds.
    void Room() {
        if ((m_Entries.size() - m_Holes + 1) * 2 <= m_Table.size()) return;
        size_t n = m_Table.empty() ? 64 : m_Table.size();
        while ((m_Entries.size() - m_Holes + 1) * 2 > n) n *= 2;
        m_Table.assign(n, Cell{});
        m_Shift = 32;
        for (size_t s = n; s > 1; s >>= 1) --m_Shift;
        m_Used = 0;
        for (size_t k = 0; k < m_Entries.size(); ++k)
            if (m_Entries[k].second) Index(m_Entries[k].first, static_cast<uint32_t>(k));
    }
    void Index(int32_t uid, uint32_t at) {
        const size_t mask = m_Table.size() - 1;
        size_t i = Home(uid);
        while (m_Table[i].uid != kFree) i = (i + 1) & mask;
        m_Table[i] = {uid, at};
        ++m_Used;
    }
    void Unindex(int32_t uid) {
        // Linear probing: shift the following cells back so no probe chain breaks.
        const size_t mask = m_Table.size() - 1;
        size_t i = Home(uid);
        while (m_Table[i].uid != uid) i = (i + 1) & mask;
        for (size_t j = (i + 1) & mask; m_Table[j].uid != kFree; j = (j + 1) & mask) {
            const size_t home = Home(m_Table[j].uid);
            // Cell j may move to i when its home is not in (i, j] cyclically.
            if (((j - home) & mask) >= ((j - i) & mask)) {
                m_Table[i] = m_Table[j];
                i = j;
            }
        }
        m_Table[i] = Cell{};
        --m_Used;
    }
    void Reindex() {
        std::fill(m_Table.begin(), m_Table.end(), Cell{});
        m_Used = 0;
        for (size_t k = 0; k < m_Entries.size(); ++k)
            if (m_Entries[k].second) Index(m_Entries[k].first, static_cast<uint32_t>(k));
    }
    void Compact() const {
        if (m_Holes == 0) return;
        size_t w = 0;
        for (size_t r = 0; r < m_Entries.size(); ++r) {
            if (!m_Entries[r].second) continue;
            if (w != r) {
                m_Entries[w] = std::move(m_Entries[r]);
                *SlotOf(m_Entries[w].first) = static_cast<uint32_t>(w);
            }
            ++w;
        }
        m_Entries.resize(w);
        m_Holes = 0;
    }

    // A walk closes the holes first, even through a const registry: mutable.
    mutable std::vector<Entry> m_Entries; // by UID; removed entries are null until compacted
    mutable std::vector<Cell> m_Table;    // open addressing, a power of two, at most half full
    size_t m_Used = 0;
    mutable size_t m_Holes = 0;
    int m_Shift = 32;
};

} // namespace GameLogic
