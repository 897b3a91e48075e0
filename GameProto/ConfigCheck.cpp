/*
 * Cross-checks the decoded config tables and gathers the problems in a list instead of stopping at
 * the first one. Run loads the tables through a Checker, which gets a null pointer for a table
 * that is absent or fails to decode. The Checker's methods then walk the rows, follow ids from one
 * table into another and append what they find to the vector that Run returns. Loading has to come
 * before the checks, because a check skips whatever depends on a null pointer. Script, guide step
 * and effect names are compared with the fixed lists at the top.
 */
#include "GameProto/ConfigCheck.h"

#include <cmath>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "GameProto/AllTables.h"
#include "GameProto/ConfigDump.h"
#include "GameProto/ConfigText.h"

namespace GameConfig {

namespace {

using namespace Common;

// Compared exactly, case included, so a script that is not listed here is reported for each race
// row naming it.
constexpr std::string_view kRaceScripts[] = {"GreenRace",   "HumanRace", "InsectRace", "MachineRace",
                                             "QuantumRace", "StoneRace", "Trisolarans"};
constexpr std::string_view kGuideSteps[] = {"Guide_Introduce1",   "Guide_LoadCrew",     "Guide_LaunchShip",
                                            "Guide_OccupyPlanet", "Guide_WinCondition", "Guide_Introduce2",
                                            "Guide_Introduce3"};
// Effect name and the least number of parameters a row must supply; extra ones are accepted.
// ExtraBreed with a single value is reported, BreedCost with two is not.
constexpr std::pair<std::string_view, int> kEffects[] = {
    {"BeingUpgrade", 1},        {"BreedCooldown", 1},     {"GrowSpeed", 1},          {"MoveSpeed", 1},
    {"PlanetBreedCDModify", 1}, {"PlanetSpeedModify", 1}, {"BreedCost", 1},          {"BreedUpgrade", 1},
    {"ExtraBreed", 2},          {"PlanetGravity", 1},     {"PlanetRegeneration", 1}, {"ShipGravityEffect", 1},
    {"ShipSpeed", 1},
};
// The science window's grid.
constexpr int kGridColumns = 3;
// The Pos check and the cell number follow these constants, but the message spells out "0 to 2"
// and "0 to 6", so a new grid size has to be changed there as well.
constexpr int kGridRows = 7;

// Highest {n} placeholder index in a format text, or -1 ("{{" is a literal brace).
int HighestPlaceholder(const std::string& text) {
    // Starting at -1 tells a text without placeholders from one whose highest is {0}.
    int highest = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        // Both braces are stepped over, so "{{0}}" does not count as {0} and yields -1.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // The bound on n ends the digit loop before n * 10 can overflow an int. If digits remain
        // after that, the next character is not "}" and the run is ignored.
        int n = 0;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && n < 100000) n = n * 10 + (text[j++] - '0');
        // Needs at least one digit with the closing brace right behind it: "{12}" gives 12, while
        // "{}" and "{x}" are passed over.
        if (j > i + 1 && j < text.size() && text[j] == '}') highest = std::max(highest, n);
    }
    return highest;
}

// Holds the loaded tables and appends findings to the caller's vector, which is kept by reference
// and must outlive the Checker.
class Checker {
public:
    explicit Checker(std::vector<ConfigProblem>& out) : m_Out(out) {}

    // The row is text rather than a number so that a problem of a whole table can pass an empty
    // one. The first member of the record is left empty here.
    void Problem(const char* table, const std::string& row, const std::string& field, const std::string& msg) {
        m_Out.push_back({"", table, row, field, msg});
    }

