#pragma once
// UnOrderMultiMapSet<K, V>: a map from a key to a hash set of values. A key exists
// only while its set is not empty; reading a missing key gives an empty set that
// is not stored.
#include <cstddef>
#include <unordered_map>
#include <unordered_set>

namespace GameBase {

template <class K, class V>
class UnOrderMultiMapSet {
public:
    using Set = std::unordered_set<V>;
    using Map = std::unordered_map<K, Set>;

    // True when the value was not there yet.
    bool Add(const K& key, const V& value) { return _dataMap[key].insert(value).second; }

    bool Remove(const K& key, const V& value) {
        auto it = _dataMap.find(key);
        if (it == _dataMap.end()) return false;
        if (it->second.erase(value) == 0) return false;
        if (it->second.empty()) _dataMap.erase(it);
        return true;
    }

    bool Contains(const K& key, const V& value) const {
        auto it = _dataMap.find(key);
        return it != _dataMap.end() && it->second.count(value) != 0;
    }
    bool ContainsKey(const K& key) const { return _dataMap.find(key) != _dataMap.end(); }

    // The stored set, or an empty one (not stored) for a missing key.
    Set operator[](const K& key) const {
        auto it = _dataMap.find(key);
        return it == _dataMap.end() ? Set{} : it->second;
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& [key, set] : _dataMap) n += set.size();
        return n;
    }

    const Map& GetDictionary() const { return _dataMap; }
    void Clear() { _dataMap.clear(); }

private:
    Map _dataMap;
};

} // namespace GameBase
