/*
 * Implements the value tree and its conversion to and from JSON text, keeping the JSON library out
 * of the header. Parse lets nlohmann read the text and then copies the result node by node into
 * Properties; ToJson does the reverse through ToJsonValue. Reads do not fail: a wrong kind gives
 * the caller's default, and a missing key or index gives one shared null value, so lookups can be
 * chained without checks. In an object, m_keys and m_items must keep the same length and order,
 * which Set and Remove see to.
 */
#include "Engine/scene/Properties.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Heap-held and never freed, so references handed out by At and operator[] stay valid through
// static teardown.
const Properties& NullValue() {
    static const Properties* v = new Properties();
    return *v;
}

nlohmann::ordered_json ToJsonValue(const Properties& p) {
    switch (p.GetKind()) {
    case Properties::Kind::Null: return nullptr;
    case Properties::Kind::Bool: return p.AsBool();
    case Properties::Kind::Number: {
        double d = p.AsNumber();
        // Whole numbers below 2^53 in size are written as integers, so 3.0 comes out as 3 and not
        // 3.0. Below that limit a double holds each integer exactly and the cast cannot overflow.
        // Fractions, larger values, infinities and NaN stay doubles; the library writes the last
        // two as null.
        if (std::floor(d) == d && std::fabs(d) < 9007199254740992.0) return static_cast<int64_t>(d);
        return d;
    }
    case Properties::Kind::String: return p.AsString();
    case Properties::Kind::Array: {
        auto a = nlohmann::ordered_json::array();
        for (const auto& item : p.Items()) a.push_back(ToJsonValue(item));
        return a;
    }
    case Properties::Kind::Object: {
        auto o = nlohmann::ordered_json::object();
        for (size_t i = 0; i < p.Keys().size(); ++i) o[p.Keys()[i]] = ToJsonValue(p.Items()[i]);
        return o;
    }
    }
    return nullptr;
}

// Fetches one part of a vector, by index from an array or by key from an object. Each part falls
// back on its own, so [5] read as a Vector2 takes x from the array and y from the default.
float Component(const Properties& p, size_t index, std::string_view key, float def) {
    if (p.IsArray()) return index < p.Size() ? p.At(index).AsFloat(def) : def;
    if (p.IsObject()) return p[key].AsFloat(def);
    return def;
}
} // namespace

Properties Properties::Bool(bool v) {
    Properties p;
    p.m_kind = Kind::Bool;
    p.m_bool = v;
    return p;
}
Properties Properties::Number(double v) {
    Properties p;
    p.m_kind = Kind::Number;
    p.m_number = v;
    return p;
}
Properties Properties::String(std::string v) {
    Properties p;
    p.m_kind = Kind::String;
    p.m_string = std::move(v);
    return p;
}
Properties Properties::Array() {
    Properties p;
    p.m_kind = Kind::Array;
    return p;
}
Properties Properties::Object() {
    Properties p;
    p.m_kind = Kind::Object;
    return p;
}

Properties Properties::Parse(std::string_view jsonText, std::string* error) {
    // The ordered parse keeps object keys in file order (objects of a tree are read
    // in order, and a designer's file round-trips unchanged).
    // Trees are walked recursively (here, by instancing and by the writer): a file
    // nested deeper than any of ours is refused rather than overflowing the stack.
    constexpr int kMaxDepth = 512;
    bool tooDeep = false;
    // Returning false makes the parser discard the value. The flag stays set, so once the limit is
    // passed everything after it is discarded too.
    auto limit = [&tooDeep](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::ordered_json j;
    try {
        j = nlohmann::ordered_json::parse(jsonText.begin(), jsonText.end(), limit);
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return {};
    }
    // Discarding raises no exception, so without this test a refused file would come back as a
    // cut-down tree with no error.
    if (tooDeep) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return {};
    }
    // ordered_json -> Properties through a plain walk (types share the API).
    struct Walk {
        static Properties Do(const nlohmann::ordered_json& v) {
            if (v.is_object()) {
                Properties o = Properties::Object();
                for (auto it = v.begin(); it != v.end(); ++it) o.Set(it.key(), Do(it.value()));
                return o;
            }
            if (v.is_array()) {
                Properties a = Properties::Array();
                for (const auto& item : v) a.Push(Do(item));
                return a;
            }
            if (v.is_boolean()) return Properties::Bool(v.get<bool>());
            // Every number becomes a double, so integers beyond 2^53 may lose their last digits.
            if (v.is_number()) return Properties::Number(v.get<double>());
            if (v.is_string()) return Properties::String(v.get<std::string>());
            return {};
        }
    };
    return Walk::Do(j);
}

// A negative indent gives one compact line. Strings must hold valid UTF-8, or dump throws.
std::string Properties::ToJson(int indent) const { return ToJsonValue(*this).dump(indent); }

bool Properties::AsBool(bool def) const {
    if (m_kind == Kind::Bool) return m_bool;
    if (m_kind == Kind::Number) return m_number != 0.0;
    return def;
}

