#pragma once
// BattleConfig: the game's reads of the config tables (the session's level list and
// player race, the battle's rows). A row that is missing, or a
// table that cannot be decoded, logs an error naming the table and id and yields
// null; the caller then does nothing (bad data never crashes a battle).
#include <cstdint>
#include <memory>
#include <vector>

namespace GameConfig::Common {
class Level;
class Map;
class Planet;
class Race;
class Being;
class Ship;
class Skin;
}

namespace GameLogic::BattleConfig {

const GameConfig::Common::Level* LevelRow(int32_t id);
const GameConfig::Common::Map* MapRow(int32_t id);
const GameConfig::Common::Planet* PlanetRow(int32_t id);
const GameConfig::Common::Race* RaceRow(int32_t id);
const GameConfig::Common::Being* BeingRow(int32_t id);
const GameConfig::Common::Ship* ShipRow(int32_t id);
const GameConfig::Common::Skin* SkinRow(int32_t id);
// Rows in file order (empty when the table cannot be read).
const std::vector<const GameConfig::Common::Level*>& Levels();
const std::vector<const GameConfig::Common::Planet*>& Planets();
const std::vector<const GameConfig::Common::Race*>& Races();
// The PlayerRace field of TbGlobalConst; -1 when the table cannot be read.
int32_t PlayerRace();
// A level and its map made at run time (a quick battle), found by LevelRow and MapRow
// before the tables; not part of Levels(). Null clears them.
void SetExtraLevel(std::unique_ptr<const GameConfig::Common::Level> level,
                   std::unique_ptr<const GameConfig::Common::Map> map);

} // namespace GameLogic::BattleConfig
