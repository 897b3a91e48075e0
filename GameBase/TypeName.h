#pragma once
// Readable type names for log lines and registries: the demangled name without
// its namespaces ("GameBase::BehaviourSingleSystem" -> "BehaviourSingleSystem").
#include <string>
#include <typeinfo>

namespace GameBase {

std::string DemangledTypeName(const std::type_info& type); // "GameBase::X<int>"
std::string ShortTypeName(const std::type_info& type);     // "X<int>"

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace GameBase
