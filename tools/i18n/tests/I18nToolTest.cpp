// The catalogue tool: .po files read back as written, shown texts found in code
// and layouts, and the check that catches what a translation loses.
#include "tools/i18n/CatalogueBuilder.h"
#include "tools/i18n/PoFile.h"
#include "tools/i18n/TextCollector.h"

#include <gtest/gtest.h>

using namespace I18n;

// An empty msgid with no continuation lines is the file header and does not count as an entry. The
// second empty msgid here is followed by quoted lines, so its joined id is not empty and it must
// come out as a real entry.
TEST(PoFileTest, ReadsContextsMultiLineStringsEscapesAndFlags) {
    // Two levels of escaping are at work: \n ends a line of the .po text, while \\n leaves a
    // backslash and an n in it for the parser to decode.
    const char* text =
        "msgid \"\"\n"
        "msgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n"
        "\n"
        "#: ui/A.json:Root/Title\n"
        "msgctxt \"popup title\"\n"
        "msgid \"暂停\"\n"
        "msgstr \"Paused\"\n"
        "\n"
        "#, fuzzy\n"
        "msgid \"\"\n"
        "\"第一行\\n\"\n"
        "\"第二行 \\\"引号\\\"\"\n"
        "msgstr \"Line one\\nline two \\\"quoted\\\"\"\n";
    PoFile po;
    std::string error;
    ASSERT_TRUE(po.Parse(text, "t.po", error)) << error;
    // Three msgid blocks give two entries, because the first one is the header.
    ASSERT_EQ(po.entries.size(), 2u);
    // Context and id are joined by the byte \004, the same form ShownText::Key() builds, so an
    // entry can be looked up by a shown text's key. An octal escape ends after three digits, so
    // the text behind it stays separate.
    EXPECT_EQ(po.entries[0].Key(), std::string("popup title\004暂停"));
    EXPECT_EQ(po.entries[0].references, std::vector<std::string>{"ui/A.json:Root/Title"});
    EXPECT_EQ(po.entries[1].id, "第一行\n第二行 \"引号\"");
    EXPECT_EQ(po.entries[1].str, "Line one\nline two \"quoted\"");
    EXPECT_TRUE(po.entries[1].fuzzy);

    // Written and read again, nothing changes.
    PoFile again;
    // Write() has to escape again what Parse() decoded. The second entry covers this, as its id
    // and translation hold both a line break and quotes.
    ASSERT_TRUE(again.Parse(po.Write(), "again.po", error)) << error;
    ASSERT_EQ(again.entries.size(), 2u);
    EXPECT_EQ(again.entries[1].id, po.entries[1].id);
    EXPECT_EQ(again.entries[1].str, po.entries[1].str);
    EXPECT_EQ(again.entries[0].context, "popup title");
}

TEST(PoFileTest, BrokenFilesNameTheLine) {
    // The second field is a piece of text the error must contain, not the whole message. Lines
    // count from 1: the unclosed string in the first case is on the second line, hence t.po:2. The
    // fourth case has msgstr[0] without a msgid_plural, the fifth starts its forms at 1 instead of
    // 0. The last fault only shows at the end of the input, so that case looks for the wording
    // instead of a line.
    const struct {
        const char* text;
        const char* where;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"b\n", "t.po:2"},
        {"msgid \"a\"\nmsgstr \"b\"\ngarbage\n", "t.po:3"},
        {"msgid \"a\"\nmsgstr[0] \"b\"\n", "t.po:2"},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[1] \"b\"\n", "t.po:3"},
        {"msgstr \"b\"\n", "t.po:1"},
        {"msgid \"a\"\n", "last msgid has no msgstr"},
    };
    for (const auto& c : cases) {
        PoFile po;
        std::string error;
        EXPECT_FALSE(po.Parse(c.text, "t.po", error)) << c.text;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

TEST(TextCollectorTest, FindsMarkedCodeTextsWithContextsAndLines) {
    TextCollector c;
    // Three of these lines must yield nothing: the macro's own definition, a string outside any
    // mark, and MY_N_, whose name merely ends in N_. The marked text that spans two lines is
    // joined the way the C++ compiler joins adjacent literals.
    c.CollectCode(
        "#define N_(text) (text)\n"
        "Tip(N_(\"能量水晶不够\"));\n"
        "label->SetText(NC_(\"tab\", \"星球\"));\n"
        "auto s = N_(\"第一段\"\n   \"第二段\\n\");\n"
        "Log::Info(\"不是显示文本\");\n"
        "MY_N_(\"别的宏\");\n",
        "x.cpp");
    const auto& t = c.Texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].id, "能量水晶不够");
    EXPECT_EQ(t[0].usedAt[0], "x.cpp:2");
    EXPECT_EQ(t[1].context, "tab");
    EXPECT_EQ(t[1].id, "星球");
    // The escape in the source has become a real line break here, so the id equals the string the
    // program holds at run time.
    EXPECT_EQ(t[2].id, "第一段第二段\n");
    EXPECT_EQ(t[2].usedAt[0], "x.cpp:4");
}

