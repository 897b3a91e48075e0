#pragma once
// LogicHandOver: the launcher's last step. Finds the main game-logic module in the
// built-in module registry, its type GameApp and that type's static Entrance, and
// calls Entrance with { list of game-logic modules }. GameMain never includes the
// game logic's headers: this lookup by name is the only way in.
#include "GameBase/CodeModule.h"

#include <string>

namespace GameMain {

class LogicHandOver {
public:
    static constexpr const char* MainModuleName = "GameLogic";
    static constexpr const char* MainTypeName = "GameLogic.GameApp";
    static constexpr const char* EntryMethodName = "Entrance";

    // False (after a fatal log line) when the module, the type or the entry is missing.
    static bool Run(const std::string& moduleName = MainModuleName, const std::string& typeName = MainTypeName);
    // The launcher's form: the modules it collected and the main one among them;
    // Entrance receives exactly that list.
    static bool Run(const GameBase::ModuleList& modules, const GameBase::CodeModule& main,
                    const std::string& typeName = MainTypeName);
};

} // namespace GameMain
