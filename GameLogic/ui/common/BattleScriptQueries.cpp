#include "GameLogic/ui/common/BattleScriptQueries.h"

#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/flow/LevelManager.h"

namespace GameLogic {

namespace {

// UIDs grow with creation, so the registry's order is the creation order.
const Planet* PlanetAt(int index, std::string& error) {
    Level* level = LevelManager::HasInstance() ? LevelManager::Instance().CurLevel() : nullptr;
    if (!level) {
        error = "no level is running";
        return nullptr;
    }
    const auto& entries = level->PlanetSet().Entries();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        error = "the level has " + std::to_string(entries.size()) + " planets";
        return nullptr;
    }
    return entries[static_cast<size_t>(index)].second.get();
}

} // namespace

bool BattleScriptQueries::GetPlanetCentre(int index, Engine::Vector2& centre, std::string& error) {
    const Planet* planet = PlanetAt(index, error);
    if (!planet) return false;
    centre = {planet->Data.Position.x, planet->Data.Position.y};
    return true;
}

bool BattleScriptQueries::GetPlanetOwner(int index, std::string& owner, std::string& error) {
    const Planet* planet = PlanetAt(index, error);
    if (!planet) return false;
    if (!planet->Owner()) owner = "none";
    else if (planet->IsPlayerPlanet()) owner = "player";
    else owner = std::to_string(planet->Owner()->ConfigID);
    return true;
}

} // namespace GameLogic
