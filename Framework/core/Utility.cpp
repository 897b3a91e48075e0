/*
 * Turns compiler type names into dotted ones and wraps a few C library calls so that callers get
 * plain strings. ShortName relies on the dots that TypeFullName writes.
 */
#include "Framework/core/Utility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <ctime>
#include <memory>

namespace Framework {

std::string Utility::TypeFullName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            // Skips the second colon, so "A::B" becomes "A.B"; a single colon is copied.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string Utility::ShortName(std::string_view fullName) {
    // Ignore dots inside template arguments: "A.B<C.D>" -> "B<C.D>".
    int depth = 0;
    // Stays 0 when there is no dot outside brackets, which returns the whole name.
    size_t start = 0;
    for (size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (c == '.' && depth == 0) start = i + 1;
    }
    return std::string(fullName.substr(start));
}

std::string Utility::TimestampForFileName() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // Fills the local tm instead of the shared one localtime uses.
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::string Utility::GetEnv(const char* name) {
    const char* v = std::getenv(name);
    // getenv gives null for an unset variable, which a std::string cannot be built from.
    return v ? std::string(v) : std::string();
}

} // namespace Framework
