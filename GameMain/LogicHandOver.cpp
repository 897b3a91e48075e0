/*
 * Resolves a module, a type and a static method by name, one after the other, and calls the
 * method. The first overload finds the main module in the registry and delegates to the second;
 * each failed lookup logs a fatal line and stops before anything is called.
 */
#include "GameMain/LogicHandOver.h"

#include "Engine/app/Logger.h"
#include "GameBase/ModuleRegistry.h"

#include <any>
#include <vector>

namespace GameMain {

bool LogicHandOver::Run(const std::string& moduleName, const std::string& typeName) {
    auto& registry = GameBase::ModuleRegistry::Instance();
    const GameBase::CodeModule* main = registry.Find(moduleName);
    if (!main) {
        Engine::Logger::Write(Engine::LogLevel::Fatal, "Main logic assembly missing.");
        return false;
    }
    // Every built-in module is a game-logic module; the main one is among them.
    return Run(registry.Modules(), *main, typeName);
}

bool LogicHandOver::Run(const GameBase::ModuleList& modules, const GameBase::CodeModule& main,
                        const std::string& typeName) {
    const GameBase::CodeType* type = main.FindType(typeName);
    if (!type) {
        Engine::Logger::Write(Engine::LogLevel::Fatal, "Main logic type '" + typeName + "' missing.");
        return false;
    }
    GameBase::StaticMethod entry = type->FindStaticMethod(EntryMethodName);
    if (!entry) {
        Engine::Logger::Write(Engine::LogLevel::Fatal, "Main logic entry method 'Entrance' missing.");
        return false;
    }
    // The single argument is an any holding a copy of the ModuleList, so the entry must cast it to
    // exactly that type. True means only that the entry was called.
    const std::vector<std::any> objects{std::any(modules)};
    entry(objects);
    return true;
}

} // namespace GameMain
