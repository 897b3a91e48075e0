#pragma once
// Utility: small helpers shared by the framework services, chiefly type names in the
// dotted form the game's data uses ("GameLogic.SelectPlanetState").
#include <string>
#include <string_view>
#include <typeinfo>

namespace Framework {

class Utility {
public:
    // Demangled, namespace-qualified name with "::" written as "." (templates keep
    // their arguments as the compiler prints them).
    static std::string TypeFullName(const std::type_info& type);
    template <class T>
    static std::string TypeFullName() {
        return TypeFullName(typeid(T));
    }

    // The last dotted component: "GameLogic.SelectPlanetState" -> "SelectPlanetState".
    static std::string ShortName(std::string_view fullName);
    static std::string TypeShortName(const std::type_info& type) { return ShortName(TypeFullName(type)); }
    template <class T>
    static std::string TypeShortName() {
        return TypeShortName(typeid(T));
    }

    // Local time as "YYYYMMDD-HHMMSS" (file-name safe).
    static std::string TimestampForFileName();
    // $name when set and not empty, else "".
    static std::string GetEnv(const char* name);
};

} // namespace Framework
