// The table compiler and the config commands on fixture sources: an exact
// JSON -> binary -> dump round trip, and broken sources whose problems must name
// file, table, row and field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "GameProto/ConfigCommands.h"
#include "GameProto/ConfigJsonEncoder.h"
#include "GameProto/ConfigSchema.h"
#include "GameProto/TableCompiler.h"

using namespace GameConfig;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Takes table sources through the whole tool chain: JSON files are built into binaries, written as
// .bytes files and read back by the dump and check commands. Tests that need damaged input work on
// a scratch copy, so the fixture folders are only read. Broken sources are laid over the good set,
// which limits the problems to the replaced tables. The return codes form one scheme: 0 for
// success, 1 for problems in the data and 2 for wrong arguments.
fs::path FixtureDir() {
    // The environment variable wins. Without it the path is worked out from this source file: from
    // tests/unit/GameProto/tablegen three steps up lead to tests, and then down to
    // fixtures/tables.
    const char* src = std::getenv("QUARVEL_SOURCE");
    if (src) return fs::path(src) / "tests" / "fixtures" / "tables";
    return fs::path(__FILE__).parent_path() / ".." / ".." / ".." / "fixtures" / "tables";
}

// A scratch folder removed when the test ends.
struct TempDir {
    fs::path path;
    TempDir() {
        // The process id and the test name keep parallel runs apart. The name is the same for each
        // TempDir within one test, so only one may exist at a time: a second would wipe the first
        // one's folder. It also has to be created while a test is running, since there is no
        // current test otherwise.
        path = fs::temp_directory_path() / ("quarvel-config-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name behind; the test must
        // start from an empty one.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    // Also runs when a failed ASSERT leaves the test early.
    ~TempDir() { fs::remove_all(path); }
};

json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return json::parse(in);
}

// Puts each problem on a line of its own for the substring searches. An empty result means there
// was no problem, which the test for missing sources compares directly.
std::string Joined(const std::vector<ConfigProblem>& problems) {
    std::string s;
    for (const auto& p : problems) s += p.ToString() + "\n";
    return s;
}

TEST(TableCompiler, RoundTripsTheFixtureTablesExactly) {
    TempDir out;
    std::ostringstream err;
    ASSERT_EQ(TableCompiler::Compile((FixtureDir() / "good").string(), out.path.string(), err), 0) << err.str();

    std::ostringstream dumped, dumpErr;
    ASSERT_EQ(ConfigCommands::Dump({"--tables", out.path.string()}, dumped, dumpErr), 0) << dumpErr.str();
    // The dump is one JSON object with a member for each table, so its size must equal the number
    // of tables in the schema.
    const json doc = json::parse(dumped.str());
    ASSERT_EQ(doc.size(), ConfigSchema::TableList().size());
    for (const ConfigTableSchema& t : ConfigSchema::TableList()) {
        // The source file is named after the table's asset and the dump member after the table.
        // Comparing parsed values ignores spacing and the order of keys, so the order is checked
        // separately on the raw text.
        const json source = ReadJson(FixtureDir() / "good" / (std::string(t.AssetName) + ".json"));
        EXPECT_EQ(doc.at(t.TableName), source) << t.TableName << "\n" << doc.at(t.TableName).dump();
    }
    // The members stand in the holder's order, rows in file order.
    EXPECT_LT(dumped.str().find("\"TbItem\""), dumped.str().find("\"TbGlobalConst\""));
    EXPECT_LT(dumped.str().find("\"TbLevel\""), dumped.str().find("\"TbRace\""));
    EXPECT_LT(dumped.str().find("1001"), dumped.str().find("1002"));

    std::ostringstream one;
    // With --table the output is still an object, now with the one chosen member.
    ASSERT_EQ(ConfigCommands::Dump({"--tables", out.path.string(), "--table", "TbSkin"}, one, dumpErr), 0);
    EXPECT_EQ(json::parse(one.str()).size(), 1u);

    std::ostringstream checked;
    EXPECT_EQ(ConfigCommands::Check({"--tables", out.path.string()}, checked, dumpErr), 0) << checked.str();
}

// One folder of broken sources and the pieces of text its report must contain. They are searched
// for as substrings, so an entry may leave out the file name or stop before a computed amount.
struct BrokenCase {
    const char* dir;
    std::vector<std::string> expected; // each must appear in the report
};

TEST(TableCompiler, BrokenSourcesNameFileRowAndFieldAndWriteNothing) {
    // Most folders hold several mistakes at once, because the compiler must go on after the first
    // problem and collect the rest. In "refs", level 1002 alone has a player race, a duplicate, an
    // unknown race and a map with 4 planets for 5 races. In "overlap" the planets at (12.75, -8)
    // and (14, -6) are about 2.36 apart; the expected text ends at "overlap by", so the amount is
    // left open.
    const BrokenCase cases[] = {
        {"refs",
         {"common_tblevel.json: TbLevel row 1001, field MapID: names 9, which is not a TbMap id",
          "TbLevel row 1001, field GuideStart: \"Guide_Nope\" is not a tutorial step",
          "TbLevel row 1002, field RaceList[0].RaceID: race 1 is the player race",
          "TbLevel row 1002, field RaceList[2].RaceID: race 2 is listed twice",
          "TbLevel row 1002, field RaceList[3].RaceID: names 7, which is not a TbRace id",
          "TbLevel row 1002, field MapID: map 2 has 4 planets but the level has 5 races"}},
        {"overlap",
         {"common_tblevel.json: TbLevel row 1002, field MapID: map 2: planets 1 (TbPlanet 2 at (12.75, -8)) and 2 "
          "(TbPlanet 1 at (14, -6)) overlap by",
          "TbLevel row 1001, field LoseReward: a defeat pays 100, not less than the win's 100"}},
        {"science",
         {"common_tbskilltree.json: TbSkillTree row 1, field PrefixScience[0]: prerequisite 3 must stand earlier",
          "TbSkillTree row 1, field PrefixScience[1]: names 42, which is not a TbSkillTree id",
          "TbSkillTree row 2, field Pos: cell (0, 0) is already taken by science 1",
          "TbSkillTree row 2, field Effect.EffectParams: ExtraBreed reads 2 parameter(s) but the row has 1",
          "TbSkillTree row 2, field Des: uses {1} but the effect has 1 parameter(s)",
          "TbSkillTree row 3, field Pos: cell (3, 0) is not a grid cell",
          "TbSkillTree row 3, field Effect.Name: \"Teleport\" is not a science effect",
          "TbSkillTree row 4, field Pos: cell (1, 0.5) is not a grid cell",
          "TbSkillTree row 4, field PrefixScience[0]: prerequisite 4 must stand earlier",
          "TbSkillTree row 4, field Effect.EffectParams[0]: the chance 1.5 is not within [0, 1]"}},
        {"race",
         {"common_tbrace.json: TbRace row 1, field BeingID: names 9, which is not a TbBeing id",
          "TbRace row 1, field HeroBeingID: names 8", "TbRace row 1, field ShipID: names 7",
          "TbRace row 1, field RaceScript: \"ElfRace\" is not a race script",
          "const_tbglobalconst.json: TbGlobalConst field PlayerRace: names 5, which is not a TbRace id"}},
        {"handbook",
         {"common_tbhandbook.json: TbHandBook row 1, field ConfigID: names 9, which is not a TbSkin id",
          "TbHandBook row 2, field ConfigID: names 9, which is not a TbShip id",
          "TbHandBook row 3, field Type: 6 is not a handbook page",
          "TbHandBook row 4, field CustomData: names 4242, which is not a TbLevel id",
          "TbHandBook field Type: has no PLANET (4) entry", "TbHandBook field Type: has no RACE (3) entry"}},
        {"json",
         {"common_tbplanet.json: TbPlanet row 1, field Radius: expected a number, got a bool",
          "TbPlanet row 1, field Capacity: expected an integer, got a string",
          "TbPlanet row 1, field Resource: integer 3000000000 is out of range",
          "TbPlanet row 1, field Colour: is not a field of Planet", "TbPlanet row 1, field Regeneration: is missing",
          "TbPlanet row #2: expected an object (Planet), got an integer",
          "common_tbmap.json: TbMap row 1, field PlanetInfoList[0].Position.z: is not one of x, y",
          "TbMap row 1, field PlanetInfoList[0].Position.y: is missing",
          "TbMap row 1, field PlanetInfoList[0].PlanetID: expected an integer, got a number with a fraction",
          "TbMap row 1, field ID: duplicate key 1", "common_tbskin.json: TbSkin: not valid JSON",
          "const_tbglobalconst.json: TbGlobalConst: expected one row object, got an array"}},
    };
    for (const BrokenCase& c : cases) {
        // Created anew for each case, so files from the previous broken folder cannot mix in. The
        // old one is removed at the end of its round, before the next takes the same name.
        TempDir src;
        for (const auto& e : fs::directory_iterator(FixtureDir() / "good"))
            fs::copy(e.path(), src.path / e.path().filename());
        // Laid over the good files second. Without overwrite_existing, copying onto a file that is
        // already there would throw.
        for (const auto& e : fs::directory_iterator(FixtureDir() / "broken" / c.dir))
            fs::copy(e.path(), src.path / e.path().filename(), fs::copy_options::overwrite_existing);

        std::map<std::string, std::vector<uint8_t>> binaries;
        const std::string report = Joined(TableCompiler::Build(src.path.string(), binaries));
        // The result is all or nothing: tables without a mistake are not handed out either when
        // another one has a problem.
        EXPECT_TRUE(binaries.empty()) << c.dir;
        for (const std::string& want : c.expected)
            EXPECT_NE(report.find(want), std::string::npos) << c.dir << ": " << want << "\n" << report;

        // Not created beforehand, so the check below accepts both a folder that was never made and
        // an empty one. It lies inside the scratch folder and is removed with it.
        const fs::path out = src.path / "out";
        std::ostringstream err;
        // The same sources go through the writing entry point, which must report failure by its
        // return value as well.
        EXPECT_EQ(TableCompiler::Compile(src.path.string(), out.string(), err), 1);
        EXPECT_FALSE(fs::exists(out) && !fs::is_empty(out)) << c.dir << ": a broken build wrote tables";
    }
}

TEST(TableCompiler, MissingSourcesAndOptionalFields) {
    TempDir src;
    for (const auto& e : fs::directory_iterator(FixtureDir() / "good"))
        fs::copy(e.path(), src.path / e.path().filename());
    fs::remove(src.path / "item_tbitem.json"); // may be absent
    std::map<std::string, std::vector<uint8_t>> binaries;
    EXPECT_EQ(Joined(TableCompiler::Build(src.path.string(), binaries)), "");
    // An absent optional source leaves its table out of the result altogether; no empty binary
    // stands in for it.
    EXPECT_EQ(binaries.count("item_tbitem"), 0u);
    EXPECT_EQ(binaries.size(), ConfigSchema::TableList().size() - 1);

    // The ship table is not optional, so the same removal is now a problem that names the file and
    // the table.
    fs::remove(src.path / "common_tbship.json");
    EXPECT_NE(
        Joined(TableCompiler::Build(src.path.string(), binaries)).find("common_tbship.json: TbShip: source file is missing"),
        std::string::npos);

    // An omitted optional is an empty optional; an omitted plain field is an error.
    const ConfigTableSchema& items = *ConfigSchema::FindTable("TbItem");
    std::vector<uint8_t> withNull, omitted;
    std::vector<ConfigProblem> problems;
    // The inside of a row without its braces, so that the calls below can close it either with
    // ExpireTime set to null or without the field.
    const std::string row = R"("Id": 1, "Name": "", "Desc": "", "Price": 0, "UpgradeToItemId": 0, "BatchUseable": false,
        "ExchangeStream": {"Id": 0, "Num": 0}, "ExchangeList": [], "ExchangeColumn": {"Id": 0, "Num": 0})";
    ASSERT_TRUE(ConfigJsonEncoder::EncodeTable(items, "[{" + row + R"(, "ExpireTime": null}])", "f", withNull, problems));
    ASSERT_TRUE(ConfigJsonEncoder::EncodeTable(items, "[{" + row + "}]", "f", omitted, problems));
    // Equal bytes mean that null and a left-out field are stored the same way, and a reader cannot
    // tell them apart.
    EXPECT_EQ(withNull, omitted);
    // The buffer still holds the good bytes of the previous call. A failed encode must clear it,
    // so that no caller goes on with old data.
    EXPECT_FALSE(ConfigJsonEncoder::EncodeTable(items, R"([{"Id": 1}])", "f", omitted, problems));
    EXPECT_TRUE(omitted.empty());
    // The "f" passed as file name comes back in the report. The row is named by its id, 1, since
    // that field could be read; in the "json" case an entry that is not an object is named by
    // position, "row #2".
    EXPECT_NE(Joined(problems).find("f: TbItem row 1, field ExchangeStream: is missing"), std::string::npos);
}

