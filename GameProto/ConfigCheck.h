#pragma once
// ConfigCheck: the content rules over decoded tables, shared by the table compiler
// and `quarvel config check`. Reads every table through the holder (a table whose
// file is absent or does not decode is itself a problem) and then checks the
// references between tables, the orders and ranges the game relies on, and the
// names of race scripts, science effects and tutorial steps.
#include <functional>
#include <string_view>
#include <vector>

#include "GameProto/ConfigProblem.h"
#include "GameProto/ConfigSchema.h"
#include "GameProto/Tables.h"

namespace GameConfig {

class ConfigCheck {
public:
    // present(table) says whether the table's file exists; an absent table that
    // may not be absent is reported, an absent optional one is skipped.
    using Presence = std::function<bool(const ConfigTableSchema&)>;
    static std::vector<ConfigProblem> Run(Tables& tables, const Presence& present);

    // Names the game creates classes from.
    static bool IsRaceScript(std::string_view name);
    static bool IsGuideStep(std::string_view name);
    // Parameters the named science effect reads; -1 when no effect has that name.
    static int EffectParamCount(std::string_view name);
};

} // namespace GameConfig
