/*
 * Encodes one table's JSON into binary by walking the document and the schema together.
 * EncodeTable parses the text and gives it to an Encoder, whose Table writes the row count and
 * passes each row to Record; Record writes fields through Value, which calls back into Record for
 * nested ones. A problem does not stop the walk, so one run can report many, but the bytes written
 * by then may have gaps. For that reason the buffer is taken only if the walk added no problem.
 */
#include "GameProto/ConfigJsonEncoder.h"

#include <cfloat>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "GameProto/ConfigWriter.h"

namespace GameConfig {

namespace {

using nlohmann::json;

// A literal such as 1.0 is parsed as a float, so it is named a number with a fraction and refused
// where an integer is expected.
std::string KindOf(const json& v) {
    switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a number with a fraction";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    default: return "an unsupported value";
    }
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Walks one table's rows and writes them; records every problem it meets.
class Encoder {
public:
    Encoder(const ConfigTableSchema& table, const std::string& file, std::vector<ConfigProblem>& problems)
        : m_Table(table), m_File(file), m_Problems(problems) {}

    void Table(const json& doc) {
        const ConfigRecordSchema* row = ConfigSchema::FindRecord(m_Table.RowType);
        if (m_Table.OneRow) {
            if (!doc.is_object()) return Problem("", std::string("expected one row object, got ") + KindOf(doc));
            // The one-row table still carries a row count, and its reader rejects a count other
            // than 1.
            m_Writer.WriteSize(1);
            return Record(*row, doc, "");
        }
        if (!doc.is_array()) return Problem("", std::string("expected an array of rows, got ") + KindOf(doc));
        if (doc.size() > static_cast<std::size_t>(INT32_MAX)) return Problem("", "too many rows");
        m_Writer.WriteSize(static_cast<int32_t>(doc.size()));
        std::set<int64_t> keys;
        for (std::size_t i = 0; i < doc.size(); ++i) {
            const json& r = doc[i];
            m_Row = "#"; // no usable id: the row's position, from 1
            m_Row += std::to_string(i + 1);
            if (r.is_object()) {
                auto key = r.find(m_Table.KeyField);
                if (key != r.end() && key->is_number_integer()) {
                    // Set before the row is encoded, so its problems carry the label: 42 for a row
                    // with key 42, #3 for a third row without an integer key.
                    m_Row = std::to_string(key->get<int64_t>());
                    // A map table throws on a repeated key when it is read, so it is caught here;
                    // the row is still walked to find its other problems.
                    if (!keys.insert(key->get<int64_t>()).second)
                        Problem(m_Table.KeyField, "duplicate key " + m_Row + " (ids must be unique)");
                }
            }
            Record(*row, r, "");
        }
    }

    std::vector<uint8_t> Take() { return m_Writer.Take(); }

private:
    void Problem(const std::string& field, const std::string& message) {
        m_Problems.push_back({m_File, m_Table.TableName, m_Row, field, message});
    }

    // "ID" at the top stays "ID"; under "RaceList[0]" it becomes "RaceList[0].ID".
    static std::string Join(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "." + name;
    }

    void Record(const ConfigRecordSchema& rec, const json& v, const std::string& path) {
        if (!v.is_object())
            return Problem(path, std::string("expected an object (") + rec.Name + "), got " + KindOf(v));
        const ConfigRecordSchema* concrete = &rec;
        // A record with subtypes cannot be checked until $type names one, since the fields come
        // from the subtype; without a match the whole value is skipped.
        if (!rec.Subtypes.empty()) {
            auto t = v.find("$type");
            if (t == v.end() || !t->is_string())
                return Problem(Join(path, "$type"),
                               std::string("a ") + rec.Name + " needs \"$type\" naming its record type");
            concrete = nullptr;
            for (const char* sub : rec.Subtypes)
                if (t->get<std::string>() == sub) concrete = ConfigSchema::FindRecord(sub);
            if (!concrete)
                return Problem(Join(path, "$type"), "\"" + t->get<std::string>() + "\" is not a kind of " + rec.Name);
            // The id precedes the fields because the reader needs it to choose which record to
            // construct.
            m_Writer.WriteInt(concrete->TypeId);
        }
        // Goes through the source members, and the loop after it through the schema's fields, so a
        // misspelt required field gives two problems: one unknown name and one missing field.
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!rec.Subtypes.empty() && it.key() == "$type") continue;
            bool known = false;
            for (const auto& f : concrete->Fields) known = known || it.key() == f.Name;
            if (!known) Problem(Join(path, it.key()), std::string("is not a field of ") + concrete->Name);
        }
        // Schema order decides the byte order, whatever order the JSON uses: the binary holds no
        // field names, so a reader depends on position.
        for (const auto& f : concrete->Fields) {
            auto m = v.find(f.Name);
            const std::string fp = Join(path, f.Name);
            if (m == v.end()) {
                // An optional left out gets the same absent flag as an explicit null.
                if (StartsWith(f.Type, "optional<")) m_Writer.WriteBool(false);
                else Problem(fp, "is missing");
                continue;
            }
            Value(f.Type, *m, fp);
        }
    }

