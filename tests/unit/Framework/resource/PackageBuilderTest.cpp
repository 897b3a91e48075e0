/*
 * Builds small packages in temporary folders and checks what lands on disk, in the manifest and in
 * the error text. Sources are written to one folder, PackageBuilder turns them into assets in
 * another, and the content commands then describe or verify that output. Refused builds matter as
 * much as good ones: the message must name the file or rule at fault, and the tests that look at
 * the output folder expect an earlier manifest to survive. Folders are made afresh in each test,
 * so no state passes between tests.
 */
#include "Framework/resource/ContentCommands.h"
#include "Framework/resource/PackageBuilder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using Framework::Manifest;
using Framework::PackageBuilder;
using Framework::PackOptions;

namespace {

// Its size of 10 by 6 is what the raster test expects when no sidecar says otherwise.
const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'><rect width='10' height='6' fill='#f00'/></svg>";

// Only the paths are copied, so both temporary folders must outlive any build made with these
// options.
PackOptions Options(const TempDir& src, const TempDir& out) {
    PackOptions o;
    o.outDir = out.path.string();
    o.version = "1.0.0";
    o.sourceDir = src.path.string();
    o.fontPath.clear();
    o.requireComplete = false; // small packages of their own, not the game's
    return o;
}

// PNG width and height from the IHDR chunk.
std::pair<int, int> PngSize(const std::string& png) {
    // PNG stores numbers with the highest byte first. The cast to unsigned char keeps bytes of
    // 0x80 and above from turning negative and spoiling the other bits.
    auto be = [&](size_t at) {
        return int((unsigned char)png[at]) << 24 | int((unsigned char)png[at + 1]) << 16 |
               int((unsigned char)png[at + 2]) << 8 | int((unsigned char)png[at + 3]);
    };
    // The 8-byte signature, 4-byte length and 4-byte chunk type come first, so the width starts at
    // 16 and the height at 20. Text too short to hold them gives 0 by 0 rather than a read past
    // the end.
    return png.size() > 24 ? std::pair{be(16), be(20)} : std::pair{0, 0};
}

} // namespace

TEST(PackageBuilder, DuplicateNamesAreAnErrorNamingBothFiles) {
    TempDir src, out;
    src.Write("art/ui/Icon_Ore.svg", kSvg);
    src.Write("art/planets/Icon_Ore.svg", kSvg);
    std::string err;
    EXPECT_FALSE(PackageBuilder(Options(src, out)).Build(err));
    EXPECT_NE(err.find("\"Icon_Ore\""), std::string::npos) << err;
    EXPECT_NE(err.find("planets/Icon_Ore.svg"), std::string::npos) << err;
    EXPECT_NE(err.find("ui/Icon_Ore.svg"), std::string::npos) << err;
    // The clash is found before a manifest is written, so a refused build does not look like a
    // package.
    EXPECT_FALSE(std::filesystem::exists(out / "manifest.json"));

    // Across folders too: a table named like a layout.
    TempDir src2, extra;
    // The two files differ in folder, extension and kind, yet share the name common_tbmap, and
    // names must be unique over the whole package.
    src2.Write("ui/common_tbmap.json", "{}");
    extra.Write("common_tbmap.bytes", "x");
    PackOptions o = Options(src2, out);
    o.extraDirs = {extra.path.string()};
    EXPECT_FALSE(PackageBuilder(o).Build(err));
    EXPECT_NE(err.find("common_tbmap.bytes"), std::string::npos) << err;
}

TEST(PackageBuilder, RasterisesSvgsAtTheirOwnOrSidecarSizeAndIsDeterministic) {
    TempDir src, out;
    src.Write("art/Plain.svg", kSvg);
    src.Write("art/Big.svg", kSvg);
    // The sidecar shares the stem of Big.svg and overrides its size, so the same 10 by 6 drawing
    // comes out at 40 by 24; it also supplies the tags.
    src.Write("art/Big.meta.json", "{\"width\":40,\"height\":24,\"tags\":[\"PRELOAD\"]}");
    src.Write("art/README.md", "not an asset");
    src.Write("prefabs/Ship.json", "{}");
    std::string err;
    ASSERT_TRUE(PackageBuilder(Options(src, out)).Build(err)) << err;
    const std::string first = out.Read("manifest.json");

    EXPECT_EQ(PngSize(out.Read("sprites/Plain.png")), (std::pair{10, 6}));
    EXPECT_EQ(PngSize(out.Read("sprites/Big.png")), (std::pair{40, 24}));
    Manifest m;
    ASSERT_TRUE(Manifest::Parse(first, m, err)) << err;
    // The three are Plain, Big and Ship.
    EXPECT_EQ(m.Assets().size(), 3u); // README and the sidecar are not assets
    EXPECT_TRUE(m.Find("Big")->HasTag("PRELOAD"));
    EXPECT_EQ(m.Find("Ship")->kind, "prefab");
    EXPECT_EQ(m.Find("Ship")->path, "prefabs/Ship.json");

    TempDir out2;
    // Building into a different folder means that anything depending on the output path would make
    // the two manifests differ.
    ASSERT_TRUE(PackageBuilder(Options(src, out2)).Build(err)) << err;
    EXPECT_EQ(out2.Read("manifest.json"), first);
    EXPECT_EQ(out2.Read("sprites/Big.png"), out.Read("sprites/Big.png"));
}

