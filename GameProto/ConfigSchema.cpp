/*
 * Holds the constant descriptions that drive the JSON encoder, and finds them by name. A table
 * entry leads to its record through RowType, and a field whose type text is a record name leads on
 * to that record, as "list<RaceInfo>" in Level leads to RaceInfo. The order of a record's fields
 * is the order of its bytes, so moving an entry changes the file format. Shape has no fields and
 * an id of 0 because the encoder writes the chosen subtype instead: a Circle is its id, as the
 * bytes EC 0D 00 01, then one float.
 */
#include "GameProto/ConfigSchema.h"

namespace GameConfig {

namespace {
// Field lists in file order; they must match the records' constructors (the
// JSON -> binary -> record -> JSON round trip in the tests holds them together).
const std::vector<ConfigRecordSchema> kRecords = {
    {"RaceInfo", 0x0C0A0001, {{"RaceID", "int"}, {"StartNum", "int"}}, {}},
    {"Level", 0x0C0A0002, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"BGWidth", "int"}, {"BGHeight", "int"}, {"CameraRange", "float"}, {"LevelRange", "float"}, {"MapID", "int"}, {"WinReward", "int"}, {"LoseReward", "int"}, {"RaceList", "list<RaceInfo>"}, {"StartBeingNum", "int"}, {"GuideStart", "string"}}, {}},
    {"PlanetInfo", 0x0C0A0003, {{"Position", "vector2"}, {"PlanetID", "int"}}, {}},
    {"Map", 0x0C0A0004, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"PlanetInfoList", "list<PlanetInfo>"}, {"RandomPlanetNum", "int"}}, {}},
    {"Planet", 0x0C0A0005, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"AssetName", "string"}, {"SpriteName", "string"}, {"Radius", "float"}, {"Size", "float"}, {"Capacity", "int"}, {"GravityRange", "float"}, {"MoveModify", "float"}, {"BreedModify", "float"}, {"Resource", "int"}, {"Regeneration", "float"}}, {}},
    {"Race", 0x0C0A0006, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"StartBeingNum", "int"}, {"BreedCooldown", "float"}, {"BreedCost", "int"}, {"Color", "string"}, {"BeingID", "int"}, {"HeroBeingID", "int"}, {"ShipID", "int"}, {"Portrait", "string"}, {"RaceScript", "string"}}, {}},
    {"Being", 0x0C0A0007, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"Asset", "string"}, {"Sprite", "string"}, {"Size", "float"}, {"HP", "int"}, {"Speed", "float"}, {"GrowSpeed", "float"}}, {}},
    {"Ship", 0x0C0A0008, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"AssetName", "string"}, {"ShipSprite", "string"}, {"MoveSpeed", "float"}, {"Size", "float"}}, {}},
    {"ScienceEffect", 0x0C0A0009, {{"Name", "string"}, {"EffectParams", "list<float>"}}, {}},
    {"SkillTree", 0x0C0A000A, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"SpriteName", "string"}, {"Pos", "vector2"}, {"PostScience", "list<int>"}, {"PrefixScience", "list<int>"}, {"Cost", "int"}, {"Effect", "ScienceEffect"}}, {}},
    {"Skin", 0x0C0A000B, {{"ID", "int"}, {"Name", "string"}, {"Icon", "string"}, {"Sprite", "string"}, {"IdleAniName", "string"}, {"Speed", "float"}}, {}},
    {"HandBook", 0x0C0A000C, {{"ID", "int"}, {"Name", "string"}, {"Des", "string"}, {"Type", "HandBookType"}, {"Cost", "int"}, {"IconName", "string"}, {"ConfigID", "int"}, {"CustomData", "int"}}, {}},
    {"GlobalConst", 0x0C0B0001, {{"PlayerRace", "int"}, {"MapSizeOffset", "float"}}, {}},
    {"ItemExchange", 0x0C0C0001, {{"Id", "int"}, {"Num", "int"}}, {}},
    {"Item", 0x0C0C0002, {{"Id", "int"}, {"Name", "string"}, {"Desc", "string"}, {"Price", "int"}, {"UpgradeToItemId", "int"}, {"ExpireTime", "optional<long>"}, {"BatchUseable", "bool"}, {"ExchangeStream", "ItemExchange"}, {"ExchangeList", "list<ItemExchange>"}, {"ExchangeColumn", "ItemExchange"}}, {}},
    {"Shape", 0, {}, {"Circle", "Rectangle"}},
    {"Circle", 0x0C0D0001, {{"Radius", "float"}}, {}},
    {"Rectangle", 0x0C0D0002, {{"Width", "float"}, {"Height", "float"}}, {}},
};

// In the order of the holder's slots.
const std::vector<ConfigTableSchema> kTables = {
    {"TbItem", "item_tbitem", "Item", "Id", false, true},
    {"TbGlobalConst", "const_tbglobalconst", "GlobalConst", "", true, false},
    {"TbLevel", "common_tblevel", "Level", "ID", false, false},
    {"TbRace", "common_tbrace", "Race", "ID", false, false},
    {"TbPlanet", "common_tbplanet", "Planet", "ID", false, false},
    {"TbBeing", "common_tbbeing", "Being", "ID", false, false},
    {"TbMap", "common_tbmap", "Map", "ID", false, false},
    {"TbShip", "common_tbship", "Ship", "ID", false, false},
    {"TbHandBook", "common_tbhandbook", "HandBook", "ID", false, false},
    {"TbSkillTree", "common_tbskilltree", "SkillTree", "ID", false, false},
    {"TbSkin", "common_tbskin", "Skin", "ID", false, false},
};
} // namespace

// Both lists are built during static initialization, so static initializers in other source files
// must not rely on them. After that they stay constant, and references or pointers into them
// remain valid until the program's static objects are destroyed.
const std::vector<ConfigRecordSchema>& ConfigSchema::Records() { return kRecords; }
const std::vector<ConfigTableSchema>& ConfigSchema::TableList() { return kTables; }

// Compares whole names, with case, so "Item" does not find ItemExchange. Built-in types such as
// "int" have no entry and give nullptr, as does a misspelt name; the encoder relies on that to
// report an unknown type.
const ConfigRecordSchema* ConfigSchema::FindRecord(std::string_view name) {
    for (const auto& r : kRecords)
        if (name == r.Name) return &r;
    return nullptr;
}

// Both "TbLevel" and "common_tblevel" find the same entry, but the record name "Level" finds none.
// The names are all distinct, so the first match is the only one; nullptr means no table has that
// name.
const ConfigTableSchema* ConfigSchema::FindTable(std::string_view name) {
    for (const auto& t : kTables)
        if (name == t.TableName || name == t.AssetName) return &t;
    return nullptr;
}

} // namespace GameConfig
