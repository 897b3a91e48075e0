/*
 * Checks how a package manifest is written to JSON and read back. One test sends a manifest
 * through ToJson and Parse and compares the fields, the order and the bytes. The other feeds Parse
 * a list of faulty documents and requires a fitting reason each time. Parse reports failure
 * through its return value and an error text, and must leave the manifest it was given as it was,
 * which is why the same object is reused for all the cases.
 */
#include "Framework/resource/Manifest.h"
#include "Framework/resource/Sha256.h"

#include <gtest/gtest.h>

using Framework::AssetInfo;
using Framework::Manifest;

namespace {

// The asset's bytes are taken to be its own name, so the expected size and hash can be worked out
// from the name alone; "a_table" has size 7.
AssetInfo Asset(const std::string& name, const std::string& path, std::vector<std::string> tags = {}) {
    AssetInfo a;
    a.name = name;
    a.path = path;
    a.size = name.size();
    a.sha256 = Framework::Sha256::Hex(name.data(), name.size());
    a.kind = "sprite";
    a.tags = std::move(tags);
    return a;
}

} // namespace

TEST(Manifest, RoundTripKeepsEveryFieldAndSortsByName) {
    Manifest m;
    m.SetVersion("1.2.3");
    m.Add(Asset("b_star", "sprites/b_star.png"));
    // Added second but sorting first, and with a repeated tag, so the order of assets and the
    // tidying of tags both show in the result: CORE, PRELOAD.
    m.Add(Asset("a_table", "tables/a_table.bytes", {"PRELOAD", "PRELOAD", "CORE"}));
    const std::string json = m.ToJson();

    Manifest back;
    std::string err;
    ASSERT_TRUE(Manifest::Parse(json, back, err)) << err;
    EXPECT_EQ(back.Version(), "1.2.3");
    ASSERT_EQ(back.Assets().size(), 2u);
    EXPECT_EQ(back.Assets()[0].name, "a_table");
    const AssetInfo* t = back.Find("a_table");
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->path, "tables/a_table.bytes");
    EXPECT_EQ(t->size, 7u);
    EXPECT_EQ(t->sha256, Framework::Sha256::Hex("a_table", 7));
    EXPECT_EQ(t->tags, (std::vector<std::string>{"CORE", "PRELOAD"}));
    EXPECT_EQ(back.WithTag("PRELOAD").size(), 1u);
    EXPECT_EQ(back.ToJson(), json); // same content, same bytes
    // The standard test value for "abc". The other checks compare Hex with itself, so this one
    // ties it to real SHA-256.
    EXPECT_EQ(Framework::Sha256::Hex("abc", 3), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Manifest, CorruptManifestsAreRejectedWithAReasonAndLeaveTheOldOne) {
    const std::string sha(64, 'a');
    // Wraps asset entries in a document. The head can be replaced, which lets a case spoil the
    // format or version while the entry stays good.
    auto doc = [&](const std::string& asset, const std::string& head = "\"format\":1,\"version\":\"1\"") {
        return "{" + head + ",\"assets\":[" + asset + "]}";
    };
    const std::string good = "{\"name\":\"x\",\"path\":\"sprites/x.png\",\"size\":1,\"sha256\":\"" + sha +
                             "\",\"kind\":\"sprite\"}";
    struct Case {
        std::string text;
        std::string expect;
    };
    // Each case departs from a valid document in one respect, so the expected fragment belongs to
    // that fault. Paths are refused when they climb out, are absolute or contain a "." part.
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {"[]", "not an object"},
        {doc(good, "\"format\":2,\"version\":\"1\""), "format 2"},
        {doc(good, "\"format\":1"), "version"},
        {"{\"format\":1,\"version\":\"1\",\"assets\":{}}", "assets"},
        {doc("{\"name\":\"x\",\"path\":\"../../etc/passwd\",\"size\":1,\"sha256\":\"" + sha + "\",\"kind\":\"k\"}"),
         "leaves the package"},
        {doc("{\"name\":\"x\",\"path\":\"/etc/passwd\",\"size\":1,\"sha256\":\"" + sha + "\",\"kind\":\"k\"}"),
         "leaves the package"},
        {doc("{\"name\":\"x\",\"path\":\"a/./b\",\"size\":1,\"sha256\":\"" + sha + "\",\"kind\":\"k\"}"),
         "leaves the package"},
        {doc("{\"name\":\"x\",\"path\":\"a.png\",\"size\":-1,\"sha256\":\"" + sha + "\",\"kind\":\"k\"}"), "size"},
        {doc("{\"name\":\"x\",\"path\":\"a.png\",\"size\":1,\"sha256\":\"ABC\",\"kind\":\"k\"}"), "sha256"},
        {doc("{\"name\":\"a/b\",\"path\":\"a.png\",\"size\":1,\"sha256\":\"" + sha + "\",\"kind\":\"k\"}"), "bad name"},
        {doc("{\"path\":\"a.png\",\"size\":1,\"sha256\":\"" + sha + "\",\"kind\":\"k\"}"), "\"name\""},
        {doc(good + ",{\"name\":\"x\",\"path\":\"other/x.png\",\"size\":1,\"sha256\":\"" + sha + "\",\"kind\":\"k\"}"),
         "appears twice"},
        {doc("{\"name\":\"x\",\"path\":\"a.png\",\"size\":1,\"sha256\":\"" + sha + "\",\"kind\":\"k\",\"tags\":[3]}"),
         "tag"},
    };
    // This one object goes through all the failing parses; a parser that filled its output before
    // it had finished checking would lose "keep" or the old version.
    Manifest kept;
    kept.SetVersion("old");
    kept.Add(Asset("keep", "keep.png"));
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(Manifest::Parse(c.text, kept, err)) << c.text;
        EXPECT_NE(err.find(c.expect), std::string::npos) << "error \"" << err << "\" for " << c.text;
        EXPECT_EQ(kept.Version(), "old");
        EXPECT_TRUE(kept.Find("keep"));
    }
    std::string err;
    // The unaltered entry parses, which shows that the cases above failed for their own faults,
    // and success does replace the old content.
    ASSERT_TRUE(Manifest::Parse(doc(good), kept, err)) << err;
    EXPECT_EQ(kept.Version(), "1");
}
