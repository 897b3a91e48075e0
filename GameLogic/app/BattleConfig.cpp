/*
 * Gives the game typed access to configuration rows: each accessor passes a getter to Row or List,
 * which fetches the table through T() and looks up the id or returns the whole list. Read failures
 * thrown as std::exception are logged and become null, an empty list or -1, so callers must check
 * the result. One extra level and map, held here, take precedence over table rows in LevelRow()
 * and MapRow().
 */
#include "GameLogic/app/BattleConfig.h"

#include "Framework/core/Log.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigSystem.h"

#include <exception>

namespace GameLogic::BattleConfig {

namespace {

GameConfig::Tables& T() { return GameConfig::ConfigSystem::Instance().Tables(); }

// The table comes as a getter, not a reference, so that fetching it happens inside the try; an
// exception from loading would otherwise escape in the caller. Null means either a missing row or
// an unreadable table, told apart only in the log.
template <class Table, class Getter>
const typename Table::RowType* Row(Getter getter, int32_t id) {
    try {
        const Table& table = getter();
        const auto* row = table.GetOrDefault(id);
        if (!row) Framework::Log::Error("{0}: no row with id {1}", Table::TableName, id);
        return row;
    } catch (const std::exception& e) {
        Framework::Log::Error("{0} cannot be read: {1}", Table::TableName, e.what());
        return nullptr;
    }
}

template <class Table, class Getter>
const std::vector<const typename Table::RowType*>& List(Getter getter) {
    // The result is a reference, so the fallback list must outlive the call; hence static.
    static const std::vector<const typename Table::RowType*> empty;
    try {
        return getter().DataList();
    } catch (const std::exception& e) {
        Framework::Log::Error("{0} cannot be read: {1}", Table::TableName, e.what());
        return empty;
    }
}

} // namespace

using namespace GameConfig::Common;

namespace {
std::unique_ptr<const Level> g_ExtraLevel;
std::unique_ptr<const Map> g_ExtraMap;
} // namespace

// Takes ownership of both and deletes the previous pair, so pointers to those rows obtained
// earlier become invalid. Passing null removes an override.
void SetExtraLevel(std::unique_ptr<const Level> level, std::unique_ptr<const Map> map) {
    g_ExtraLevel = std::move(level);
    g_ExtraMap = std::move(map);
}

const Level* LevelRow(int32_t id) {
    // With an extra level of ID 7, LevelRow(7) returns it even if the table has a row 7, while
    // LevelRow(8) goes to the table.
    if (g_ExtraLevel && g_ExtraLevel->ID == id) return g_ExtraLevel.get();
    // The explicit reference return type matters: a deduced one would copy the table, and the row
    // pointer would outlive that copy.
    return Row<TbLevel>([]() -> const TbLevel& { return T().TbLevel(); }, id);
}
const Map* MapRow(int32_t id) {
    if (g_ExtraMap && g_ExtraMap->ID == id) return g_ExtraMap.get();
    return Row<TbMap>([]() -> const TbMap& { return T().TbMap(); }, id);
}
const Planet* PlanetRow(int32_t id) {
    return Row<TbPlanet>([]() -> const TbPlanet& { return T().TbPlanet(); }, id);
}
const Race* RaceRow(int32_t id) {
    return Row<TbRace>([]() -> const TbRace& { return T().TbRace(); }, id);
}
const Being* BeingRow(int32_t id) {
    return Row<TbBeing>([]() -> const TbBeing& { return T().TbBeing(); }, id);
}
const Ship* ShipRow(int32_t id) {
    return Row<TbShip>([]() -> const TbShip& { return T().TbShip(); }, id);
}
const Skin* SkinRow(int32_t id) {
    return Row<TbSkin>([]() -> const TbSkin& { return T().TbSkin(); }, id);
}

const std::vector<const Race*>& Races() {
    return List<TbRace>([]() -> const TbRace& { return T().TbRace(); });
}

// Lists table rows only; a level set through SetExtraLevel() is found by LevelRow() but does not
// appear here.
const std::vector<const Level*>& Levels() {
    return List<TbLevel>([]() -> const TbLevel& { return T().TbLevel(); });
}
const std::vector<const Planet*>& Planets() {
    return List<TbPlanet>([]() -> const TbPlanet& { return T().TbPlanet(); });
}

int32_t PlayerRace() {
    try {
        return T().TbGlobalConst().PlayerRace();
    } catch (const std::exception& e) {
        // -1 stands for an unreadable table, so check for it before using the result as a race id.
        Framework::Log::Error("TbGlobalConst cannot be read: {0}", e.what());
        return -1;
    }
}

} // namespace GameLogic::BattleConfig
