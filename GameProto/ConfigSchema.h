#pragma once
// ConfigSchema: a data description of every config record (fields in file order,
// with their config types as text) and of the eleven tables. The table compiler
// encodes JSON rows with it; the record classes stay the readers. A record's fields
// come from its own field table (ConfigFields.h), the one its reader, its members and
// its VisitFields are made from, so the schema cannot drift from the records.
// Field types: int, long, float, bool, string, vector2, vector3, vector4, color,
// HandBookType (an int enumeration), list<T>, optional<T>, or a record name.
// A record with Subtypes is polymorphic: its encoding starts with the subtype's id.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GameConfig {

struct ConfigFieldSchema {
    const char* Name;
    std::string Type;
};

struct ConfigRecordSchema {
    const char* Name;
    int32_t TypeId;
    std::vector<ConfigFieldSchema> Fields;
    std::vector<const char*> Subtypes;
};

struct ConfigTableSchema {
    const char* TableName; // property of Tables: "TbLevel"
    const char* AssetName; // "common_tblevel"
    const char* RowType;   // record name
    const char* KeyField;  // empty for the one-row table
    bool OneRow;
    bool MayBeAbsent; // the item table need not exist
};

class ConfigSchema {
public:
    static const std::vector<ConfigRecordSchema>& Records();
    static const std::vector<ConfigTableSchema>& TableList();
    static const ConfigRecordSchema* FindRecord(std::string_view name);
    // By property name or asset name.
    static const ConfigTableSchema* FindTable(std::string_view name);
};

} // namespace GameConfig
