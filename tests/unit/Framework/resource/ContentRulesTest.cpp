// The shared content rules: version grammar and order, required assets, path
// clashes, and the folder check behind "quarvel content verify".
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/PackageCheck.h"
#include "Framework/resource/RequiredAssets.h"
#include "Framework/resource/Sha256.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using Framework::AssetInfo;
using Framework::ContentProblem;
using Framework::ContentVersion;
using Framework::Manifest;
using Framework::PackageCheck;
using Framework::RequiredAssets;

namespace {

// Size and hash are computed from the given bytes, but nothing is written to disk. A test that
// checks a folder must write those same bytes to the path itself.
AssetInfo Asset(const std::string& name, const std::string& path, const std::string& kind,
                const std::string& bytes = "x") {
    AssetInfo a;
    a.name = name;
    a.path = path;
    a.kind = kind;
    a.size = bytes.size();
    a.sha256 = Framework::Sha256::Hex(bytes.data(), bytes.size());
    return a;
}

// A manifest with every required asset, each file holding its own name.
Manifest Whole(const std::string& version = "1.0.0") {
    Manifest m;
    m.SetVersion(version);
    // The folder is the kind with an "s" added, so the table common_tbmap lands at
    // tables/common_tbmap. The tests below rely on these paths when they damage files.
    for (const auto& r : RequiredAssets::List()) m.Add(Asset(r.name, r.kind + "s/" + r.name, r.kind, r.name));
    return m;
}

// Writes the manifest, its files and package.version into dir.
void Publish(const TempDir& dir, const Manifest& m) {
    // The content written is the asset's name, so size and hash match only for assets that were
    // made with their own name as bytes, as Whole does.
    for (const AssetInfo& a : m.Assets()) dir.Write(a.path, a.name);
    dir.Write("manifest.json", m.ToJson());
    dir.Write("package.version", m.Version() + "\n");
}

std::string All(const std::vector<ContentProblem>& problems) { return Framework::JoinProblems(problems); }

} // namespace

TEST(ContentVersion, GrammarKeepsTodaysVersionsAndRefusesHostileOnes) {
    for (const char* ok :
         {"0.1.0", "1", "3", "2.0.1", "1.2.3", "0.0.1", "10.20.30", "test", "old", "1.0.0-rc.1", "1.0.0-beta-2", "0"})
        EXPECT_TRUE(ContentVersion::IsValid(ok)) << ok;
    // Eighty digits break two rules, the total length and the digits allowed in one part; the
    // expected reason is the length.
    const std::string eighty(80, '7');
    const struct {
        std::string version;
        const char* reason;
    } bad[] = {
        {"1.0 beta", "a space at position 3"},
        {"../../x", "'/' at position 2"},
        {eighty, "80 characters"},
        {"1.0\n2.0", "a line break at position 3"},
        {"1.0\r", "carriage return"},
        {"", "empty"},
        {"1..0", "empty part"},
        {".1", "empty part"},
        {"1.0-", "empty part"},
        {"-1", "empty part"},
        {"01.2", "leading zero"},
        {"1.2.1234567890", "more than 9 digits"},
        {"1.0/../../x", "'/'"},
        {"<html>", "'<'"},
        {"1+build", "'+'"},
        {"1.0\xe2\x80\x8b", "byte \\xe2"},
    };
    // Positions in the reasons count from zero: in "1.0 beta" the space follows three characters
    // and is at position 3. Only a fragment of each message is compared, so the wording around it
    // can change.
    for (const auto& c : bad) {
        std::string error;
        EXPECT_FALSE(ContentVersion::Validate(c.version, &error)) << c.version;
        EXPECT_NE(error.find(c.reason), std::string::npos) << ContentVersion::Quote(c.version) << " -> " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error; // quoted, so the message stays one line
    }
}