TEST(PackageBuilder, RebuildDropsRemovedAssetsButNothingElse) {
    TempDir src, out;
    src.Write("scenes/A.json", "{}");
    src.Write("scenes/B.json", "{}");
    out.Write("notes.txt", "someone else's file");
    std::string err;
    ASSERT_TRUE(PackageBuilder(Options(src, out)).Build(err)) << err;
    std::filesystem::remove(src / "scenes/B.json");
    // The second build goes into the same folder, where the first one left B.json; it must take
    // that file away but leave notes.txt, which no build wrote.
    ASSERT_TRUE(PackageBuilder(Options(src, out)).Build(err)) << err;
    EXPECT_TRUE(std::filesystem::exists(out / "scenes/A.json"));
    EXPECT_FALSE(std::filesystem::exists(out / "scenes/B.json"));
    EXPECT_TRUE(std::filesystem::exists(out / "notes.txt"));
}

TEST(PackageBuilder, BadSourcesFailClearly) {
    TempDir src, out;
    src.Write("art/Broken.svg", "<svg this is not xml");
    std::string err;
    EXPECT_FALSE(PackageBuilder(Options(src, out)).Build(err));
    EXPECT_NE(err.find("Broken.svg"), std::string::npos) << err;

    TempDir src2;
    src2.Write("art/A.svg", kSvg);
    // A negative width is refused, and the message names the sidecar rather than the drawing.
    src2.Write("art/A.meta.json", "{\"width\":-3}");
    EXPECT_FALSE(PackageBuilder(Options(src2, out)).Build(err));
    EXPECT_NE(err.find("A.meta.json"), std::string::npos) << err;

    // Repairs the sidecar, so that the absent font is the only fault left for the next build.
    src2.Write("art/A.meta.json", "{\"width\":3}");
    PackOptions o = Options(src2, out);
    o.fontPath = src2 / "no-such-font.ttc";
    EXPECT_FALSE(PackageBuilder(o).Build(err));
    EXPECT_NE(err.find("font"), std::string::npos) << err;
}

TEST(ContentCommands, InfoAndListDescribeThePackage) {
    TempDir src, out;
    src.Write("ui/W.json", "{}");
    src.Write("anim/A.json", "{\"x\":1}");
    src.Write("anim/A.meta.json", "{\"tags\":[\"PRELOAD\",\"X\"]}");
    std::string err;
    ASSERT_TRUE(PackageBuilder(Options(src, out)).Build(err)) << err;

    std::ostringstream o, e;
    EXPECT_EQ(Framework::ContentCommands::Info(out.path.string(), o, e), 0);
    // The 9 bytes are 2 for "{}" and 7 for {"x":1}; the sidecar adds nothing to the count or the
    // size.
    EXPECT_EQ(o.str(), "folder: " + out.path.string() + "\nversion: 1.0.0\nassets: 2\nsize: 9 bytes\n");
    o.str("");
    EXPECT_EQ(Framework::ContentCommands::List(out.path.string(), o, e), 0);
    // Tab-separated columns hold name, kind, size and tags, with a dash where there are no tags. A
    // script may split on them, so the exact text is checked.
    EXPECT_EQ(o.str(), "A\tanim\t7\tPRELOAD,X\nW\tlayout\t2\t-\n");

    o.str("");
    EXPECT_EQ(Framework::ContentCommands::Info(src / "nowhere", o, e), 1);
    // On failure the normal output stays empty and the reason goes to the error stream.
    EXPECT_EQ(o.str(), "");
    EXPECT_NE(e.str().find("cannot open"), std::string::npos);
}

