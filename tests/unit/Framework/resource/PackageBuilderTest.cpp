#include "Framework/resource/ContentCommands.h"
#include "Framework/resource/PackageBuilder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

using Framework::Manifest;
using Framework::PackageBuilder;
using Framework::PackOptions;

namespace {

const char* kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='6'><rect width='10' height='6' fill='#f00'/></svg>";

PackOptions Options(const TempDir& src, const TempDir& out) {
    PackOptions o;
    o.outDir = out.path.string();
    o.version = "1.0.0";
    o.sourceDir = src.path.string();
    o.fontPath.clear();
    return o;
}

// PNG width and height from the IHDR chunk.
std::pair<int, int> PngSize(const std::string& png) {
    auto be = [&](size_t at) {
        return int((unsigned char)png[at]) << 24 | int((unsigned char)png[at + 1]) << 16 |
               int((unsigned char)png[at + 2]) << 8 | int((unsigned char)png[at + 3]);
    };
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
    EXPECT_FALSE(std::filesystem::exists(out / "manifest.json"));

    // Across folders too: a table named like a layout.
    TempDir src2, extra;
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
    EXPECT_EQ(m.Assets().size(), 3u);  // README and the sidecar are not assets
    EXPECT_TRUE(m.Find("Big")->HasTag("PRELOAD"));
    EXPECT_EQ(m.Find("Ship")->kind, "prefab");
    EXPECT_EQ(m.Find("Ship")->path, "prefabs/Ship.json");

    TempDir out2;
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
    src2.Write("art/A.meta.json", "{\"width\":-3}");
    EXPECT_FALSE(PackageBuilder(Options(src2, out)).Build(err));
    EXPECT_NE(err.find("A.meta.json"), std::string::npos) << err;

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
    EXPECT_EQ(o.str(), "folder: " + out.path.string() + "\nversion: 1.0.0\nassets: 2\nsize: 9 bytes\n");
    o.str("");
    EXPECT_EQ(Framework::ContentCommands::List(out.path.string(), o, e), 0);
    EXPECT_EQ(o.str(), "A\tanim\t7\tPRELOAD,X\nW\tlayout\t2\t-\n");

    o.str("");
    EXPECT_EQ(Framework::ContentCommands::Info(src / "nowhere", o, e), 1);
    EXPECT_EQ(o.str(), "");
    EXPECT_NE(e.str().find("cannot open"), std::string::npos);
}
