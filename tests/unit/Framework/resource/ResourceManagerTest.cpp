/*
 * Exercises the resource manager against a real package on disk. The fixture writes a handful of
 * sources into one temporary folder and has the builder pack them into a second, which the tests
 * then open through the manager. From there the tests follow synchronous loads and their cache,
 * queued loads that finish in Update, and the failures for missing, altered or misdescribed files.
 * Packages stay writable between calls, so several tests damage a file after opening the package
 * to separate what is checked at opening from what is checked at loading.
 */
#include "Framework/resource/ResourceManager.h"
#include "Framework/resource/PackageBuilder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

using Framework::LoadResult;
using Framework::ResourceManager;

namespace {

// A small package built the way the game's is: sources through the builder.
class ResourceManagerTest : public ::testing::Test {
protected:
    // Builds the package but leaves the manager unopened, so each test opens it itself. A failed
    // build is fatal here, and googletest then skips the test body.
    void SetUp() override {
        src.Write("ui/MainWindow.json", "{\"name\":\"Root\"}");
        src.Write("anim/FlagFloat.json", "{\"name\":\"FlagFloat\"}");
        src.Write("art/Dot.svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><circle cx='2' cy='2' r='2'/></svg>");
        // The explicit length keeps the zero byte: built from the literal alone, the string would
        // end after two bytes instead of four.
        src.Write("tables/common_tblevel.bytes", std::string("\x01\x02\x00\x03", 4));
        Framework::PackOptions opt;
        opt.outDir = pkg.path.string();
        opt.version = "2.0.1";
        opt.sourceDir = src.path.string();
        opt.preloadDirs = {src / "tables"};
        opt.fontPath.clear();
        opt.requireComplete = false; // a few assets of its own, not the game's
        Framework::PackageBuilder builder(opt);
        std::string err;
        ASSERT_TRUE(builder.Build(err)) << err;
    }
    // Members are destroyed in reverse order, so the manager goes before the folders it reads
    // from.
    TempDir src, pkg;
    ResourceManager rm;
};

} // namespace

TEST_F(ResourceManagerTest, InitialisesAndLoadsBytesAndText) {
    std::string err;
    ASSERT_TRUE(rm.InitPackage(pkg.path.string(), &err)) << err;
    EXPECT_EQ(rm.PackageVersion(), "2.0.1");
    EXPECT_TRUE(rm.Exists("MainWindow"));
    // Assets are looked up by file name without folder or extension.
    EXPECT_FALSE(rm.Exists("MainWindow.json"));

    std::string text;
    ASSERT_TRUE(rm.LoadText("MainWindow", text, &err)) << err;
    EXPECT_EQ(text, "{\"name\":\"Root\"}");
    const auto* bytes = rm.Load("common_tblevel");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 2, 0, 3}));
    // Text loads count towards the cache as well: 15 bytes of JSON plus 4 of table make 19.
    EXPECT_EQ(rm.CachedBytes(), text.size() + 4);
    EXPECT_EQ(rm.Load("common_tblevel"), bytes); // served from the cache

    rm.Unload("common_tblevel");
    EXPECT_FALSE(rm.IsLoaded("common_tblevel"));
    EXPECT_EQ(rm.CachedBytes(), text.size());
    rm.UnloadAll();
    EXPECT_EQ(rm.CachedBytes(), 0u);

    // Tags: only the tables were marked for preloading.
    auto preload = rm.GetAssetInfosByTag("PRELOAD");
    ASSERT_EQ(preload.size(), 1u);
    EXPECT_EQ(preload[0]->name, "common_tblevel");
    EXPECT_EQ(preload[0]->kind, "table");
    EXPECT_EQ(rm.GetAssetInfo("Dot")->kind, "sprite");
}

