#pragma once
// nlohmann::json access to SettingsStore values, for the .cpp files that build or
// read whole objects (the player profile). Kept apart so that SettingsStore.h stays
// light.
#include "Framework/settings/SettingsStore.h"

#include <nlohmann/json.hpp>

namespace Framework {

class SettingsJson {
public:
    // The stored value, or null when missing.
    static nlohmann::json Get(const SettingsStore& store, const std::string& key);
    static void Set(SettingsStore& store, const std::string& key, nlohmann::json value);
};

} // namespace Framework
