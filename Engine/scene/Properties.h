#pragma once
// Properties: a small JSON-like value tree (null, bool, number, string, array,
// object with ordered keys). Prefab and scene files hand each component its fields
// as Properties, so components read data without including the JSON library.
// Game code can keep one as plain data (see DataComponent).
#include "Engine/math/Color.h"
#include "Engine/math/Vector.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Properties {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Properties() = default;
    static Properties Bool(bool v);
    static Properties Number(double v);
    static Properties String(std::string v);
    static Properties Array();
    static Properties Object();

    // Parses JSON text. On failure returns a null value and sets error (when given).
    static Properties Parse(std::string_view jsonText, std::string* error = nullptr);
    std::string ToJson(int indent = -1) const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsNumber() const { return m_kind == Kind::Number; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    // Values of this node, with a fallback when the kind does not match.
    bool AsBool(bool def = false) const;
    double AsNumber(double def = 0.0) const;
    float AsFloat(float def = 0.f) const { return static_cast<float>(AsNumber(def)); }
    int AsInt(int def = 0) const;
    std::string AsString(const std::string& def = {}) const;
    // [x, y] / [x, y, z] arrays or {"x":..,"y":..,"z":..} objects.
    Vector2 AsVector2(Vector2 def = {}) const;
    Vector3 AsVector3(Vector3 def = {}) const;
    // "#RRGGBB[AA]", [r, g, b(, a)] in 0..1, or {"r":..,"g":..,"b":..,"a":..}.
    Color AsColor(Color def = Color::White()) const;
    std::vector<std::string> AsStringList() const; // array of strings (others skipped)

    // Arrays.
    size_t Size() const;                  // items of an array, members of an object
    const Properties& At(size_t i) const; // null value when out of range
    const std::vector<Properties>& Items() const { return m_items; }
    void Push(Properties v);

    // Objects. Missing keys read as a shared null value.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Properties* Find(std::string_view key) const;
    const Properties& operator[](std::string_view key) const;
    void Set(std::string_view key, Properties v);
    bool Remove(std::string_view key);
    const std::vector<std::string>& Keys() const { return m_keys; } // in file order

    // Typed member reads with defaults (the common case in Deserialize).
    bool GetBool(std::string_view key, bool def = false) const { return (*this)[key].AsBool(def); }
    float GetFloat(std::string_view key, float def = 0.f) const { return (*this)[key].AsFloat(def); }
    int GetInt(std::string_view key, int def = 0) const { return (*this)[key].AsInt(def); }
    std::string GetString(std::string_view key, const std::string& def = {}) const {
        return (*this)[key].AsString(def);
    }
    Vector2 GetVector2(std::string_view key, Vector2 def = {}) const { return (*this)[key].AsVector2(def); }
    Vector3 GetVector3(std::string_view key, Vector3 def = {}) const { return (*this)[key].AsVector3(def); }
    Color GetColor(std::string_view key, Color def = Color::White()) const { return (*this)[key].AsColor(def); }
    std::vector<std::string> GetStringList(std::string_view key) const { return (*this)[key].AsStringList(); }

    bool operator==(const Properties& o) const;

private:
    Kind m_kind = Kind::Null;
    bool m_bool = false;
    double m_number = 0.0;
    std::string m_string;
    std::vector<Properties> m_items; // array items, or object values
    std::vector<std::string> m_keys; // object keys, parallel to m_items
};

} // namespace Engine
