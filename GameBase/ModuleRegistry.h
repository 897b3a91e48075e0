#pragma once
// ModuleRegistry: the modules of game code built into the executable, by name.
// Nothing registers itself from a static initialiser (the linker drops those
// from static libraries): main.cpp calls each module's registration function
// once, and the launcher then finds module "GameLogic", its type "GameApp" and
// the static method "Entrance" here. Owns the modules.
#include "GameBase/CodeModule.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace GameBase {

class ModuleRegistry {
public:
    static ModuleRegistry& Instance();

    // The module of that name, created on first use.
    CodeModule& Add(std::string_view name);
    const CodeModule* Find(std::string_view name) const;
    ModuleList Modules() const; // in registration order
    void Clear();               // tests only

private:
    std::vector<std::unique_ptr<CodeModule>> m_Modules;
};

} // namespace GameBase