TEST(TextCollectorTest, LayoutTextsKeepTheirPathAndSkipNumbersAndOwnNames) {
    TextCollector c;
    std::string error;
    // Four Text components give one collected text: "0" has nothing to translate, "translate":
    // false opts the language's own name out, and the two with equal context and text share one
    // key.
    c.CollectLayout(R"({"name":"W","children":[{"name":"Root","children":[
        {"name":"Title","components":[{"type":"Text","text":"设置","context":"popup"}]},
        {"name":"Count","components":[{"type":"Text","text":"0"}]},
        {"name":"Lang","components":[{"type":"Text","text":"繁體中文","translate":false}]},
        {"name":"Again","components":[{"type":"Text","text":"设置","context":"popup"}]}]}]})",
                    "ui/W.json", error);
    ASSERT_TRUE(error.empty()) << error;
    ASSERT_EQ(c.Texts().size(), 1u);
    EXPECT_EQ(c.Texts()[0].Key(), std::string("popup\004设置"));
    // A repeated text adds its place to the entry already collected, in the order met. The paths
    // start below the outermost node, so "W" does not appear in them.
    EXPECT_EQ(c.Texts()[0].usedAt, (std::vector<std::string>{"ui/W.json:Root/Title", "ui/W.json:Root/Again"}));
}

TEST(CatalogueBuilderTest, CheckNamesMissingEntriesAndLostMarks) {
    // The first text has a sound translation and must raise nothing. Each of the other four stands
    // for one kind of problem.
    std::vector<ShownText> texts = {
        {"", "开始游戏", {"ui/Start.json:Root/m_btnStart/Text"}},
        {"", "游戏版本: {0}", {"a.cpp:1"}},
        {"", "大小<color=#BA3026>{0}</color>", {"b.cpp:2"}},
        {"", "新文本", {"c.cpp:3"}},
        {"", "草稿", {"d.cpp:4"}},
    };
    PoFile en, overrides;
    std::string error;
    ASSERT_TRUE(
        en.Parse("msgid \"开始游戏\"\nmsgstr \"Start\"\n\n"
                 "msgid \"游戏版本: {0}\"\nmsgstr \"Game version\"\n\n"
                 "msgid \"大小<color=#BA3026>{0}</color>\"\nmsgstr \"Size {0}\"\n\n"
                 "#, fuzzy\nmsgid \"草稿\"\nmsgstr \"Draft\"\n",
                 "en.po", error))
        << error;
    // This id is not among the shown texts, yet the override's placeholders are still compared
    // with its own msgid.
    ASSERT_TRUE(overrides.Parse("msgid \"第{0}关\"\nmsgstr \"第{1}關\"\n", "o.po", error)) << error;
    auto problems = CatalogueBuilder::Check(texts, en, overrides);
    // Four problems come from the shown texts, in their order, and the one from the overrides
    // follows them. The indexes below rely on that order.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].text, "游戏版本: {0}");
    EXPECT_EQ(problems[0].what, "placeholders {0} missing");
    // "Size {0}" keeps its placeholder, so only the lost colour tags are reported.
    EXPECT_EQ(problems[1].what, "colour tags differ from the source");
    EXPECT_EQ(problems[2].text, "新文本");
    EXPECT_EQ(problems[2].what, "no entry");
    EXPECT_EQ(problems[2].usedAt[0], "c.cpp:3");
    // A fuzzy entry is reported even though it has a translation.
    EXPECT_EQ(problems[3].what, "entry marked fuzzy");
    EXPECT_EQ(problems[4].catalogue, "zh_TW.override.po");
    // Turning {0} into {1} is two faults, one missing and one unknown, and both are put into a
    // single problem for the entry.
    EXPECT_EQ(problems[4].what, "placeholders {0} missing, placeholders {1} not in the source");
}

TEST(CatalogueBuilderTest, TraditionalTakesOverridesBeforeOpenCC) {
    std::vector<ShownText> texts = {{"", "账号名称", {}}, {"", "设置", {}}};
    PoFile overrides;
    std::string error;
    ASSERT_TRUE(overrides.Parse("msgid \"账号名称\"\nmsgstr \"帳號名稱\"\n", "o.po", error)) << error;
    // The converted strings are passed in by hand, so the test does not run OpenCC. They pair with
    // the texts by position: "賬號名稱" belongs to the first text and gives way to its override, while
    // "設定" has no override and stays.
    PoFile tw = CatalogueBuilder::Traditional(texts, {"賬號名稱", "設定"}, overrides);
    ASSERT_EQ(tw.entries.size(), 2u);
    EXPECT_EQ(tw.entries[0].str, "帳號名稱");
    EXPECT_EQ(tw.entries[1].str, "設定");
    const std::string json = CatalogueBuilder::Compile(tw, "ChineseTraditional", texts);
    EXPECT_NE(json.find("\"設定\""), std::string::npos);
}

