/*
 * Builds two constant lists at program start, one of record layouts and one of tables, and looks
 * their entries up by name. FieldType turns a C++ field type into its config type text, and the
 * record macros run each record's own field table through it, so a field added there appears here
 * without a further edit. A table entry gives its row type as text, which FindRecord turns into
 * the fields; nested record types can be followed by name in the same way.
 */
#include "GameProto/ConfigSchema.h"

#include <optional>
#include <string>

#include "Engine/math/Vector.h"
#include "GameProto/Common/HandBook.h"
#include "GameProto/Common/Level.h"
#include "GameProto/Common/Map.h"
#include "GameProto/Common/Planet.h"
#include "GameProto/Common/Race.h"
#include "GameProto/Common/Being.h"
#include "GameProto/Common/Ship.h"
#include "GameProto/Common/SkillTree.h"
#include "GameProto/Common/Skin.h"
#include "GameProto/Const/GlobalConst.h"
#include "GameProto/item/Item.h"
#include "GameProto/test/Circle.h"
#include "GameProto/test/Rectangle.h"

namespace GameConfig {

namespace {

// The config type text of a field's C++ type (the inverse of ConfigFieldRead).
template <class T>
struct FieldType;
// The primary template has no body, so a record field whose type has no specialization here stops
// the build instead of getting a wrong text.
template <>
struct FieldType<int32_t> {
    static std::string Text() { return "int"; }
};
template <>
struct FieldType<int64_t> {
    static std::string Text() { return "long"; }
};
template <>
struct FieldType<float> {
    static std::string Text() { return "float"; }
};
template <>
struct FieldType<bool> {
    static std::string Text() { return "bool"; }
};
template <>
struct FieldType<std::string> {
    static std::string Text() { return "string"; }
};
template <>
struct FieldType<Engine::Vector2> {
    static std::string Text() { return "vector2"; }
};
template <>
struct FieldType<Common::HandBookType> {
    static std::string Text() { return "HandBookType"; }
};
// The wrappers build on the text of their element and can nest:
// std::vector<std::optional<int32_t>> gives "list<optional<int>>".
template <class T>
struct FieldType<std::vector<T>> {
    static std::string Text() { return "list<" + FieldType<T>::Text() + ">"; }
};
template <class T>
struct FieldType<std::optional<T>> {
    static std::string Text() { return "optional<" + FieldType<T>::Text() + ">"; }
};

// Every record of a table once, nested records before their holders: namespace and
// class name (the record's name); its fields come from its own field table.
#define CONFIG_RECORDS(R)    \
    R(Common, RaceInfo)      \
    R(Common, Level)         \
    R(Common, PlanetInfo)    \
    R(Common, Map)           \
    R(Common, Planet)        \
    R(Common, Race)          \
    R(Common, Being)         \
    R(Common, Ship)          \
    R(Common, ScienceEffect) \
    R(Common, SkillTree)     \
    R(Common, Skin)          \
    R(Common, HandBook)      \
    R(Const, GlobalConst)    \
    R(item, ItemExchange)    \
    R(item, Item)

// A nested record's type text is its name.
#define CONFIG_RECORD_TYPE(ns, R)                \
    template <>                                  \
    struct FieldType<ns::R> {                    \
        static std::string Text() { return #R; } \
    };
// These specializations must stand before kRecords, whose initializer is the first to ask for the
// texts. The text leaves the namespace out, so record names must be unique across Common, Const,
// item and test.
CONFIG_RECORDS(CONFIG_RECORD_TYPE)
#undef CONFIG_RECORD_TYPE

// The field tables name their types as seen from the records' own namespaces.
using namespace Common;
using namespace Const;
using namespace item;
using namespace test;

// X(int32_t, PlayerRace) becomes {"PlayerRace", "int"} plus a comma, which the braced list also
// accepts after its last entry.
#define CONFIG_FIELD_SCHEMA(Type, Name) {#Name, FieldType<Type>::Text()},
// The name is pasted onto CONFIG_FIELDS_, so a record needs a field macro with exactly that
// suffix. The closing {} leaves Subtypes empty, which marks the record as not polymorphic.
#define CONFIG_RECORD_SCHEMA(ns, R) {#R, ns::R::TypeId, {CONFIG_FIELDS_##R(CONFIG_FIELD_SCHEMA)}, {}},
const std::vector<ConfigRecordSchema> kRecords = {CONFIG_RECORDS(CONFIG_RECORD_SCHEMA)
                                                  // The polymorphic sample: a type id, then the named subtype's fields.
                                                  {"Shape", 0, {}, {"Circle", "Rectangle"}},
                                                  CONFIG_RECORD_SCHEMA(test, Circle)
                                                      CONFIG_RECORD_SCHEMA(test, Rectangle)};
#undef CONFIG_RECORD_SCHEMA
#undef CONFIG_FIELD_SCHEMA

// In the order of the holder's slots.
const std::vector<ConfigTableSchema> kTables = {
    {"TbItem", "item_tbitem", "Item", "Id", false, true},
    {"TbGlobalConst", "const_tbglobalconst", "GlobalConst", "", true, false},
    {"TbLevel", "common_tblevel", "Level", "ID", false, false},
    {"TbRace", "common_tbrace", "Race", "ID", false, false},
    {"TbPlanet", "common_tbplanet", "Planet", "ID", false, false},
    {"TbBeing", "common_tbbeing", "Being", "ID", false, false},
    {"TbMap", "common_tbmap", "Map", "ID", false, false},
    {"TbShip", "common_tbship", "Ship", "ID", false, false},
    {"TbHandBook", "common_tbhandbook", "HandBook", "ID", false, false},
    {"TbSkillTree", "common_tbskilltree", "SkillTree", "ID", false, false},
    {"TbSkin", "common_tbskin", "Skin", "ID", false, false},
};
} // namespace

const std::vector<ConfigRecordSchema>& ConfigSchema::Records() { return kRecords; }
const std::vector<ConfigTableSchema>& ConfigSchema::TableList() { return kTables; }

// Compares by content and case. The result points into kRecords, so the caller must not free it;
// an unknown name gives null.
const ConfigRecordSchema* ConfigSchema::FindRecord(std::string_view name) {
    for (const auto& r : kRecords)
        if (name == r.Name) return &r;
    return nullptr;
}

// "TbLevel" and "common_tblevel" both lead to the same entry; the row type "Level" does not match
// and gives null.
const ConfigTableSchema* ConfigSchema::FindTable(std::string_view name) {
    for (const auto& t : kTables)
        if (name == t.TableName || name == t.AssetName) return &t;
    return nullptr;
}

} // namespace GameConfig
