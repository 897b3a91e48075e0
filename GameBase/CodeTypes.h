#pragma once
// CodeTypes: the game logic's types by full name and by marker, filled from the
// modules handed to GameApp.Entrance. Race scripts, abilities, science effects,
// tutorial steps and level states are created through it by name. Does not own
// the types (their modules do, for the life of the process).
#include "GameBase/CodeModule.h"
#include "GameBase/CodeType.h"
#include "GameBase/UnOrderMultiMapSet.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>

namespace GameBase {

class CodeTypes {
public:
    using TypeMap = std::map<std::string, const CodeType*, std::less<>>;
    using TypeSet = std::unordered_set<const CodeType*>;

    static CodeTypes& Instance();
    static void DestroyInstance(); // tests only

    // Adds every type of the modules (a later module overrides an earlier type
    // of the same full name) and records each concrete type under its markers.
    void Init(const ModuleList& assemblies);

    TypeSet GetTypes(std::type_index markerType) const;
    template <class Marker>
    TypeSet GetTypes() const {
        return GetTypes(typeid(Marker));
    }
    const TypeMap& GetTypes() const { return _allTypes; }

    // Logs an error and returns null for a name that is not registered.
    const CodeType* GetType(std::string_view fullName) const;
    // Silent lookup, for callers that log their own message.
    const CodeType* FindType(std::string_view fullName) const;

    // Creates the named type as Base from these constructor arguments; null when
    // the name is unknown or the type has no such factory (nothing is logged:
    // callers write their own message).
    template <class Base, class... Args>
    std::unique_ptr<Base> Create(std::string_view fullName, std::type_identity_t<Args>... args) const {
        const CodeType* type = FindType(fullName);
        if (!type) return nullptr;
        return type->Create<Base, Args...>(std::forward<Args>(args)...);
    }

    static TypeMap GetAssemblyTypes(const ModuleList& assemblies);

    size_t MarkerEntryCount() const { return _types.Count(); }
    bool HasMarkerKey(std::type_index markerType) const { return _types.ContainsKey(markerType); }

private:
    TypeMap _allTypes;
    UnOrderMultiMapSet<std::type_index, const CodeType*> _types;
};

} // namespace GameBase