    // Returns the decoded table, or null when it is absent or broken. Null tells the later checks
    // to skip this table, so one bad file neither ends the run nor sets off a string of follow-up
    // problems.
    template <class T>
    const T* Load(Tables& tables, const ConfigTableSchema& schema, const ConfigCheck::Presence& present,
                  const T& (Tables::*getter)()) {
        // Presence is asked before the getter runs. An absent table is reported unless its schema
        // allows that; either way the result is null.
        if (!present(schema)) {
            if (!schema.MayBeAbsent)
                Problem(schema.TableName, "", "", std::string("table file ") + schema.AssetName + " is missing");
            return nullptr;
        }
        try {
            return &(tables.*getter)();
        } catch (const std::exception& e) {
            Problem(schema.TableName, "", "", "cannot be decoded: " + ConfigDump::Describe(e));
            return nullptr;
        }
    }

    // Null until Run assigns the result of Load, and still null if that failed. The pointers refer
    // to tables reached through Tables, so they are not freed here, and each check tests the ones
    // it uses.
    const Const::TbGlobalConst* Global = nullptr;
    const TbLevel* Levels = nullptr;
    const TbRace* Races = nullptr;
    const TbPlanet* Planets = nullptr;
    const TbBeing* Beings = nullptr;
    const TbMap* Maps = nullptr;
    const TbShip* Ships = nullptr;
    const TbHandBook* Books = nullptr;
    const TbSkillTree* Sciences = nullptr;
    const TbSkin* Skins = nullptr;

    // A reference into another table; nothing is said when that table failed
    // (its own problem is already reported).
    template <class T>
    void Ref(const char* table, int32_t row, const std::string& field, int32_t id, const T* target) {
        if (target && !target->GetOrDefault(id))
            Problem(table, std::to_string(row), field,
                    "names " + std::to_string(id) + ", which is not a " + T::TableName + " id");
    }

    void GlobalConst() {
        if (!Global || !Races) return;
        if (!Races->GetOrDefault(Global->PlayerRace()))
            Problem("TbGlobalConst", "", "PlayerRace",
                    "names " + std::to_string(Global->PlayerRace()) + ", which is not a TbRace id");
    }

    void Level() {
        if (!Levels) return;
        if (Levels->DataList().empty())
            Problem("TbLevel", "", "", "has no level (the first row is the first level of a new game)");
        // The Common:: prefix is needed: inside Checker the names Level, Map, Race, SkillTree and
        // HandBook mean its methods, which hide the row types.
        for (const Common::Level* l : Levels->DataList()) {
            const std::string id = std::to_string(l->ID);
            Ref("TbLevel", l->ID, "MapID", l->MapID, Maps);
            std::set<int32_t> seen;
            for (std::size_t i = 0; i < l->RaceList.size(); ++i) {
                const int32_t race = l->RaceList[i].RaceID;
                const std::string field = "RaceList[" + std::to_string(i) + "].RaceID";
                Ref("TbLevel", l->ID, field, race, Races);
                // The player race is tested first and never enters seen, so listing it twice gives
                // this message both times. For races 3, 5, 3 with another player race, only the
                // last entry is reported as a repeat.
                if (Global && race == Global->PlayerRace())
                    Problem("TbLevel", id, field, "race " + std::to_string(race) + " is the player race");
                else if (!seen.insert(race).second)
                    Problem("TbLevel", id, field, "race " + std::to_string(race) + " is listed twice");
            }
            if (const Common::Map* map = Maps ? Maps->GetOrDefault(l->MapID) : nullptr) {
                // A negative random count is raised to 0 before the cast; otherwise it would wrap
                // to a huge unsigned number and hide a shortage of planets.
                const std::size_t planets = map->PlanetInfoList.size() +
                                            static_cast<std::size_t>(std::max(0, map->RandomPlanetNum));
                // The extra one is the player. Two fixed planets and one random make 3, which is
                // too few for a level listing three races, since that counts as 4.
                const std::size_t races = l->RaceList.size() + 1;
                if (planets < races)
                    Problem("TbLevel", id, "MapID",
                            "map " + std::to_string(map->ID) + " has " + std::to_string(planets) +
                                " planets but the level has " + std::to_string(races) + " races (the player's included)");
            }
            // Equal rewards are reported too: winning has to pay strictly more than losing.
            if (l->WinReward <= l->LoseReward)
                Problem("TbLevel", id, "LoseReward",
                        "a defeat pays " + std::to_string(l->LoseReward) + ", not less than the win's " +
                            std::to_string(l->WinReward));
            // Runs per level, so a map shared by two levels has its overlaps reported under both.
            if (const Common::Map* map = Maps ? Maps->GetOrDefault(l->MapID) : nullptr) OverlappingPlanets(*l, *map);
            if (!l->GuideStart.empty() && !ConfigCheck::IsGuideStep(l->GuideStart))
                Problem("TbLevel", id, "GuideStart", "\"" + l->GuideStart + "\" is not a tutorial step");
        }
    }