TEST_F(ResourceManagerTest, MissingAssetsAndPackagesFailWithTheirName) {
    std::string err;
    // No package is open yet, so the error is about the package and not about the asset.
    EXPECT_FALSE(rm.Load("Anything", &err));
    EXPECT_NE(err.find("no content package"), std::string::npos);

    ASSERT_TRUE(rm.InitPackage(pkg.path.string()));
    EXPECT_FALSE(rm.Load("NoSuchAsset", &err));
    EXPECT_NE(err.find("\"NoSuchAsset\""), std::string::npos);
    std::vector<uint8_t> out;
    EXPECT_FALSE(rm.ReadBytes("NoSuchAsset", out, &err));

    // Listed but the file is gone (a half-downloaded package).
    std::filesystem::remove(pkg / "layouts/MainWindow.json");
    // MainWindow has not been loaded in this test, so no cached copy can hide the missing file.
    EXPECT_FALSE(rm.Load("MainWindow", &err));
    EXPECT_NE(err.find("cannot open"), std::string::npos);
}

TEST_F(ResourceManagerTest, BadManifestKeepsThePackageInUse) {
    ASSERT_TRUE(rm.InitPackage(pkg.path.string()));
    TempDir broken;
    // The manifest parses as JSON, but its single asset has just a name. The error must give both
    // the folder and the index of the bad entry, here 0.
    broken.Write("manifest.json", "{\"format\":1,\"version\":\"9\",\"assets\":[{\"name\":\"x\"}]}");
    std::string err;
    EXPECT_FALSE(rm.InitPackage(broken.path.string(), &err));
    EXPECT_NE(err.find(broken.path.string()), std::string::npos);
    EXPECT_NE(err.find("asset 0"), std::string::npos);
    // A failed opening must leave the earlier package fully usable: its version still shows and
    // its files still load.
    EXPECT_EQ(rm.PackageVersion(), "2.0.1");
    EXPECT_TRUE(rm.Load("MainWindow"));

    TempDir empty;
    EXPECT_FALSE(rm.InitPackage(empty.path.string(), &err));
    EXPECT_NE(err.find("cannot open"), std::string::npos);
}

TEST_F(ResourceManagerTest, AsyncLoadsCompleteOnALaterFrameInOrder) {
    ASSERT_TRUE(rm.InitPackage(pkg.path.string()));
    std::vector<std::string> order;
    std::string text, failure;
    rm.LoadAsync("MainWindow", [&](const LoadResult& r) {
        order.push_back(r.name);
        text = r.Text();
    });
    rm.LoadAsync("Missing", [&](const LoadResult& r) {
        order.push_back(r.name);
        failure = r.ok ? "" : r.error;
    });
    // Were this callback to run, it would push "cancelled" and break the exact comparison of order
    // below.
    const uint64_t cancelled = rm.LoadAsync("FlagFloat", [&](const LoadResult&) { order.push_back("cancelled"); });
    rm.CancelLoad(cancelled);
    EXPECT_TRUE(order.empty()); // never inside the call

    // A load started from a callback is served on the frame after.
    rm.LoadAsync("Dot", [&](const LoadResult& r) {
        order.push_back(r.name);
        rm.LoadAsync("FlagFloat", [&](const LoadResult& inner) { order.push_back(inner.name); });
    });
    rm.Update(1.f / 60);
    // Four loads were queued and one cancelled, so three callbacks run in request order. The
    // failed one keeps its place among them.
    EXPECT_EQ(order, (std::vector<std::string>{"MainWindow", "Missing", "Dot"}));
    EXPECT_EQ(text, "{\"name\":\"Root\"}");
    EXPECT_NE(failure.find("\"Missing\""), std::string::npos);
    // The one left is the FlagFloat load that Dot's callback queued during this Update; the
    // cancelled request is not counted.
    EXPECT_EQ(rm.PendingLoads(), 1u);
    rm.Update(1.f / 60);
    EXPECT_EQ(order.back(), "FlagFloat");
    EXPECT_EQ(rm.PendingLoads(), 0u);
}

TEST_F(ResourceManagerTest, AsyncInitAndResetInsideACallbackAreSafe) {
    bool inited = false;
    rm.InitPackageAsync(pkg.path.string(), [&](bool ok, const std::string& err) {
        inited = ok;
        EXPECT_EQ(err, "");
    });
    // Opening is deferred like a load: nothing changes until Update runs the request and its
    // callback.
    EXPECT_FALSE(rm.IsInitialised());
    rm.Update();
    EXPECT_TRUE(inited);
    int calls = 0;
    rm.LoadAsync("MainWindow", [&](const LoadResult&) {
        ++calls;
        // Resets the manager while it is still working through the batch that holds this callback,
        // with the Dot load queued behind it.
        rm.Reset();
    });
    rm.LoadAsync("Dot", [&](const LoadResult&) { ++calls; });
    rm.Update();
    EXPECT_EQ(calls, 1); // the reset dropped the rest of the batch
    EXPECT_FALSE(rm.IsInitialised());
}