TEST(ConfigCommandsCheck, ReportsUndecodableAndMissingTablesByName) {
    TempDir out;
    std::ostringstream err;
    ASSERT_EQ(TableCompiler::Compile((FixtureDir() / "good").string(), out.path.string(), err), 0) << err.str();
    // Cut the level table short and drop the race table.
    const fs::path levels = out.path / "common_tblevel.bytes";
    // Three bytes less cut into the last row, so the file exists and begins correctly but cannot
    // be decoded to the end.
    fs::resize_file(levels, fs::file_size(levels) - 3);
    fs::remove(out.path / "common_tbrace.bytes");

    std::ostringstream report;
    // One run must report both tables: the one that cannot be decoded and the one whose file is
    // gone.
    EXPECT_EQ(ConfigCommands::Check({"--tables", out.path.string()}, report, err), 1);
    EXPECT_NE(report.str().find("TbLevel: cannot be decoded: config format error"), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("TbRace: table file common_tbrace is missing"), std::string::npos) << report.str();

    std::ostringstream dumped, dumpErr;
    // Check reports a missing table as a problem, while Dump fails only because of the damaged
    // one. It still prints the tables it could read.
    EXPECT_EQ(ConfigCommands::Dump({"--tables", out.path.string()}, dumped, dumpErr), 1);
    EXPECT_NE(dumpErr.str().find("TbLevel: config format error"), std::string::npos) << dumpErr.str();
    // The messages go to the other stream, so the output stays valid JSON even when the command
    // returns 1.
    const json doc = json::parse(dumped.str());
    EXPECT_FALSE(doc.contains("TbLevel"));
    EXPECT_FALSE(doc.contains("TbRace")); // absent: left out, not an error
    EXPECT_TRUE(doc.contains("TbShip"));

    std::ostringstream usage;
    // An unknown table name and an unknown option are mistakes in the call, not in the data, so
    // both return 2. The dump was parsed above, so reusing its stream here does no harm.
    EXPECT_EQ(ConfigCommands::Dump({"--table", "TbNope", "--tables", out.path.string()}, dumped, usage), 2);
    EXPECT_EQ(ConfigCommands::Check({"--bogus"}, dumped, usage), 2);
}

} // namespace
