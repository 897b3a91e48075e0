/*
 * Keeps one process-wide map from type name to factory; Register fills it, and Create looks a name
 * up, runs its factory and stamps that name on the new component.
 */
#include "Engine/scene/ComponentRegistry.h"

#include "Engine/scene/Component.h"

#include <map>

namespace Engine {
namespace {
// std::less<> lets find take a string_view without building a std::string first.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static auto* f = new std::map<std::string, ComponentRegistry::Factory, std::less<>>();
    return *f;
}
} // namespace

void ComponentRegistry::Register(const std::string& typeName, Factory factory) {
    Factories()[typeName] = std::move(factory);
}

bool ComponentRegistry::IsRegistered(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end() || !it->second) return nullptr;
    std::unique_ptr<Component> c = it->second();
    if (c) c->m_typeName = std::string(typeName);
    return c;
}

// Names come out sorted, since std::map iterates in key order.
std::vector<std::string> ComponentRegistry::RegisteredNames() {
    std::vector<std::string> out;
    for (auto& [name, f] : Factories()) out.push_back(name);
    return out;
}

} // namespace Engine
