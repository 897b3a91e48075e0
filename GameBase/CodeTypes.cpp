/*
 * Indexes the modules' types by full name and, for concrete types, by marker class. Init first
 * flattens the modules into one map, then merges that into both indexes, so a further call adds to
 * what is there. The type pointers are borrowed from the modules.
 */
#include "GameBase/CodeTypes.h"

#include "Engine/app/Logger.h"

namespace GameBase {
namespace {
std::unique_ptr<CodeTypes>& Slot() {
    static std::unique_ptr<CodeTypes> instance;
    return instance;
}
} // namespace

CodeTypes& CodeTypes::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<CodeTypes>();
    return *slot;
}

void CodeTypes::DestroyInstance() { Slot().reset(); }

CodeTypes::TypeMap CodeTypes::GetAssemblyTypes(const ModuleList& assemblies) {
    TypeMap map;
    for (const CodeModule* module : assemblies) {
        if (!module) continue;
        // Duplicates within one call collapse here, so an overridden type never reaches Init's
        // marker index.
        for (const auto& type : module->Types())
            if (!type->FullName().empty()) map[type->FullName()] = type.get();
    }
    return map;
}

void CodeTypes::Init(const ModuleList& assemblies) {
    for (const auto& [name, type] : GetAssemblyTypes(assemblies)) {
        // A type re-registered under the same name drops its old marker entries.
        auto old = _allTypes.find(name);
        // The replaced type must still be alive, because its own attributes tell which marker
        // entries to remove.
        if (old != _allTypes.end() && old->second != type)
            for (const auto& a : old->second->Attributes()) {
                const BaseAttribute& marker = *a;
                _types.Remove(typeid(marker), old->second);
            }
        _allTypes[name] = type;
        // Abstract types stay findable by name but are not listed under their markers.
        if (type->IsAbstract()) continue;
        for (const auto& a : type->Attributes()) {
            // typeid of a reference gives the object's dynamic class, so a marker is not found
            // under its base class here, unlike in CodeType::GetAttribute.
            const BaseAttribute& marker = *a;
            _types.Add(typeid(marker), type);
        }
    }
}

CodeTypes::TypeSet CodeTypes::GetTypes(std::type_index markerType) const { return _types[markerType]; }

const CodeType* CodeTypes::FindType(std::string_view fullName) const {
    auto it = _allTypes.find(fullName);
    return it == _allTypes.end() ? nullptr : it->second;
}

const CodeType* CodeTypes::GetType(std::string_view fullName) const {
    const CodeType* type = FindType(fullName);
    if (!type)
        Engine::Logger::Write(Engine::LogLevel::Error,
                              "CodeTypes: type '" + std::string(fullName) + "' is not registered");
    return type;
}

} // namespace GameBase
