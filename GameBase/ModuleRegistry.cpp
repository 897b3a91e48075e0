/*
 * Holds each module through a unique_ptr, so a reference from Add() stays valid while others are
 * added, until Clear(). Add() returns an existing module of the same name, which keeps names
 * unique.
 */
#include "GameBase/ModuleRegistry.h"

namespace GameBase {

ModuleRegistry& ModuleRegistry::Instance() {
    static ModuleRegistry registry;
    return registry;
}

CodeModule& ModuleRegistry::Add(std::string_view name) {
    for (auto& m : m_Modules)
        if (m->Name() == name) return *m;
    m_Modules.push_back(std::make_unique<CodeModule>(std::string(name)));
    return *m_Modules.back();
}

const CodeModule* ModuleRegistry::Find(std::string_view name) const {
    for (const auto& m : m_Modules)
        if (m->Name() == name) return m.get();
    return nullptr;
}

// A snapshot of borrowed pointers: modules added later are not in it, and Clear() leaves it
// dangling.
ModuleList ModuleRegistry::Modules() const {
    ModuleList list;
    list.reserve(m_Modules.size());
    for (const auto& m : m_Modules) list.push_back(m.get());
    return list;
}

void ModuleRegistry::Clear() { m_Modules.clear(); }

} // namespace GameBase
