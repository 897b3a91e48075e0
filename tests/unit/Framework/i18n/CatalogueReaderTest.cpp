// Bad catalogues: each slip costs its own entry, never the language, and an
// oversized catalogue is read only up to its limit.
#include "Framework/i18n/CatalogueReader.h"
#include "Framework/i18n/Localization.h"
#include "Framework/i18n/PluralRule.h"

#include <gtest/gtest.h>

using namespace Framework;

namespace {

// The entries are spliced in as raw JSON text, so a caller writes its own quotes and can pass
// malformed values on purpose.
std::string Catalogue(const std::string& entries) { return R"({"language":"English","entries":{)" + entries + "}}"; }

// The entry must match exactly, while what need only be part of the message. An empty entry finds
// the issues that concern the catalogue as a whole.
bool Names(const CatalogueContent& c, const std::string& entry, const std::string& what) {
    for (const auto& i : c.issues)
        if (i.entry == entry && i.what.find(what) != std::string::npos) return true;
    return false;
}

TEST(CatalogueReaderTest, EachBadEntryIsLeftOutAndNamedTheRestKept) {
    const struct {
        const char* name;
        std::string entry; // one bad entry between two good ones
        // The key as the issue reports it, which can differ from the one read: a stray \xFF in
        // front of 坏 comes back as U+FFFD, the bytes EF BF BD.
        const char* key;
        const char* what;
    } cases[] = {
        {"invalid UTF-8", "\"坏\":\"Bro\xC3\x28ken\"", "坏", "not valid UTF-8"},
        {"invalid UTF-8 in the key", "\"\xFF坏\":\"Broken\"", "\xEF\xBF\xBD坏", "not valid UTF-8"},
        {"a number", "\"坏\":12", "坏", "is a number, not a text"},
        {"a list", "\"坏\":[\"a\",\"b\"]", "坏", "is a list, not a text"},
        {"an object", "\"坏\":{\"a\":{\"b\":1}}", "坏", "is an object, not a text"},
        {"nothing", "\"坏\":null", "坏", "is nothing"},
        {"a placeholder lost", "\"坏{0}\":\"Broken\"", "坏{0}", "placeholders {0} missing"},
        {"a placeholder made up", "\"坏\":\"Broken {1}\"", "坏", "placeholders {1} not in the source"},
        {"a broken placeholder", "\"坏{0}\":\"Broken {0\"", "坏{0}", "placeholders {0} missing"},
        {"an emphasis mark lost", "\"拖【拽】\":\"drag\"", "拖【拽】", "emphasis marks"},
        {"a colour tag lost", "\"<color=#fff>坏</color>\":\"Broken\"", "<color=#fff>坏</color>", "colour tags"},
        {"an entry too long", "\"坏\":\"" + std::string(5000, 'x') + "\"", "坏", "over the limit of 4096"},
    };
    for (const auto& c : cases) {
        const auto got = CatalogueReader::Read(Catalogue("\"好\":\"Good\"," + c.entry + ",\"也好{0}\":\"Fine {0}\""));
        EXPECT_TRUE(got.readable) << c.name;
        // The size shows that the bad entry is gone, the two counts that both neighbours stayed,
        // including the one read after it.
        EXPECT_EQ(got.entries.size(), 2u) << c.name;
        EXPECT_EQ(got.entries.count("好"), 1u) << c.name;
        EXPECT_EQ(got.entries.count("也好{0}"), 1u) << c.name;
        EXPECT_TRUE(Names(got, c.key, c.what)) << c.name << ": " << (got.issues.empty() ? "" : got.issues[0].Text());
    }
}

TEST(CatalogueReaderTest, GoodCatalogueHasNoIssuesAndKeepsContexts) {
    const auto got = CatalogueReader::Read(Catalogue(R"("popup\u0004暂停":"Paused","{0}人":"{0:.1f} people","空":"")"));
    // The message is evaluated only when the check fails, so issues[0] is not touched on an empty
    // list.
    EXPECT_TRUE(got.issues.empty()) << got.issues[0].Text();
    EXPECT_EQ(got.entries.at(std::string("popup\004暂停")), "Paused");
    EXPECT_EQ(got.entries.count("空"), 0u); // empty: the source shows
}

TEST(CatalogueReaderTest, OversizedCatalogueIsReadUpToItsLimit) {
    // About 3 MB, a limit of 64 KB: what is kept stays within the limit.
    std::string entries;
    // Each entry differs only in its number. Entry 0 has a key of 7 bytes (文本 takes 6) and a value
    // of 36, "Text 0" and 30 dots.
    for (int i = 0; i < 60000; ++i)
        entries += (i ? "," : "") + std::string("\"文本") + std::to_string(i) + "\":\"Text " + std::to_string(i) +
                   std::string(30, '.') + "\"";
    CatalogueLimits limits;
    limits.maxCatalogueBytes = 64 * 1024;
    const auto got = CatalogueReader::Read(Catalogue(entries), limits);
    EXPECT_TRUE(got.readable);
    EXPECT_GT(got.entries.size(), 100u);
    size_t bytes = 0;
    // Counts the bytes of keys and values only, without the quotes, colons and commas of the JSON
    // around them.
    for (const auto& [k, v] : got.entries) bytes += k.size() + v.size();
    EXPECT_LE(bytes, limits.maxCatalogueBytes);
    EXPECT_EQ(got.entries.at("文本0").substr(0, 6), "Text 0");
    EXPECT_TRUE(Names(got, "", "over the limit of 65536"));
    EXPECT_TRUE(Names(got, "", "entries past the limit are not read"));
}

TEST(CatalogueReaderTest, BrokenJsonKeepsTheEntriesBeforeTheBreak) {
    // The text ends inside the second value, so only 好 is complete. It is kept and the catalogue
    // counts as readable, with the break reported against the whole.
    const auto cut = CatalogueReader::Read(R"({"entries":{"好":"Good","也好":"Fi)");
    EXPECT_TRUE(cut.readable);
    EXPECT_EQ(cut.entries.count("好"), 1u);
    EXPECT_TRUE(Names(cut, "", "not valid JSON"));
    // Here no entry can be had: no JSON, a list at the top, a list in place of the entries object,
    // and empty text. Each must still leave an issue that says why.
    for (const char* text : {"not json", "[1,2]", R"({"entries":[]})", ""}) {
        const auto got = CatalogueReader::Read(text);
        EXPECT_FALSE(got.readable) << text;
        EXPECT_FALSE(got.issues.empty()) << text;
    }
}

TEST(CatalogueReaderTest, RepairUtf8ReplacesOnlyWhatIsBroken) {
    std::string ok = "好 English ✓";
    EXPECT_FALSE(CatalogueReader::RepairUtf8(ok));
    EXPECT_EQ(ok, "好 English ✓");
    // In turn: an overlong form, a surrogate, a value above U+10FFFF, a character cut after two of
    // its three bytes, and a continuation byte on its own.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80", "\xE5\xA5", "\x80"}) {
        std::string s = std::string("a") + bad + "b";
        EXPECT_TRUE(CatalogueReader::RepairUtf8(s)) << s;
        EXPECT_EQ(s.front(), 'a');
        // After E5 A5 a third byte is due; the repair must not swallow the b that stands in its
        // place.
        EXPECT_EQ(s.back(), 'b');
        EXPECT_NE(s.find("\xEF\xBF\xBD"), std::string::npos);
    }
}