TEST(ContentVersion, OrderIsNumericAndPutsPreReleasesFirst) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"0.0.1", "3.0.0", -1},
        {"1.10", "1.9", 1},
        {"1.0", "1.0.0", 0},
        {"2", "1.99.99", 1},
        {"1.0.0-rc.1", "1.0.0", -1},
        {"1.0.0-alpha", "1.0.0-alpha.1", -1},
        {"1.0.0-2", "1.0.0-10", -1},
        {"1.0.0-alpha", "1.0.0-2", 1},
        {"999999999", "1000.0", 1},
        {"1.0 beta", "0.0.1", -1},
        {"0.0.1", "", 1},
        {"1.2.3", "1.2.3", 0},
    };
    // Each pair is compared both ways round, so the order must be antisymmetric. Some of the rules
    // covered: 1.10 is above 1.9 because 10 is above 9, missing parts count as zero, pre-release 2
    // comes before 10, a word ranks above a number, and an invalid or empty version ranks below a
    // valid one.
    for (const auto& c : cases) {
        const int r = ContentVersion::Compare(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only the sign of Compare matters and not its
        // size.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        const int back = ContentVersion::Compare(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
    EXPECT_TRUE(ContentVersion::IsOlder("0.0.1", "3.0.0"));
    // Equal versions are not older, so the relation is strict.
    EXPECT_FALSE(ContentVersion::IsOlder("3.0.0", "3.0.0"));
}

TEST(RequiredAssets, TheShippedPackageIsWholeAndPassesEveryCheck) {
    Manifest m;
    // The check also hands back the manifest it read, which the loop below uses to look at the
    // kinds.
    const auto problems = PackageCheck::CheckFolder(QUARVEL_TEST_CONTENT, &m);
    EXPECT_TRUE(problems.empty()) << All(problems);
    for (const auto& r : RequiredAssets::List()) {
        const AssetInfo* a = m.Find(r.name);
        // Must be ASSERT, because the pointer is dereferenced on the next line.
        ASSERT_TRUE(a) << r.name;
        EXPECT_EQ(a->kind, r.kind) << r.name;
    }
}

TEST(RequiredAssets, MissingAndMiskindedAssetsAreNamed) {
    Manifest m = Whole();
    EXPECT_TRUE(RequiredAssets::Missing(m).empty());
    Manifest lacking;
    lacking.SetVersion("1.0.0");
    // Copies the whole manifest with two faults: common_tblevel is left out, and StartMenu is
    // listed as data instead of a scene.
    for (const AssetInfo& a : m.Assets())
        if (a.name != "common_tblevel")
            lacking.Add(a.name == "StartMenu" ? Asset("StartMenu", "data/StartMenu.json", "data") : a);
    const auto problems = RequiredAssets::Missing(lacking);
    ASSERT_EQ(problems.size(), 2u) << All(problems);
    // The full text is compared, so the order of the problems is fixed as well. A wrongly listed
    // asset is shown with its path; a missing one has none to show.
    EXPECT_EQ(All(problems),
              "asset StartMenu (data/StartMenu.json): required scene is listed as kind \"data\"\n"
              "asset common_tblevel: required table is missing from the package");
    // An empty manifest gives exactly one problem for each required asset.
    EXPECT_EQ(RequiredAssets::Missing(Manifest()).size(), RequiredAssets::List().size());
}

TEST(PackageCheck, PathsTwoAssetsWouldShareAreRefusedNamingBoth) {
    // Two assets clash when one path would overwrite or block the other: equal paths, paths
    // differing only in case, a file where a folder is needed, the package's own two files, and
    // the .part and .tmp names used while a file is being written.
    const struct {
        std::vector<std::pair<std::string, std::string>> assets; // name, path
        const char* expect;
    } cases[] = {
        {{{"a", "data/x.bytes"}, {"b", "data/x.bytes"}}, "asset b (data/x.bytes): path also used by asset a"},
        {{{"a", "data/X.bytes"}, {"b", "data/x.bytes"}}, "only in letter case"},
        {{{"a", "data/x"}, {"b", "data/x/y.png"}},
         "asset b (data/x/y.png): path needs data/x to be a folder, but it is asset a's file"},
        {{{"a", "Manifest.json"}}, "asset a (Manifest.json): path is the package's own manifest.json"},
        {{{"a", "package.version"}}, "package's own package.version"},
        {{{"a", "data/x.png"}, {"b", "data/x.png.part"}},
         "asset b (data/x.png.part): path is where asset a's file is written"},
        {{{"a", "data/x.png"}, {"b", "data/x.png.tmp"}}, "where asset a's file"},
    };
    // The assets are added in the order listed, and where the message names both, the later one is
    // blamed and the earlier one given as the cause.
    for (const auto& c : cases) {
        Manifest m;
        for (const auto& [name, path] : c.assets) m.Add(Asset(name, path, "data"));
        const std::string text = All(PackageCheck::DuplicatePaths(m));
        EXPECT_NE(text.find(c.expect), std::string::npos) << c.expect << "\n got: " << text;
    }
    EXPECT_TRUE(PackageCheck::DuplicatePaths(Whole()).empty());
    EXPECT_TRUE(PackageCheck::CheckManifest(Whole()).empty());
    // The rest of this manifest is whole, so the version alone must account for the single
    // problem, which is pinned on manifest.json.
    const auto bad = PackageCheck::CheckManifest(Whole("1.0 beta"));
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad[0].path, "manifest.json");
}