double Properties::AsNumber(double def) const {
    if (m_kind == Kind::Number) return m_number;
    if (m_kind == Kind::Bool) return m_bool ? 1.0 : 0.0;
    return def;
}

// Cuts the fraction towards zero (2.9 gives 2, -2.9 gives -2) and clamps to the range of int,
// since casting a double outside it is undefined behaviour. With a 32-bit int, 3e9 gives
// 2147483647. NaN and infinities give def. The kind is tested first because AsNumber without an
// argument would turn a mismatch into 0.
int Properties::AsInt(int def) const {
    if (m_kind != Kind::Number && m_kind != Kind::Bool) return def;
    double d = AsNumber();
    if (!std::isfinite(d)) return def;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

std::string Properties::AsString(const std::string& def) const { return m_kind == Kind::String ? m_string : def; }

// Unlike AsVector3, a single number is not spread over the parts here; it gives def.
Vector2 Properties::AsVector2(Vector2 def) const {
    if (!IsArray() && !IsObject()) return def;
    return {Component(*this, 0, "x", def.x), Component(*this, 1, "y", def.y)};
}

Vector3 Properties::AsVector3(Vector3 def) const {
    if (IsNumber()) { // a single number is a uniform value (scale: 2)
        float v = AsFloat();
        return {v, v, v};
    }
    if (!IsArray() && !IsObject()) return def;
    return {Component(*this, 0, "x", def.x), Component(*this, 1, "y", def.y), Component(*this, 2, "z", def.z)};
}

Color Properties::AsColor(Color def) const {
    if (IsString()) {
        // Parsed into a copy, so a failed parse cannot hand back a half-written colour.
        Color c = def;
        return Color::TryParseHex(m_string, c) ? c : def;
    }
    // A missing alpha means opaque (1), not def.a; def.a counts when the whole default is
    // returned, as for an array of fewer than three items.
    if (IsArray() && Size() >= 3)
        return {At(0).AsFloat(def.r), At(1).AsFloat(def.g), At(2).AsFloat(def.b), Size() > 3 ? At(3).AsFloat(1.f) : 1.f};
    if (IsObject()) return {GetFloat("r", def.r), GetFloat("g", def.g), GetFloat("b", def.b), GetFloat("a", 1.f)};
    return def;
}

std::vector<std::string> Properties::AsStringList() const {
    std::vector<std::string> out;
    if (!IsArray()) return out;
    for (const auto& item : m_items)
        if (item.IsString()) out.push_back(item.m_string);
    return out;
}

size_t Properties::Size() const { return (m_kind == Kind::Array || m_kind == Kind::Object) ? m_items.size() : 0; }

// On an object this gives the i-th member's value, in key order.
const Properties& Properties::At(size_t i) const { return i < Size() ? m_items[i] : NullValue(); }

// A null value turns into an array on the first Push; on other kinds the item is dropped silently.
// Set does the same with objects.
void Properties::Push(Properties v) {
    if (m_kind == Kind::Null) m_kind = Kind::Array;
    if (m_kind != Kind::Array) return;
    m_items.push_back(std::move(v));
}

// A linear search through the keys. The pointer goes stale once Set, Push or Remove changes this
// node, as the items may move.
const Properties* Properties::Find(std::string_view key) const {
    if (m_kind != Kind::Object) return nullptr;
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) return &m_items[i];
    return nullptr;
}

const Properties& Properties::operator[](std::string_view key) const {
    const Properties* p = Find(key);
    return p ? *p : NullValue();
}

void Properties::Set(std::string_view key, Properties v) {
    if (m_kind == Kind::Null) m_kind = Kind::Object;
    if (m_kind != Kind::Object) return;
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) {
            // Overwriting keeps the key at its old position, so the file order survives edits.
            m_items[i] = std::move(v);
            return;
        }
    m_keys.emplace_back(key);
    m_items.push_back(std::move(v));
}

bool Properties::Remove(std::string_view key) {
    if (m_kind != Kind::Object) return false;
    for (size_t i = 0; i < m_keys.size(); ++i)
        if (m_keys[i] == key) {
            // Both vectors lose the same index; erasing from just one would pair later keys with
            // the wrong values.
            m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(i));
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

// Kinds must match, so Number(1) differs from Bool(true). Key order counts as well: {"a":1,"b":2}
// is not equal to {"b":2,"a":1}.
bool Properties::operator==(const Properties& o) const {
    if (m_kind != o.m_kind) return false;
    switch (m_kind) {
    case Kind::Null: return true;
    case Kind::Bool: return m_bool == o.m_bool;
    case Kind::Number: return m_number == o.m_number;
    case Kind::String: return m_string == o.m_string;
    case Kind::Array: return m_items == o.m_items;
    case Kind::Object: return m_keys == o.m_keys && m_items == o.m_items;
    }
    return false;
}

} // namespace Engine