// In the game: an English player with one bad entry reads every other text in English.
TEST(CatalogueReaderTest, GameFallsBackEntryByEntry) {
    auto& loc = Localization::Instance();
    const Language before = loc.CurrentLanguage();
    // Answers every asset name with the same catalogue, in which only the first of four entries is
    // good.
    loc.SetReader([](const std::string&, std::string& text, std::string&) {
        text = Catalogue("\"开始游戏\":\"Start\",\"暂停\":\"Pa\xFFused\",\"设置\":7,\"退出{0}\":\"Quit\"");
        return true;
    });
    loc.SetLanguage(Language::English);
    EXPECT_EQ(loc.Translate("开始游戏"), "Start");
    EXPECT_EQ(loc.Translate("暂停"), "暂停");
    EXPECT_EQ(loc.Translate("设置"), "设置");
    // "Quit" has lost {0}, so the source text is used, and its placeholder is still filled in.
    EXPECT_EQ(loc.Format("退出{0}", {"1"}), "退出1");
    // Localization is one shared instance: the reader goes first, so that going back to the old
    // language cannot read this test's catalogue.
    loc.SetReader(nullptr);
    loc.SetLanguage(before);
    loc.ClearCatalogue();
}

} // namespace

namespace {

TEST(PluralRuleTest, GettextRulesPickTheirForms) {
    const struct {
        const char* rule;
        int forms;
        // Pairs of a count and the form expected for it. In the three-form rule 21 gives 0, but 11
        // fails n%100!=11 and gives 2; 3 gives 1, but 13 is neither below 10 nor from 20 up, so it
        // gives 2.
        std::vector<std::pair<long long, int>> picks;
    } cases[] = {
        {"nplurals=2; plural=(n != 1);", 2, {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
        {"nplurals=1; plural=0;", 1, {{0, 0}, {1, 0}, {5, 0}}},
        {"nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
         3,
         {{1, 0}, {11, 2}, {21, 0}, {3, 1}, {13, 2}, {5, 2}}},
        {"nplurals=2; plural=n>1;", 2, {{0, 0}, {1, 0}, {2, 1}}},
    };
    for (const auto& c : cases) {
        PluralRule r;
        ASSERT_TRUE(r.Parse(c.rule)) << c.rule;
        EXPECT_EQ(r.Forms(), c.forms);
        for (auto [n, form] : c.picks) EXPECT_EQ(r.FormFor(n), form) << c.rule << " n=" << n;
    }
    // Broken rules, and a rule that points past its forms: form 0, never out of range.
    for (const char* bad :
         {"plural=(n != 1);", "nplurals=2; plural=(n !=", "nplurals=2; plural=n/0;", "nplurals=0; plural=0;",
          "nplurals=2; plural=((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((n)))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));"}) {
        PluralRule r;
        EXPECT_FALSE(r.Parse(bad)) << bad;
        // FormFor may still be called after a failed Parse.
        EXPECT_EQ(r.FormFor(3), 0);
    }
    PluralRule past;
    // The rule itself is well formed, so Parse accepts it; only the count shows the problem. For
    // n=5 it yields 5, outside the forms 0 and 1.
    ASSERT_TRUE(past.Parse("nplurals=2; plural=n;"));
    EXPECT_EQ(past.FormFor(5), 0);
}

TEST(CatalogueReaderTest, PluralEntriesAreCheckedFormByFormAndPickedByCount) {
    const std::string text = R"({"language":"English","plural":"nplurals=2; plural=(n != 1);",
        "entries":{"多生{1}名":"{1} extra members"},
        "plurals":{"多生{1}名":{"count":1,"forms":["{1} extra member","{1} extra members"]},
                   "坏{0}":{"count":0,"forms":["one","{0} many"]},
                   "也坏{0}":{"count":3,"forms":["{0} a","{0} b"]}}})";
    const auto got = CatalogueReader::Read(text);
    // Only the first of three is kept. 坏{0} loses its placeholder in the form "one", and 也坏{0}
    // names {3} as its count, which its source does not have.
    EXPECT_EQ(got.plurals.size(), 1u);
    EXPECT_EQ(got.pluralForms, "nplurals=2; plural=(n != 1);");
    EXPECT_TRUE(Names(got, "坏{0}", "placeholders {0} missing"));
    EXPECT_TRUE(Names(got, "也坏{0}", "count {3} is not in the source"));

    auto& loc = Localization::Instance();
    const Language before = loc.CurrentLanguage();
    loc.SetReader([&](const std::string& asset, std::string& out, std::string&) {
        if (asset != "i18n_English") return false;
        out = text;
        return true;
    });
    loc.SetLanguage(Language::English);
    // The "count":1 in the catalogue means that {1}, the second argument, picks the form; the 20
    // plays no part.
    EXPECT_EQ(loc.Format("多生{1}名", {"20", "1"}), "1 extra member");
    EXPECT_EQ(loc.Format("多生{1}名", {"20", "2"}), "2 extra members");
    EXPECT_EQ(loc.Format("多生{1}名", {"20", "1.5"}), "1.5 extra members");
    // The count is compared as a number, so "1.0" picks the singular, yet it is shown as it was
    // passed in. "1.5" is not 1 and takes the plural.
    EXPECT_EQ(loc.Format("多生{1}名", {"20", "1.0"}), "1.0 extra member");
    EXPECT_TRUE(loc.HasEntry("多生{1}名"));
    // The reader holds a reference to the local text, so it must be gone before the test returns.
    loc.SetReader(nullptr);
    loc.SetLanguage(before);
    loc.ClearCatalogue();
}

} // namespace
