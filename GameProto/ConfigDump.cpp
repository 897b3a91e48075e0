/*
 * Turns decoded tables into one JSON document by overloading ToJson on the C++ type of a value.
 * Write asks TableJson for each requested table; that picks the accessor by name, and rows,
 * records, lists and optionals recurse through ToJson down to plain values. A table that throws is
 * reported and counted while the rest go on, and the document is printed once at the end.
 */
#include "GameProto/ConfigDump.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "GameProto/AllTables.h"

namespace GameConfig {

namespace {

// float as the number type: serialised in the shortest form that reads back as
// the same float (0.1f prints as 0.1, not 0.10000000149011612).
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

Json ToJson(int32_t v) { return Json(v); }
Json ToJson(int64_t v) { return Json(v); }
Json ToJson(float v) { return Json(v); }
Json ToJson(bool v) { return Json(v); }
Json ToJson(const std::string& v) { return Json(v); }
Json ToJson(const Engine::Vector2& v) { return Json{{"x", v.x}, {"y", v.y}}; }
Json ToJson(Common::HandBookType v) { return Json(static_cast<int32_t>(v)); }
// Declared ahead of the bodies because they call each other for nested types, and
// argument-dependent lookup would not find them here for std types such as a vector of optionals.
template <class T>
Json ToJson(const std::optional<T>& v);
template <class T>
Json ToJson(const std::vector<T>& list);
template <class R>
requires requires { R::TypeId; }
Json ToJson(const R& record);

template <class T>
Json ToJson(const std::optional<T>& v) {
    return v ? ToJson(*v) : Json(nullptr);
}
template <class T>
Json ToJson(const std::vector<T>& list) {
    Json a = Json::array();
    for (const auto& e : list) a.push_back(ToJson(e));
    return a;
}
template <class R>
requires requires { R::TypeId; }
Json ToJson(const R& record) {
    Json o = Json::object();
    // The ordered map keeps insertion order, so members come out in the order VisitFields names
    // them.
    record.VisitFields([&](const char* name, const auto& value) { o[name] = ToJson(value); });
    return o;
}

template <class T>
Json MapTableJson(const T& table) {
    Json a = Json::array();
    for (const auto* row : table.DataList()) a.push_back(ToJson(*row));
    return a;
}

// A table in the schema needs a line here too: otherwise the throw reaches Write, which counts
// that table as failed.
Json TableJson(Tables& t, std::string_view name) {
    if (name == "TbItem") return MapTableJson(t.TbItem());
    if (name == "TbGlobalConst") return ToJson(t.TbGlobalConst().Data());
    if (name == "TbLevel") return MapTableJson(t.TbLevel());
    if (name == "TbRace") return MapTableJson(t.TbRace());
    if (name == "TbPlanet") return MapTableJson(t.TbPlanet());
    if (name == "TbBeing") return MapTableJson(t.TbBeing());
    if (name == "TbMap") return MapTableJson(t.TbMap());
    if (name == "TbShip") return MapTableJson(t.TbShip());
    if (name == "TbHandBook") return MapTableJson(t.TbHandBook());
    if (name == "TbSkillTree") return MapTableJson(t.TbSkillTree());
    if (name == "TbSkin") return MapTableJson(t.TbSkin());
    throw std::invalid_argument("unknown table " + std::string(name));
}

} // namespace

std::string ConfigDump::Describe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const ConfigFormatError*>(&e)) {
        // An empty what() would leave the report blank, so the byte index is given in its place.
        if (f->HasMessage()) return f->what();
        return "config format error: the file ends inside a value or names an unknown record type (at byte " +
               std::to_string(f->Position()) + ")";
    }
    return e.what();
}

int ConfigDump::Write(Tables& tables, const std::vector<const ConfigTableSchema*>& which, std::ostream& out,
                      std::ostream& err) {
    Json doc = Json::object();
    int failed = 0;
    for (const ConfigTableSchema* t : which) {
        try {
            // The right side is evaluated before doc is indexed, so a table that throws leaves no
            // null member behind.
            doc[t->TableName] = TableJson(tables, t->TableName);
        } catch (const std::exception& e) {
            err << t->TableName << ": " << Describe(e) << "\n";
            ++failed;
        }
    }
    // Invalid UTF-8 in a string is swapped for a replacement character; the default handler would
    // throw here, outside the try.
    out << doc.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    return failed;
}

} // namespace GameConfig