TEST_F(ResourceManagerTest, FilesThatDoNotMatchTheManifestAreRefused) {
    ASSERT_TRUE(rm.InitPackage(pkg.path.string()));
    // Same size, other bytes: only the checked mode can tell.
    std::string body = pkg.Read("layouts/MainWindow.json");
    // Turns "name" into "Xame", so the file keeps its 15 bytes and passes the size check.
    body[2] = 'X';
    pkg.Write("layouts/MainWindow.json", body);
    EXPECT_TRUE(rm.Load("MainWindow"));
    // Without this the next Load could be answered from the cache and never reach the hash check.
    rm.UnloadAll();
    rm.SetVerifyOnLoad(true);
    std::string err;
    EXPECT_FALSE(rm.Load("MainWindow", &err));
    EXPECT_NE(err.find("SHA-256"), std::string::npos);

    // A truncated or grown file fails in every mode.
    rm.SetVerifyOnLoad(false);
    // The manifest recorded 20 bytes for this file. It now has 2, and the longer text below has
    // 29, so both directions of mismatch are covered.
    pkg.Write("anim/FlagFloat.json", "{}");
    EXPECT_FALSE(rm.Load("FlagFloat", &err));
    EXPECT_NE(err.find("size"), std::string::npos);
    pkg.Write("anim/FlagFloat.json", "{\"name\":\"FlagFloat\"} and more");
    EXPECT_FALSE(rm.Load("FlagFloat", &err));

    // A manifest (say, from a server) claiming an absurd size is a load error, not
    // an attempt to allocate it.
    TempDir liar;
    liar.Write("a.bytes", "tiny");
    liar.Write("manifest.json",
               "{\"format\":1,\"version\":\"1\",\"assets\":[{\"name\":\"a\",\"path\":\"a.bytes\","
               "\"size\":1000000000000000,\"sha256\":\"" +
                   std::string(64, '0') + "\",\"kind\":\"table\"}]}");
    // Opening succeeds because the claimed size is not compared with the 4-byte file until the
    // asset is loaded.
    ASSERT_TRUE(rm.InitPackage(liar.path.string(), &err)) << err;
    EXPECT_FALSE(rm.Load("a", &err));
    EXPECT_NE(err.find("size"), std::string::npos);
}

TEST_F(ResourceManagerTest, ServesTheEngineAsItsAssetSource) {
    ASSERT_TRUE(rm.InitPackage(pkg.path.string()));
    rm.InstallAsAssetSource();
    Engine::IAssetSource* source = Engine::GetAssetSource();
    ASSERT_EQ(source, &rm);
    std::vector<uint8_t> png;
    ASSERT_TRUE(source->ReadBytes("Dot", png));
    ASSERT_GT(png.size(), 8u);
    // A PNG starts with an 8-byte signature whose second byte is 'P'; in the SVG source that
    // position holds 's'.
    EXPECT_EQ(png[1], 'P');           // rasterised, not the SVG text
    EXPECT_FALSE(rm.IsLoaded("Dot")); // the engine keeps its own decoded copy
    // Reset must also withdraw the manager as the global source, or that pointer would outlive the
    // fixture's manager.
    rm.Reset();
    EXPECT_EQ(Engine::GetAssetSource(), nullptr);
}

TEST(PlayMode, NamesRoundTrip) {
    for (auto mode : {Framework::PlayMode::Editor, Framework::PlayMode::Offline, Framework::PlayMode::Host,
                      Framework::PlayMode::Web}) {
        Framework::PlayMode back;
        ASSERT_TRUE(Framework::ParsePlayMode(Framework::PlayModeName(mode), back));
        EXPECT_EQ(back, mode);
    }
    Framework::PlayMode m;
    // Text that names no mode is refused; m is never read afterwards.
    EXPECT_FALSE(Framework::ParsePlayMode("package", m));
}
