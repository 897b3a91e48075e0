/*
 * Turns a type_info into readable text; the short form is cut from the demangled one, which falls
 * back to the raw mangled name when demangling fails.
 */
#include "GameBase/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace GameBase {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc'd memory, so the owner must call free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = DemangledTypeName(type);
    // Cut at the last "::" outside template arguments.
    size_t cut = 0;
    int depth = 0;
    // For "GameBase::X<A::B>" cut becomes 10 and the "::" at depth 1 is skipped, giving "X<A::B>".
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
    }
    return full.substr(cut);
}

} // namespace GameBase