TEST(CatalogueBuilderTest, CompiledCatalogueHoldsOnlyShownSoundEntries) {
    // Only the first of these may reach the catalogue. The build command succeeds even when Check
    // finds problems, so Compile itself has to leave broken entries out.
    std::vector<ShownText> texts = {{"", "开始游戏", {}}, {"", "第{0}关", {}}, {"", "设置", {}}};
    PoFile en;
    std::string error;
    ASSERT_TRUE(
        en.Parse("msgid \"开始游戏\"\nmsgstr \"Start\"\n\n"
                 "msgid \"第{0}关\"\nmsgstr \"Level\"\n\n"    // lost its placeholder
                 "msgid \"设置\"\nmsgstr \"Se\xfftings\"\n\n" // not UTF-8
                 "msgid \"旧文本\"\nmsgstr \"Old text\"\n",   // no longer shown
                 "en.po", error))
        << error;
    const std::string json = CatalogueBuilder::Compile(en, "English", texts);
    EXPECT_NE(json.find("\"Start\""), std::string::npos) << json;
    EXPECT_EQ(json.find("Level"), std::string::npos) << json;
    // Looks for the start of the damaged string, so that a cut or repaired version of it would be
    // caught too. The search is case-sensitive and "Start" does not match it.
    EXPECT_EQ(json.find("Se"), std::string::npos) << json;
    EXPECT_EQ(json.find("Old text"), std::string::npos) << json;
    const auto problems = CatalogueBuilder::Check(texts, en, PoFile());
    // The text no longer shown is left out of the catalogue without being reported as a problem.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].what, "placeholders {0} missing");
    EXPECT_EQ(problems[1].what, "not valid UTF-8");
}

TEST(CatalogueBuilderTest, StaleCodeTemplateNamesEachTextAddedOrDropped) {
    TextCollector now, before;
    // The last argument leaves line numbers out of the references, as in code.pot.
    now.CollectCode("N_(\"开始\"); N_(\"新的\");", "GameLogic/a.cpp", false);
    before.CollectCode("N_(\"开始\"); N_(\"旧的\");", "GameLogic/a.cpp", false);
    const PoFile fresh = CatalogueBuilder::Template(now.Texts());
    // The fresh template comes first and the recorded one second. Texts only in the fresh one are
    // listed before those only in the recorded one, so swapping the arguments would swap the two
    // results.
    auto stale = CatalogueBuilder::StaleCode(fresh, CatalogueBuilder::Template(before.Texts()));
    ASSERT_EQ(stale.size(), 2u);
    EXPECT_EQ(stale[0].text, "新的");
    EXPECT_EQ(stale[0].usedAt, std::vector<std::string>{"GameLogic/a.cpp"});
    EXPECT_EQ(stale[1].text, "旧的");
    EXPECT_TRUE(CatalogueBuilder::StaleCode(fresh, fresh).empty());
    // Lines moved, text the same: code.pot does not change.
    TextCollector moved;
    moved.CollectCode("\n\nN_(\"开始\");\n N_(\"新的\");", "GameLogic/a.cpp", false);
    EXPECT_TRUE(CatalogueBuilder::StaleCode(CatalogueBuilder::Template(moved.Texts()), fresh).empty());
    TextCollector elsewhere;
    elsewhere.CollectCode("N_(\"开始\"); N_(\"新的\");", "GameLogic/b.cpp", false);
    stale = CatalogueBuilder::StaleCode(CatalogueBuilder::Template(elsewhere.Texts()), fresh);
    // Both texts moved to another file, but that gives one problem for the template as a whole,
    // not one for each text.
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_NE(stale[0].what.find("where the texts are used"), std::string::npos);
}

