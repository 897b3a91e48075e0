#pragma once
// ConfigMapTable: the common body of every map table. Owns its rows (contiguous,
// in file order) and indexes them by their key field. Reading: a row count, then
// the rows; a count of 0 or less is an empty table, bytes after the last row are
// ignored, and a repeated key fails the whole table (std::invalid_argument).
// The key index lives in the table's own arena (one allocation, not one per row).
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "GameProto/ConfigArena.h"
#include "GameProto/ConfigBuffer.h"

namespace GameConfig {

class Tables;

template <class TRow, const int32_t TRow::*Key>
class ConfigMapTable {
public:
    using RowType = TRow;
    using Index = std::unordered_map<int32_t, const TRow*, std::hash<int32_t>, std::equal_to<int32_t>,
                                     ConfigArenaAllocator<std::pair<const int32_t, const TRow*>>>;

    const Index& DataMap() const { return _dataMap; }
    const std::vector<const TRow*>& DataList() const { return _dataList; }

    // The row with this key; a missing key throws std::out_of_range.
    const TRow& Get(int32_t key) const {
        auto it = _dataMap.find(key);
        if (it == _dataMap.end())
            throw std::out_of_range(std::string(m_TableName) + ": no row with key " + std::to_string(key));
        return *it->second;
    }
    const TRow& operator[](int32_t key) const { return Get(key); }
    const TRow* GetOrDefault(int32_t key) const {
        auto it = _dataMap.find(key);
        return it == _dataMap.end() ? nullptr : it->second;
    }

    void ResolveRef(Tables& tables) {
        for (TRow& row : m_Rows) row.ResolveRef(tables);
    }

protected:
    ConfigMapTable(ConfigBuffer& buf, const char* tableName)
        : _dataMap(0, std::hash<int32_t>(), std::equal_to<int32_t>(),
                   ConfigArenaAllocator<std::pair<const int32_t, const TRow*>>(&m_Arena)),
          m_TableName(tableName) {
        int32_t n = buf.ReadSize();
        if (n > 0) m_Rows.reserve(buf.ListCapacity(n));
        for (; n > 0; --n) m_Rows.emplace_back(buf);
        // Index only once every row stands where it stays. Room for the nodes and
        // the buckets in one block (a node: the pair, a link and the hash, padded).
        _dataList.reserve(m_Rows.size());
        m_Arena.Expect(m_Rows.size() * (sizeof(void*) * 4 + sizeof(typename Index::value_type)) + 256);
        _dataMap.reserve(m_Rows.size());
        for (const TRow& row : m_Rows) {
            if (!_dataMap.emplace(row.*Key, &row).second)
                throw std::invalid_argument(std::string(m_TableName) + ": duplicate key " + std::to_string(row.*Key));
            _dataList.push_back(&row);
        }
    }
    ~ConfigMapTable() = default;
    ConfigMapTable(const ConfigMapTable&) = delete;
    ConfigMapTable& operator=(const ConfigMapTable&) = delete;

private:
    std::vector<TRow> m_Rows; // owner; never resized after construction
    ConfigArena m_Arena;      // before the index that allocates from it
    Index _dataMap;
    std::vector<const TRow*> _dataList;
    const char* m_TableName;
};

} // namespace GameConfig
