#pragma once
// UidMap<T>: the level's registry of objects keyed by UID, owning them.
// UIDs are drawn from an ever-growing counter and registered right away, so keeping
// the entries sorted by UID is the same as keeping insertion order; lookups are a
// binary search and a walk is a plain vector walk. Insertion at the end and removal
// allocate nothing once the vector has grown.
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
        if (m_Entries.empty() || m_Entries.back().first < uid) {
            m_Entries.emplace_back(uid, std::move(obj));
        } else {
            auto it = Lower(uid);
            if (it != m_Entries.end() && it->first == uid) it->second = std::move(obj);
            else m_Entries.emplace(it, uid, std::move(obj));
        }
        return raw;
    }
    T* Find(int32_t uid) const {
        auto it = std::lower_bound(m_Entries.begin(), m_Entries.end(), uid,
                                   [](const Entry& e, int32_t k) { return e.first < k; });
        return (it != m_Entries.end() && it->first == uid) ? it->second.get() : nullptr;
    }
    std::unique_ptr<T> Remove(int32_t uid) {
        auto it = Lower(uid);
        if (it == m_Entries.end() || it->first != uid) return nullptr;
        std::unique_ptr<T> obj = std::move(it->second);
        m_Entries.erase(it);
        return obj;
    }
    size_t Size() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    std::vector<Entry>& Entries() { return m_Entries; }
    void Clear() { m_Entries.clear(); }

private:
    typename std::vector<Entry>::iterator Lower(int32_t uid) {
        return std::lower_bound(m_Entries.begin(), m_Entries.end(), uid,
                                [](const Entry& e, int32_t k) { return e.first < k; });
    }
    std::vector<Entry> m_Entries;
};

} // namespace GameLogic