TEST(ContentCommands, VerifySaysOkForTheShippedPackageAndNamesEachBrokenFile) {
    std::ostringstream o, e;
    EXPECT_EQ(Framework::ContentCommands::Verify(QUARVEL_TEST_CONTENT, o, e), 0) << o.str() << e.str();
    // Searching from position 0 only makes this a test of how the line begins; the version after
    // it is left open.
    EXPECT_EQ(o.str().rfind("OK: " + std::string(QUARVEL_TEST_CONTENT) + " version ", 0), 0u) << o.str();
    const std::string ok = o.str();
    EXPECT_EQ(std::count(ok.begin(), ok.end(), '\n'), 1) << ok;

    // A partial package of its own: everything the game needs is missing, and two
    // files were changed after packing.
    TempDir src, out;
    src.Write("ui/W.json", "{}");
    src.Write("anim/A.json", "{\"x\":1}");
    std::string err;
    ASSERT_TRUE(PackageBuilder(Options(src, out)).Build(err)) << err;
    // One byte longer than the packed "{}", so the size gives it away.
    out.Write("layouts/W.json", "{ }");
    // Still 7 bytes, so only the hash differs.
    out.Write("anim/A.json", "{\"x\":2}");
    o.str("");
    e.str("");
    EXPECT_EQ(Framework::ContentCommands::Verify(out.path.string(), o, e), 1);
    const std::string text = o.str();
    EXPECT_NE(text.find("asset W (layouts/W.json): size is 3 bytes, the manifest says 2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("asset A (anim/A.json): SHA-256 is "), std::string::npos) << text;
    EXPECT_NE(text.find("asset common_tblevel: required table is missing from the package\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("OK"), std::string::npos) << text;
    // The problems themselves go to the normal output and a closing remark to the error stream,
    // while the exit code is 1.
    EXPECT_NE(e.str().find("problem"), std::string::npos) << e.str();

    o.str("");
    EXPECT_EQ(Framework::ContentCommands::Verify(src / "nowhere", o, e), 1);
    EXPECT_NE(o.str().find("manifest.json: manifest: cannot open"), std::string::npos) << o.str();
}

TEST(PackageBuilder, RefusesAnIncompletePackageOrABadVersionAndKeepsTheOldOne) {
    TempDir src, out;
    src.Write("ui/W.json", "{}");
    // Not a real manifest, just a marker: if it can still be read afterwards, the refused build
    // did not touch the file.
    out.Write("manifest.json", "old");
    PackOptions o = Options(src, out);
    o.requireComplete = true;
    std::string err;
    EXPECT_FALSE(PackageBuilder(o).Build(err));
    for (const char* name : {"common_tblevel", "font_default", "StartMenu", "GuideWindow", "BattleWindow"})
        EXPECT_NE(err.find("asset " + std::string(name) + ": required"), std::string::npos) << name << "\n" << err;
    EXPECT_EQ(out.Read("manifest.json"), "old");
    // No layouts folder means the refusal came before any asset was written, not halfway through.
    EXPECT_FALSE(std::filesystem::exists(out / "layouts"));

    // Lifts the first obstacle, so that the version is the only reason left to refuse.
    o.requireComplete = false;
    for (const char* bad : {"1.0 beta", "../../x", "1.0\n2.0"}) {
        o.version = bad;
        EXPECT_FALSE(PackageBuilder(o).Build(err)) << bad;
        EXPECT_NE(err.find("version \""), std::string::npos) << err;
        EXPECT_EQ(out.Read("manifest.json"), "old");
    }
    o.version = std::string(80, '1');
    EXPECT_FALSE(PackageBuilder(o).Build(err));
    EXPECT_NE(err.find("80 characters"), std::string::npos) << err;
}

TEST(PackageBuilder, GeneratedAssetsAreWrittenWithTheirTagsAndCountAsSources) {
    TempDir src, out;
    src.Write("ui/common_tbmap.json", "{}");
    PackOptions o = Options(src, out);
    o.generated.push_back(
        {"common_tblevel", ".bytes", std::string("\x00\x01", 2), {"PRELOAD"}, "tables/common_tblevel.json"});
    o.generated.push_back({"sfx_land", ".wav", "RIFF", {}, "recipe sfx_land"});
    std::string err;
    // The builder is kept in a variable because the lookups below point into its result.
    PackageBuilder b(o);
    ASSERT_TRUE(b.Build(err)) << err;
    const auto* t = b.Result().Find("common_tblevel");
    ASSERT_TRUE(t);
    // The kind and folder follow from the extension, as for files on disk: .bytes becomes a table
    // under tables, .wav a sound.
    EXPECT_EQ(t->kind, "table");
    EXPECT_EQ(t->path, "tables/common_tblevel.bytes");
    EXPECT_EQ(t->tags, std::vector<std::string>{"PRELOAD"});
    EXPECT_EQ(out.Read("tables/common_tblevel.bytes"), std::string("\x00\x01", 2));
    EXPECT_EQ(b.Result().Find("sfx_land")->kind, "sound");

    // A generated asset named like a source file is a clash naming both.
    o.generated.push_back({"common_tbmap", ".bytes", "x", {}, "tables/common_tbmap.json"});
    EXPECT_FALSE(PackageBuilder(o).Build(err));
    EXPECT_NE(err.find("tables/common_tbmap.json"), std::string::npos) << err;
    EXPECT_NE(err.find("ui/common_tbmap.json"), std::string::npos) << err;
}