TEST(CatalogueBuilderTest, RiskyTraditionalListsEachLineOnceUntilCorrectedOrReviewed) {
    std::vector<ShownText> texts = {
        {"", "刚下线的士兵", {"tables/x.json:1.Des"}}, {"", "占领星球后筑起", {}}, {"", "设置", {}}, {"", "星球", {}}};
    // Both lists run parallel to the texts. In the first line the phrase conversion takes 的士
    // (taxi) out of 的士兵 and writes 計程車, which the character conversion cannot do. In the third, 設定
    // is a fair choice of word, but it differs from 設置 and so is listed as well.
    const std::vector<std::string> phrase = {"剛下線計程車兵", "佔領星球后築起", "設定", "星球"};
    const std::vector<std::string> chars = {"剛下線的士兵", "佔領星球後築起", "設置", "星球"};
    PoFile overrides, reviewed;
    std::string error;
    ASSERT_TRUE(overrides.Parse("msgid \"占领星球后筑起\"\nmsgstr \"佔領星球後築起\"\n", "o.po", error)) << error;
    auto risky = CatalogueBuilder::RiskyTraditional(texts, phrase, chars, overrides, reviewed, false);
    ASSERT_EQ(risky.size(), 2u); // the override settles the second; the last agrees
    EXPECT_EQ(risky[0].text, "刚下线的士兵");
    EXPECT_EQ(risky[0].what, "phrases read \"剛下線計程車兵\", characters \"剛下線的士兵\"");
    EXPECT_EQ(risky[1].text, "设置");
    // Without accept the call only lists and leaves the reviewed entries untouched.
    EXPECT_TRUE(reviewed.entries.empty());

    // Accepted once, seen no more; a different phrase reading lists it again.
    CatalogueBuilder::RiskyTraditional(texts, phrase, chars, overrides, reviewed, true);
    ASSERT_EQ(reviewed.entries.size(), 2u);
    PoFile again;
    // Goes through the written form because the command keeps accepted lines in a file between
    // runs.
    ASSERT_TRUE(again.Parse(reviewed.Write(), "r.po", error)) << error;
    EXPECT_TRUE(CatalogueBuilder::RiskyTraditional(texts, phrase, chars, overrides, again, false).empty());
    std::vector<std::string> changed = phrase;
    // The accepted reading was 設定. The new one matches neither that nor the character reading 設置,
    // so the earlier acceptance no longer covers it. The first line's reading is unchanged and
    // stays accepted.
    changed[2] = "設置了";
    risky = CatalogueBuilder::RiskyTraditional(texts, changed, chars, overrides, again, false);
    ASSERT_EQ(risky.size(), 1u);
    EXPECT_EQ(risky[0].text, "设置");
}

TEST(PoFileTest, PluralEntriesReadWriteAndCompileWithTheirCount) {
    const char* text =
        "msgid \"\"\n"
        "msgstr \"Content-Type: text/plain; charset=UTF-8\\nPlural-Forms: nplurals=2; plural=(n != 1);\\n\"\n"
        "\n"
        "#, count {1}\n"
        "msgid \"有{0}%几率多生{1}名\"\n"
        "msgid_plural \"有{0}%几率多生{1}名\"\n"
        "msgstr[0] \"a {0}% chance of {1} more member\"\n"
        "msgstr[1] \"a {0}% chance of {1} more members\"\n";
    PoFile po;
    std::string error;
    ASSERT_TRUE(po.Parse(text, "p.po", error)) << error;
    ASSERT_EQ(po.entries.size(), 1u);
    // Taken from the "count {1}" flag: it names the placeholder whose number selects the plural
    // form. Here {0} is a percentage and must not decide it.
    EXPECT_EQ(po.entries[0].countArg, 1);
    EXPECT_EQ(po.entries[0].forms.size(), 2u);
    EXPECT_EQ(po.PluralForms(), "nplurals=2; plural=(n != 1);");
    PoFile again;
    ASSERT_TRUE(again.Parse(po.Write(), "again.po", error)) << error;
    // Compares the whole written text, so the header, the count flag and both forms must all
    // survive the round trip.
    EXPECT_EQ(again.Write(), po.Write());
    std::vector<ShownText> texts = {{"", "有{0}%几率多生{1}名", {}}};
    EXPECT_TRUE(CatalogueBuilder::Check(texts, po, PoFile()).empty());
    const std::string json = CatalogueBuilder::Compile(po, "English", texts);
    // The plural rule travels with the compiled catalogue. The match includes the space after the
    // colon, so it also depends on how the JSON is laid out.
    EXPECT_NE(json.find("\"plural\": \"nplurals=2; plural=(n != 1);\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"count\": 1"), std::string::npos) << json;

    // A form short, or no count named: refused, named.
    PoEntry e = po.entries[0];
    // Each case below starts from a fresh copy of the good entry, so one fault at a time is
    // tested. This one leaves one form where nplurals asks for two.
    e.forms.pop_back();
    EXPECT_NE(CatalogueBuilder::BrokenPlural(e, po.PluralForms()).find("1 plural forms"), std::string::npos);
    e = po.entries[0];
    // -1 stands for an entry that names no count.
    e.countArg = -1;
    EXPECT_NE(CatalogueBuilder::BrokenPlural(e, po.PluralForms()).find("count {N}"), std::string::npos);
    e = po.entries[0];
    // The first form is still whole, so this passes only if the later form's placeholders are
    // checked too.
    e.forms[1] = "lost the count";
    EXPECT_NE(CatalogueBuilder::BrokenPlural(e, po.PluralForms()).find("placeholders"), std::string::npos);
}