    void Value(std::string_view type, const json& v, const std::string& path) {
        if (StartsWith(type, "optional<")) {
            if (v.is_null()) return m_Writer.WriteBool(false);
            m_Writer.WriteBool(true);
            // Drops the 9 characters of optional< and the closing bracket: optional<list<int>>
            // leaves list<int>, and the list case then cuts that to int.
            return Value(type.substr(9, type.size() - 10), v, path);
        }
        if (StartsWith(type, "list<")) {
            if (!v.is_array()) return Problem(path, "expected an array, got " + KindOf(v));
            m_Writer.WriteSize(static_cast<int32_t>(v.size()));
            for (std::size_t i = 0; i < v.size(); ++i)
                Value(type.substr(5, type.size() - 6), v[i], path + "[" + std::to_string(i) + "]");
            return;
        }
        if (type == "int" || type == "HandBookType") {
            int64_t n;
            if (Integer(v, path, INT32_MIN, INT32_MAX, n)) m_Writer.WriteInt(static_cast<int32_t>(n));
            return;
        }
        if (type == "long") {
            int64_t n;
            if (Integer(v, path, INT64_MIN, INT64_MAX, n)) m_Writer.WriteLong(n);
            return;
        }
        if (type == "float") return Float(v, path);
        if (type == "bool") {
            if (!v.is_boolean()) return Problem(path, "expected true or false, got " + KindOf(v));
            return m_Writer.WriteBool(v.get<bool>());
        }
        if (type == "string") {
            if (!v.is_string()) return Problem(path, "expected a string, got " + KindOf(v));
            return m_Writer.WriteString(v.get_ref<const std::string&>());
        }
        if (type == "vector2") return Floats(v, path, {"x", "y"});
        if (type == "vector3") return Floats(v, path, {"x", "y", "z"});
        if (type == "vector4") return Floats(v, path, {"x", "y", "z", "w"});
        if (type == "color") return Floats(v, path, {"r", "g", "b", "a"});
        if (const ConfigRecordSchema* rec = ConfigSchema::FindRecord(type)) return Record(*rec, v, path);
        Problem(path, "has an unknown config type " + std::string(type));
    }

    bool Integer(const json& v, const std::string& path, int64_t lo, int64_t hi, int64_t& out) {
        if (!v.is_number_integer()) {
            Problem(path, "expected an integer, got " + KindOf(v));
            return false;
        }
        // Tested before the conversion to int64_t, which would wrap: 18446744073709551615 would
        // become -1 and pass the range check below.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
            Problem(path, "integer " + v.dump() + " is out of range");
            return false;
        }
        out = v.get<int64_t>();
        if (out < lo || out > hi) {
            Problem(path,
                    "integer " + v.dump() + " is out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
            return false;
        }
        return true;
    }

    void Float(const json& v, const std::string& path) {
        if (!v.is_number()) return Problem(path, "expected a number, got " + KindOf(v));
        const double d = v.get<double>();
        // Checked as a double, since converting a value beyond float range is undefined. Values
        // within range are rounded to a nearby float.
        if (!std::isfinite(d) || std::fabs(d) > FLT_MAX)
            return Problem(path, "number " + v.dump() + " does not fit a float");
        m_Writer.WriteFloat(static_cast<float>(d));
    }

    void Floats(const json& v, const std::string& path, std::initializer_list<const char*> names) {
        if (!v.is_object())
            return Problem(path, "expected an object with members " + NameList(names) + ", got " + KindOf(v));
        for (auto it = v.begin(); it != v.end(); ++it) {
            bool known = false;
            for (const char* n : names) known = known || it.key() == n;
            if (!known) Problem(path + "." + it.key(), "is not one of " + NameList(names));
        }
        // Components are written in the order of names, so {"y":2,"x":1} is stored as 1 then 2.
        for (const char* n : names) {
            auto m = v.find(n);
            if (m == v.end()) Problem(path + "." + n, "is missing");
            else Float(*m, path + "." + n);
        }
    }

    static std::string NameList(std::initializer_list<const char*> names) {
        std::string s;
        for (const char* n : names) s += (s.empty() ? "" : ", ") + std::string(n);
        return s;
    }

    // References, so the table, file name and problem list must outlive the encoder.
    const ConfigTableSchema& m_Table;
    const std::string& m_File;
    std::vector<ConfigProblem>& m_Problems;
    // Stays empty for the one-row table and for problems found before the first row.
    std::string m_Row;
    ConfigWriter m_Writer;
};

} // namespace

bool ConfigJsonEncoder::EncodeTable(const ConfigTableSchema& table, const std::string& jsonText,
                                    const std::string& fileName, std::vector<uint8_t>& out,
                                    std::vector<ConfigProblem>& problems) {
    out.clear();
    json doc;
    try {
        doc = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        problems.push_back({fileName, table.TableName, "", "", std::string("not valid JSON: ") + e.what()});
        return false;
    }
    // The list may already hold problems from elsewhere, so success is judged by growth: 3 before
    // and 3 after still succeeds.
    const std::size_t before = problems.size();
    Encoder enc(table, fileName, problems);
    enc.Table(doc);
    if (problems.size() != before) return false;
    out = enc.Take();
    return true;
}

} // namespace GameConfig
