/*
 * Keeps a process-wide index from asset name to byte range in a function-local static map, which
 * is built on first use and so is ready even for registrations made during static initialisation.
 */
#include "Engine/app/BuiltinAssets.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, BuiltinAssets::Data>& Table() {
    static std::map<std::string, BuiltinAssets::Data> table;
    return table;
}
} // namespace

void BuiltinAssets::Add(const std::string& name, const uint8_t* bytes, size_t size) {
    Table()[name] = Data{bytes, size};
}

bool BuiltinAssets::Find(const std::string& name, Data& out) {
    auto it = Table().find(name);
    if (it == Table().end()) return false;
    // On a miss, out keeps its old value.
    out = it->second;
    return true;
}

bool BuiltinAssets::Has(const std::string& name) { return Table().count(name) != 0; }
size_t BuiltinAssets::Count() { return Table().size(); }
void BuiltinAssets::ClearForTests() { Table().clear(); }

} // namespace Engine
