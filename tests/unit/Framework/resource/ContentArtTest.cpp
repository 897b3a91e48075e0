// The shipped content sources agree with each other: every sprite the design
// tables name is drawn, and the packer accepts the whole source tree.
#include "Framework/resource/PackageBuilder.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <set>

namespace {

// QUARVEL_SOURCE when the test runner sets it, else the tree this file is in.
std::string SourceRoot() {
    if (const char* s = std::getenv("QUARVEL_SOURCE")) return s;
    const std::string self = __FILE__;
    return self.substr(0, self.rfind("/tests/unit/"));
}

// Names of every .svg/.png under content/art.
std::set<std::string> ArtNames() {
    std::set<std::string> names;
    for (auto& e : std::filesystem::recursive_directory_iterator(SourceRoot() + "/content/art"))
        if (e.path().extension() == ".svg" || e.path().extension() == ".png") names.insert(e.path().stem().string());
    return names;
}

} // namespace

TEST(ContentArt, EverySpriteTheTablesNameExists) {
    const std::set<std::string> art = ArtNames();
    // Table fields that hold sprite names.
    const std::set<std::string> spriteFields = {"SpriteName", "Sprite", "Icon", "Portrait", "ShipSprite"};
    int checked = 0;
    for (auto& e : std::filesystem::directory_iterator(SourceRoot() + "/content/tables")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        auto rows = nlohmann::json::parse(in, nullptr, false);
        if (!rows.is_array()) continue;
        for (auto& row : rows) {
            if (!row.is_object()) continue;
            for (auto& [key, value] : row.items()) {
                if (!spriteFields.count(key) || !value.is_string() || value.get<std::string>().empty()) continue;
                ++checked;
                EXPECT_TRUE(art.count(value.get<std::string>()))
                    << e.path().filename().string() << " row " << row.value("ID", 0) << " " << key << ": no art \"" << value.get<std::string>() << "\"";
            }
        }
    }
    EXPECT_GT(checked, 40);
    for (const char* fixed : {"Icon_Ore", "Icon_Ore_small", "Icon_Bulb_1", "Icon_Bulb_2", "Icon_Bulb_3", "Icon_LockPlanet",
                              "Icon_QuestionMark", "Ui_Button_Handbook_3", "Ui_Button_Handbook_4", "InsectNest", "MachineFactory2"})
        EXPECT_TRUE(art.count(fixed)) << fixed;
}

TEST(ContentArt, TheSourceTreePacks) {
    TempDir out;
    Framework::PackOptions o;
    o.outDir = out.path.string();
    o.version = "test";
    o.sourceDir = SourceRoot() + "/content";
    o.fontPath.clear();
    Framework::PackageBuilder builder(o);
    std::string err;
    ASSERT_TRUE(builder.Build(err)) << err;
    EXPECT_TRUE(builder.Result().Find("FlagFloat"));
    EXPECT_TRUE(builder.Result().Find("Planet_Gas_01"));
}
