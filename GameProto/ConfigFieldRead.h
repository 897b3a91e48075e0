#pragma once
// ConfigFieldRead<T>::From(buf): reads one field value of C++ type T, as the records'
// constructors do through CONFIG_FIELD_READ. The C++ type decides the encoding:
// int32_t int, int64_t long, float, bool, std::string, Engine::Vector2 (a config
// vector2), HandBookType (its int), std::vector<T> (a list), std::optional<T> (a
// presence byte, then the value) and a nested record (its reading constructor).
// A type with no encoding here does not compile.
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/math/Vector.h"
#include "GameProto/Common/HandBookType.h"
#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigRecord.h"
#include "GameProto/ConfigTypeUtils.h"
#include "GameProto/vector2.h"

namespace GameConfig {

template <class T>
struct ConfigFieldRead {
    static_assert(std::is_base_of_v<ConfigRecord, T>, "no config encoding for this field type");
    static T From(ConfigBuffer& buf) { return T(buf); }
};

template <>
struct ConfigFieldRead<int32_t> {
    static int32_t From(ConfigBuffer& buf) { return buf.ReadInt(); }
};
template <>
struct ConfigFieldRead<int64_t> {
    static int64_t From(ConfigBuffer& buf) { return buf.ReadLong(); }
};
template <>
struct ConfigFieldRead<float> {
    static float From(ConfigBuffer& buf) { return buf.ReadFloat(); }
};
template <>
struct ConfigFieldRead<bool> {
    static bool From(ConfigBuffer& buf) { return buf.ReadBool(); }
};
template <>
struct ConfigFieldRead<std::string> {
    static std::string From(ConfigBuffer& buf) { return buf.ReadString(); }
};
template <>
struct ConfigFieldRead<Engine::Vector2> {
    static Engine::Vector2 From(ConfigBuffer& buf) {
        const vector2 v = vector2::Deserializevector2(buf);
        return ConfigTypeUtils::NewVector2(v.X, v.Y);
    }
};
template <>
struct ConfigFieldRead<Common::HandBookType> {
    static Common::HandBookType From(ConfigBuffer& buf) { return static_cast<Common::HandBookType>(buf.ReadInt()); }
};
template <class T>
struct ConfigFieldRead<std::vector<T>> {
    static std::vector<T> From(ConfigBuffer& buf) {
        return buf.ReadList<T>([](ConfigBuffer& b) { return ConfigFieldRead<T>::From(b); });
    }
};
template <class T>
struct ConfigFieldRead<std::optional<T>> {
    static std::optional<T> From(ConfigBuffer& buf) {
        return buf.ReadBool() ? std::optional<T>(ConfigFieldRead<T>::From(buf)) : std::nullopt;
    }
};

} // namespace GameConfig