    // Two fixed planets of the level's map whose discs overlap (a planet without a
    // size gets one of up to 2 when the level is built: counted at its largest).
    void OverlappingPlanets(const Common::Level& level, const Common::Map& map) {
        if (!Planets) return;
        // Radius times size, or -1 when the planet id is unknown. Radius 1.5 with size 0 counts as
        // 1.5 * 2 = 3.
        auto disc = [this](const Common::PlanetInfo& info) {
            const Common::Planet* row = Planets->GetOrDefault(info.PlanetID);
            if (!row) return -1.f;
            return row->Radius * (row->Size > 0.f ? row->Size : 2.f);
        };
        auto where = [](const Common::PlanetInfo& info, std::size_t i) {
            std::ostringstream s;
            s << i << " (TbPlanet " << info.PlanetID << " at (" << info.Position.x << ", " << info.Position.y << "))";
            return s.str();
        };
        const auto& list = map.PlanetInfoList;
        // Starting j after i visits each pair once and never compares a planet with itself.
        for (std::size_t i = 0; i < list.size(); ++i)
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const float ri = disc(list[i]), rj = disc(list[j]);
                if (ri < 0.f || rj < 0.f) continue; // a bad reference, reported on its own
                const float dx = list[i].Position.x - list[j].Position.x, dy = list[i].Position.y - list[j].Position.y;
                // Sum of the radii minus the distance between centres: radii 3 and 1 at distance
                // 3.5 overlap by 0.5. Discs that merely touch give 0 and pass.
                const float overlap = ri + rj - std::sqrt(dx * dx + dy * dy);
                if (overlap <= 0.f) continue;
                std::ostringstream msg;
                msg << "map " << map.ID << ": planets " << where(list[i], i) << " and " << where(list[j], j)
                    << " overlap by " << overlap;
                Problem("TbLevel", std::to_string(level.ID), "MapID", msg.str());
            }
    }

    void Map() {
        if (!Maps) return;
        for (const Common::Map* m : Maps->DataList()) {
            for (std::size_t i = 0; i < m->PlanetInfoList.size(); ++i)
                Ref("TbMap", m->ID, "PlanetInfoList[" + std::to_string(i) + "].PlanetID", m->PlanetInfoList[i].PlanetID,
                    Planets);
            // Only a table that loaded and has no rows is reported; one that failed to load is
            // null here and was dealt with by Load.
            if (m->RandomPlanetNum > 0 && Planets && Planets->DataList().empty())
                Problem("TbMap", std::to_string(m->ID), "RandomPlanetNum",
                        "random planets need at least one TbPlanet row");
        }
    }

    void Race() {
        if (!Races) return;
        for (const Common::Race* r : Races->DataList()) {
            Ref("TbRace", r->ID, "BeingID", r->BeingID, Beings);
            // A hero is optional: 0 or a negative id means none, so only positive ids are looked
            // up.
            if (r->HeroBeingID > 0) Ref("TbRace", r->ID, "HeroBeingID", r->HeroBeingID, Beings);
            Ref("TbRace", r->ID, "ShipID", r->ShipID, Ships);
            if (!ConfigCheck::IsRaceScript(r->RaceScript))
                Problem("TbRace", std::to_string(r->ID), "RaceScript", "\"" + r->RaceScript + "\" is not a race script");
        }
    }

    void SkillTree() {
        if (!Sciences) return;
        // Filled before the main loop so that a prerequisite standing later in the table can be
        // told apart from one that does not exist.
        std::unordered_map<int32_t, std::size_t> index; // id -> row position
        const auto& rows = Sciences->DataList();
        for (std::size_t i = 0; i < rows.size(); ++i) index.emplace(rows[i]->ID, i);
        std::unordered_map<int, int32_t> cells; // cell -> science id
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Common::SkillTree* s = rows[i];
            const std::string id = std::to_string(s->ID);
            const float x = s->Pos.x, y = s->Pos.y;
            // Comparing with floor rejects fractions, and NaN as well because it equals nothing.
            // What reaches the else branch is a whole number in range, so the casts to int are
            // exact.
            if (x != std::floor(x) || y != std::floor(y) || x < 0 || x >= kGridColumns || y < 0 || y >= kGridRows) {
                Problem("TbSkillTree", id, "Pos",
                        "cell (" + ConfigText::Of(x) + ", " + ConfigText::Of(y) +
                            ") is not a grid cell (x a whole number 0 to 2, y 0 to 6)");
            } else {
                // Numbers the cells row by row: (2, 4) becomes 4 * 3 + 2 = 14, and the last cell
                // (2, 6) becomes 20. The first science on a cell keeps it, and later ones are
                // reported against it.
                const int cell = static_cast<int>(y) * kGridColumns + static_cast<int>(x);
                auto [it, fresh] = cells.emplace(cell, s->ID);
                if (!fresh)
                    Problem("TbSkillTree", id, "Pos",
                            "cell (" + ConfigText::Of(x) + ", " + ConfigText::Of(y) + ") is already taken by science " +
                                std::to_string(it->second));
            }
            for (std::size_t k = 0; k < s->PrefixScience.size(); ++k) {
                const int32_t pre = s->PrefixScience[k];
                const std::string field = "PrefixScience[" + std::to_string(k) + "]";
                // Position i itself is refused too, so a science cannot require itself. As each
                // accepted prerequisite stands strictly earlier, accepted links cannot form a
                // cycle.
                auto it = index.find(pre);
                if (it == index.end())
                    Problem("TbSkillTree", id, field, "names " + std::to_string(pre) + ", which is not a TbSkillTree id");
                else if (it->second >= i)
                    Problem("TbSkillTree", id, field,
                            "prerequisite " + std::to_string(pre) + " must stand earlier in the table");
            }
            const int want = ConfigCheck::EffectParamCount(s->Effect.Name);
            const auto& params = s->Effect.EffectParams;
            // The order of these branches matters: the negative count is caught before the cast to
            // unsigned, and the ExtraBreed branch may read params[0] because shorter lists were
            // handled above it.
            if (want < 0) {
                Problem("TbSkillTree", id, "Effect.Name", "\"" + s->Effect.Name + "\" is not a science effect");
            } else if (params.size() < static_cast<std::size_t>(want)) {
                Problem("TbSkillTree", id, "Effect.EffectParams",
                        s->Effect.Name + " reads " + std::to_string(want) + " parameter(s) but the row has " +
                            std::to_string(params.size()));
            } else if (s->Effect.Name == "ExtraBreed" && (params[0] < 0.f || params[0] > 1.f)) {
                Problem("TbSkillTree", id, "Effect.EffectParams[0]",
                        "the chance " + ConfigText::Of(params[0]) + " is not within [0, 1]");
            }
            // Testing the highest index covers the lower ones. With one parameter {0} fits, but
            // {1} is reported because indices start at 0.
            const int placeholder = HighestPlaceholder(s->Des);
            if (placeholder >= 0 && static_cast<std::size_t>(placeholder) >= params.size())
                Problem("TbSkillTree", id, "Des",
                        "uses {" + std::to_string(placeholder) + "} but the effect has " +
                            std::to_string(params.size()) + " parameter(s)");
        }
    }

    void HandBook() {
        if (!Books) return;
        bool planet = false, race = false;
        for (const Common::HandBook* b : Books->DataList()) {
            const std::string id = std::to_string(b->ID);
            const int32_t type = static_cast<int32_t>(b->Type);
            if (type < 1 || type > 5)
                Problem("TbHandBook", id, "Type", std::to_string(type) + " is not a handbook page (1 to 5)");
            // SKIN and SHIP entries have their ConfigID looked up, each in its own table.
            if (b->Type == HandBookType::SKIN) Ref("TbHandBook", b->ID, "ConfigID", b->ConfigID, Skins);
            if (b->Type == HandBookType::SHIP) Ref("TbHandBook", b->ID, "ConfigID", b->ConfigID, Ships);
            if (b->Type == HandBookType::PLANET) planet = true;
            if (b->Type == HandBookType::RACE) race = true;
            // A negative cost marks an entry whose CustomData holds a level id, whatever its type.
            if (b->Cost < 0) Ref("TbHandBook", b->ID, "CustomData", b->CustomData, Levels);
        }
        // Decided after the loop, since one matching entry anywhere in the table is enough. An
        // empty table gets both messages.
        if (!planet) Problem("TbHandBook", "", "Type", "has no PLANET (4) entry; the handbook needs at least one");
        if (!race) Problem("TbHandBook", "", "Type", "has no RACE (3) entry; the handbook needs at least one");
    }

