#pragma once
// ConfigText: the records' text forms (for logging; no game rule reads them).
// A record renders as "{ " then "Name:value" per field joined by commas, then ",}";
// lists join their elements' text forms with commas; floats use their shortest
// round-trip form ("1.5", "0.1", "100"); an empty optional is "null".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/math/Vector.h"

namespace GameConfig {

class ConfigText {
public:
    static std::string Of(float v);
    static std::string Of(int32_t v) { return std::to_string(v); }
    static std::string Of(int64_t v) { return std::to_string(v); }
    static std::string Of(bool v) { return v ? "true" : "false"; }
    static const std::string& Of(const std::string& v) { return v; }
    // Engine vectors read from config vector2/vector3 values keep that text form.
    static std::string Of(const Engine::Vector2& v) { return "{ x:" + Of(v.x) + ",y:" + Of(v.y) + ",}"; }
    static std::string Of(const Engine::Vector3& v) {
        return "{ x:" + Of(v.x) + ",y:" + Of(v.y) + ",z:" + Of(v.z) + ",}";
    }
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    static std::string Of(E v) {
        return std::to_string(static_cast<std::underlying_type_t<E>>(v));
    }
    template <class T>
    static std::string Of(const std::optional<T>& v) {
        return v ? std::string(Of(*v)) : std::string("null");
    }
    template <class T>
    static auto Of(const T& v) -> decltype(v.ToString()) {
        return v.ToString();
    }
    template <class T>
    static std::string Of(const std::unique_ptr<T>& v) {
        return v ? v->ToString() : std::string("null");
    }
    template <class T>
    static std::string Of(const std::vector<T>& list) {
        std::string s;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) s += ',';
            s += Of(list[i]);
        }
        return s;
    }

    // The text form of a record that offers VisitFields.
    template <class R>
    static std::string Record(const R& record) {
        std::string s = "{ ";
        bool first = true;
        record.VisitFields([&](const char* name, const auto& value) {
            if (!first) s += ',';
            first = false;
            s += name;
            s += ':';
            s += Of(value);
        });
        s += ",}";
        return s;
    }
};

} // namespace GameConfig
