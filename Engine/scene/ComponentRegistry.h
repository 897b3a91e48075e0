#pragma once
// ComponentRegistry: component factories by type name, so prefab and scene files
// can name any component ("SpriteRenderer", "RigidBody2D", "GameLogic.EntityPlanet").
// Each module registers its types with one explicit call at start-up (static
// initialisers in static libraries are dropped by the linker). Registering a name
// again replaces the factory.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return std::unique_ptr<Component>(new T()); });
    }
    static bool IsRegistered(std::string_view typeName);
    // New component with its TypeName set; null when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static std::vector<std::string> RegisteredNames();
};

// Registers the engine's own types (Data, SpriteRenderer, TextLabel, Camera).
// Application::Init calls it; physics and anim register theirs the same way.
void RegisterEngineComponents();

} // namespace Engine