private:
    std::vector<ConfigProblem>& m_Out;
};

} // namespace

bool ConfigCheck::IsRaceScript(std::string_view name) {
    for (auto n : kRaceScripts)
        if (n == name) return true;
    return false;
}

bool ConfigCheck::IsGuideStep(std::string_view name) {
    for (auto n : kGuideSteps)
        if (n == name) return true;
    return false;
}

// Gives -1 for an unknown name, a value no listed effect has, so callers must test for it before
// using the count as a size.
int ConfigCheck::EffectParamCount(std::string_view name) {
    for (const auto& [n, count] : kEffects)
        if (n == name) return count;
    return -1;
}

// Problems come out in a fixed order: those from loading first, then those of the checks in the
// order they are called.
std::vector<ConfigProblem> ConfigCheck::Run(Tables& tables, const Presence& present) {
    std::vector<ConfigProblem> out;
    Checker c(out);
    // The name has to be one the schema knows, as the pointer found is dereferenced at once.
    auto schema = [](const char* name) -> const ConfigTableSchema& { return *ConfigSchema::FindTable(name); };
    // The result is dropped because no check below reads this table; loading it still reports a
    // missing or undecodable file.
    c.Load(tables, schema("TbItem"), present, &Tables::TbItem);
    c.Global = c.Load(tables, schema("TbGlobalConst"), present, &Tables::TbGlobalConst);
    c.Levels = c.Load(tables, schema("TbLevel"), present, &Tables::TbLevel);
    c.Races = c.Load(tables, schema("TbRace"), present, &Tables::TbRace);
    c.Planets = c.Load(tables, schema("TbPlanet"), present, &Tables::TbPlanet);
    c.Beings = c.Load(tables, schema("TbBeing"), present, &Tables::TbBeing);
    c.Maps = c.Load(tables, schema("TbMap"), present, &Tables::TbMap);
    c.Ships = c.Load(tables, schema("TbShip"), present, &Tables::TbShip);
    c.Books = c.Load(tables, schema("TbHandBook"), present, &Tables::TbHandBook);
    c.Sciences = c.Load(tables, schema("TbSkillTree"), present, &Tables::TbSkillTree);
    c.Skins = c.Load(tables, schema("TbSkin"), present, &Tables::TbSkin);
    c.GlobalConst();
    c.Level();
    c.Map();
    c.Race();
    c.SkillTree();
    c.HandBook();
    return out;
}

} // namespace GameConfig
