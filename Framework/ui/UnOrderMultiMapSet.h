#pragma once
// UnOrderMultiMapSet<TKey, TValue>: a map from key to an unordered set of values;
// a key whose set empties is dropped.
#include <unordered_map>
#include <unordered_set>

namespace Framework {

template <class TKey, class TValue>
class UnOrderMultiMapSet {
public:
    using Set = std::unordered_set<TValue>;

    // The key's set, or a new empty set that is not stored.
    Set operator[](const TKey& key) const {
        auto it = m_map.find(key);
        return it == m_map.end() ? Set{} : it->second;
    }
    const std::unordered_map<TKey, Set>& GetDictionary() const { return m_map; }
    void Add(const TKey& key, const TValue& value) { m_map[key].insert(value); }
    bool Remove(const TKey& key, const TValue& value) {
        auto it = m_map.find(key);
        if (it == m_map.end()) return false;
        bool removed = it->second.erase(value) != 0;
        if (it->second.empty()) m_map.erase(it);
        return removed;
    }
    bool Contains(const TKey& key, const TValue& value) const {
        auto it = m_map.find(key);
        return it != m_map.end() && it->second.count(value) != 0;
    }
    int Count() const {
        size_t n = 0;
        for (auto& [k, s] : m_map) n += s.size();
        return static_cast<int>(n);
    }

private:
    std::unordered_map<TKey, Set> m_map;
};

} // namespace Framework