TEST(PackageCheck, FolderCheckNamesEachBrokenFileAndReason) {
    TempDir pkg, outside;
    Manifest m = Whole();
    // Stays untouched throughout; the check further down that its name is absent shows that intact
    // files are not reported.
    m.Add(Asset("Extra", "data/Extra.bytes", "data", "Extra"));
    m.Add(Asset("Linked", "data/Linked.bytes", "data", "Linked"));
    Publish(pkg, m);
    // Proves the folder is clean before it is damaged, so later problems come from the changes
    // made here.
    EXPECT_TRUE(PackageCheck::CheckFolder(pkg.path.string()).empty())
        << All(PackageCheck::CheckFolder(pkg.path.string()));

    // Both texts are 12 bytes long, so the size check passes and only the hash can tell them
    // apart.
    pkg.Write("tables/common_tbmap", "common_tbmaX"); // same size, other bytes
    pkg.Write("layouts/GMWindow", "short");           // other size
    std::filesystem::remove(pkg / "scenes/GamePlay"); // gone
    outside.Write("Linked", "Linked");                // the same bytes, but out of the folder
    // The file has to go first, since create_symlink throws when the path already exists.
    std::filesystem::remove(pkg / "data/Linked.bytes");
    // The target holds the expected bytes, so size and hash would both match and the place of the
    // file is the only thing wrong.
    std::filesystem::create_symlink(outside / "Linked", pkg / "data/Linked.bytes");
    pkg.Write("package.version", "2.0.0\n");
    const std::string text = All(PackageCheck::CheckFolder(pkg.path.string()));
    for (const char* expect : {"asset common_tbmap (tables/common_tbmap): SHA-256 is ",
                               "asset GMWindow (layouts/GMWindow): size is 5 bytes, the manifest says 8",
                               "asset GamePlay (scenes/GamePlay): file is missing",
                               "asset Linked (data/Linked.bytes): file lies outside the package folder",
                               "package.version: holds \"2.0.0\", the manifest's version is \"1.0.0\""})
        EXPECT_NE(text.find(expect), std::string::npos) << expect << "\n got:\n" << text;
    EXPECT_EQ(text.find("Extra"), std::string::npos) << text;

    std::filesystem::remove(pkg / "package.version");
    // A well-formed manifest with no assets gets past parsing, so the required assets are what is
    // found missing.
    pkg.Write("manifest.json", "{\"format\":1,\"version\":\"1\",\"assets\":[]}");
    const std::string empty = All(PackageCheck::CheckFolder(pkg.path.string()));
    EXPECT_NE(empty.find("asset common_tblevel: required table is missing"), std::string::npos) << empty;
    EXPECT_NE(empty.find("package.version: missing"), std::string::npos) << empty;
    pkg.Write("manifest.json", "{");
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the message.
    EXPECT_EQ(All(PackageCheck::CheckFolder(pkg.path.string())).rfind("manifest.json: manifest: not valid JSON", 0), 0u);
}

TEST(PackageCheck, AVerifiedCatalogueWithABadEntryIsNamedByEntry) {
    TempDir pkg;
    Manifest m = Whole();
    const std::string good = R"({"language":"English","entries":{"开始":"Start"}})";
    // The first entry is fine, the second loses its {0} in translation, and the third has a number
    // where a text belongs.
    const std::string bad = R"({"language":"English","entries":{"开始":"Start","第{0}关":"Level","设置":3}})";
    m.Add(Asset("i18n_English", "data/i18n_English.json", "data", good));
    // Size and hash are taken from the faulty catalogue itself, so the file passes as undamaged
    // and only a look inside it can find the faults.
    m.Add(Asset("i18n_ChineseTraditional", "data/i18n_ChineseTraditional.json", "data", bad));
    // Publish is not used here because it would write the asset's name in place of the catalogue.
    for (const AssetInfo& a : m.Assets())
        pkg.Write(a.path, a.name == "i18n_English" ? good : a.name == "i18n_ChineseTraditional" ? bad : a.name);
    pkg.Write("manifest.json", m.ToJson());
    pkg.Write("package.version", "1.0.0\n");
    const auto problems = PackageCheck::CheckFolder(pkg.path.string());
    ASSERT_EQ(problems.size(), 2u) << All(problems);
    EXPECT_EQ(All(problems),
              "asset i18n_ChineseTraditional (data/i18n_ChineseTraditional.json): language catalogue: entry \"第{0}关\": "
              "placeholders {0} missing\n"
              "asset i18n_ChineseTraditional (data/i18n_ChineseTraditional.json): language catalogue: entry \"设置\": "
              "is a number, not a text");
}
