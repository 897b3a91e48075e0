// The shipped content sources agree with each other: every sprite the design
// tables name is drawn, and the packer accepts the whole source tree.
#include "Framework/resource/PackageBuilder.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

namespace {

// QUARVEL_SOURCE when the test runner sets it, else the tree this file is in.
std::string SourceRoot() {
    // The variable wins over the compiled-in path, which lets the tests run where the sources lie
    // elsewhere than at build time.
    if (const char* s = std::getenv("QUARVEL_SOURCE")) return s;
    const std::string self = __FILE__;
    // Everything from the last "/tests/unit/" on is cut off, so
    // "/work/q/tests/unit/Framework/x.cpp" gives "/work/q". The last match is used because a
    // parent folder could contain the same piece of path.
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

// Walks the rows of each JSON table and looks up the fields known to hold sprite names. A new
// table field with sprite names is checked only once it is added to the set below.
TEST(ContentArt, EverySpriteTheTablesNameExists) {
    const std::set<std::string> art = ArtNames();
    // Table fields that hold sprite names.
    const std::set<std::string> spriteFields = {"SpriteName", "Sprite", "Icon", "Portrait", "ShipSprite"};
    // Counts the names looked up, so that a moved folder or a renamed field cannot make the test
    // pass by finding nothing to check.
    int checked = 0;
    for (auto& e : std::filesystem::directory_iterator(SourceRoot() + "/content/tables")) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        // With exceptions turned off, bad JSON yields a discarded value. That is not an array, so
        // the next line skips the file instead of ending the test.
        auto rows = nlohmann::json::parse(in, nullptr, false);
        if (!rows.is_array()) continue;
        for (auto& row : rows) {
            if (!row.is_object()) continue;
            for (auto& [key, value] : row.items()) {
                // An empty string means the row names no sprite, so it is neither looked up nor
                // counted.
                if (!spriteFields.count(key) || !value.is_string() || value.get<std::string>().empty()) continue;
                ++checked;
                // EXPECT lets the loop go on, so one run lists all the missing sprites. A row
                // without an ID is reported as row 0.
                EXPECT_TRUE(art.count(value.get<std::string>()))
                    << e.path().filename().string() << " row " << row.value("ID", 0) << " " << key << ": no art \""
                    << value.get<std::string>() << "\"";
            }
        }
    }
    EXPECT_GT(checked, 40);
    // These names are checked whether or not a table row mentions them.
    for (const char* fixed :
         {"Icon_Ore", "Icon_Ore_small", "Icon_Bulb_1", "Icon_Bulb_2", "Icon_Bulb_3", "Icon_LockPlanet",
          "Icon_QuestionMark", "Ui_Button_Handbook_3", "Ui_Button_Handbook_4", "InsectNest", "MachineFactory2"})
        EXPECT_TRUE(art.count(fixed)) << fixed;
}

// Every sprite the layouts, prefabs, scenes and animations name, and every sprite
// name the game's code spells out, is drawn.
TEST(ContentArt, EverySpriteTheLayoutsAndTheCodeNameExists) {
    const std::set<std::string> art = ArtNames();
    int checked = 0;
    // The lambda calls itself for nested values, which needs a named std::function captured by
    // reference. The file name is passed down unchanged, only for the failure message.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& where) {
        if (j.is_object()) {
            for (auto& [key, value] : j.items()) {
                // The value under one of these keys may be a single name or a list of names; both
                // forms are handled below.
                const bool spriteKey = key == "sprite" || key == "pressedSprite" || key == "BGUnitList";
                if (spriteKey && value.is_string() && !value.get<std::string>().empty()) {
                    ++checked;
                    EXPECT_TRUE(art.count(value.get<std::string>())) << where << " " << key
                                                                     << ": no art "
                                                                        " << value.get<std::string>() << "
                                                                        "";
                } else if (spriteKey && value.is_array()) {
                    // Only strings directly in the list are looked up; objects inside such a list
                    // are not walked.
                    for (auto& v : value)
                        if (v.is_string()) {
                            ++checked;
                            EXPECT_TRUE(art.count(v.get<std::string>())) << where << " " << key
                                                                         << ": no art "
                                                                            " << v.get<std::string>() << "
                                                                            "";
                        }
                } else {
                    // Reached for other keys, and for a sprite key holding an empty string or an
                    // object. Plain values end the recursion, because walk acts on objects and
                    // arrays alone.
                    walk(value, where);
                }
            }
        } else if (j.is_array()) {
            for (auto& v : j) walk(v, where);
        }
    };
    for (const char* folder : {"ui", "prefabs", "scenes", "anim"})
        for (auto& e : std::filesystem::recursive_directory_iterator(SourceRoot() + "/content/" + folder)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            // An unparsable file gives a discarded value, which walk passes over without counting;
            // the total below guards against too many of those.
            walk(nlohmann::json::parse(in, nullptr, false), e.path().filename().string());
        }
    EXPECT_GT(checked, 100);

    // Sprite names in the code follow the art's prefixes ("Icon_Ore", "Ui_Button_Handbook_3").
    const std::regex literal("\"((Icon|Ui|Fx|BG)_[A-Za-z0-9_]+)\"");
    int inCode = 0;
    for (const char* folder : {"GameLogic", "GameMain"})
        for (auto& e : std::filesystem::recursive_directory_iterator(SourceRoot() + "/" + folder)) {
            if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
            std::ifstream in(e.path());
            // The extra parentheses around the first iterator keep this from being parsed as a
            // function declaration.
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The iterator refers to both text and literal, so both must outlive the loop. Source
            // is scanned as plain text, which means names inside comments count too.
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                ++inCode;
                EXPECT_TRUE(art.count((*it)[1].str())) << e.path().filename().string()
                                                       << ": no art "
                                                          " << (*it)[1].str() << "
                                                          "";
            }
        }
    EXPECT_GT(inCode, 5);
}

TEST(ContentArt, TheSourceTreePacks) {
    TempDir out;
    Framework::PackOptions o;
    o.outDir = out.path.string();
    o.version = "test";
    o.sourceDir = SourceRoot() + "/content";
    o.fontPath.clear();
    o.requireComplete = false; // the art alone, without tables and font
    Framework::PackageBuilder builder(o);
    std::string err;
    // ASSERT stops here on failure, since the lookups in the result only make sense after a
    // successful build.
    ASSERT_TRUE(builder.Build(err)) << err;
    EXPECT_TRUE(builder.Result().Find("FlagFloat"));
    EXPECT_TRUE(builder.Result().Find("Planet_Gas_01"));
}
