// The localisation service: the desktop's locale mapped to a language, catalogues
// read and applied with contexts and placeholders.
#include "Framework/i18n/Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Framework;

namespace {

// Localization is a process-wide singleton, so the fixture remembers the current language, swaps
// in a reader that serves a tiny catalogue from memory, and undoes all of it afterwards. Tests
// built on it therefore start in English with the same entries, whatever ran before.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& loc = Localization::Instance();
        m_before = loc.CurrentLanguage();
        // Any asset other than i18n_English fails with a reason, which is how a test gets a
        // language whose catalogue cannot be read.
        loc.SetReader([](const std::string& asset, std::string& text, std::string& error) {
            if (asset != "i18n_English") {
                error = "no such asset";
                return false;
            }
            text = R"({"language":"English","entries":{
                "开始游戏":"Start",
                "暂停":"Pause",
                "popup title\u0004暂停":"Paused",
                "游戏版本: {0}":"Game version: {0}",
                "第{0}关{1}":"{1}, level {0}",
                "人类":"Human",
                "坏的{0}":"Broken {0"}})";
            return true;
        });
        loc.SetLanguage(Language::English);
    }
    void TearDown() override {
        auto& loc = Localization::Instance();
        // The reader goes first, so that restoring the language cannot load the test entries
        // again. Clearing comes last and drops whatever is still held.
        loc.SetReader(nullptr);
        loc.SetLanguage(m_before);
        loc.ClearCatalogue();
    }
    Language m_before = Language::ChineseSimplified;
};

TEST(LocaleTest, DesktopLocalesMapToTheThreeLanguages) {
    const struct {
        const char* locale;
        Language expected;
    } cases[] = {
        {"zh_CN.UTF-8", Language::ChineseSimplified},
        {"zh_SG", Language::ChineseSimplified},
        {"zh_TW.UTF-8", Language::ChineseTraditional},
        {"zh_HK.Big5-HKSCS", Language::ChineseTraditional},
        {"zh-MO", Language::ChineseTraditional},
        {"en_US.UTF-8", Language::English},
        {"ja_JP.UTF-8", Language::English},
        {"C", Language::English},
        {"POSIX", Language::English},
        {"", Language::English},
    };
    // The cases cover a charset suffix, a dash in place of the underscore, and regions: CN and SG
    // give simplified, TW, HK and MO traditional. Other languages and an empty locale end in
    // English.
    for (const auto& c : cases) EXPECT_EQ(Localization::FromLocale(c.locale), c.expected) << c.locale;
}

TEST(LocaleTest, TheFirstSetVariableDecides) {
    const char* vars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[4];
    bool had[4];
    for (int i = 0; i < 4; ++i) {
        const char* v = std::getenv(vars[i]);
        // An unset variable and an empty one must be told apart here, or the restore at the end
        // would leave empty variables behind.
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
        unsetenv(vars[i]);
    }
    setenv("LANG", "zh_CN.UTF-8", 1);
    // LANG says simplified and LC_MESSAGES traditional, so the expected result shows that
    // LC_MESSAGES ranks above LANG.
    setenv("LC_MESSAGES", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Localization::SystemLanguage(), Language::ChineseTraditional);
    setenv("LANGUAGE", "en_GB:zh_CN", 1); // a priority list: its first entry
    EXPECT_EQ(Localization::SystemLanguage(), Language::English);
    setenv("LANGUAGE", "", 1); // empty counts as unset
    EXPECT_EQ(Localization::SystemLanguage(), Language::ChineseTraditional);
    // The checks above are EXPECT, not ASSERT, so a failure still reaches this loop and the
    // environment is put back for later tests.
    for (int i = 0; i < 4; ++i) {
        if (had[i]) setenv(vars[i], saved[i].c_str(), 1);
        else unsetenv(vars[i]);
    }
}

TEST(LocaleTest, CommandLineNamesAreLoose) {
    Language l;
    ASSERT_TRUE(Localization::ParseLoose("english", l));
    EXPECT_EQ(l, Language::English);
    ASSERT_TRUE(Localization::ParseLoose("zh_TW", l));
    EXPECT_EQ(l, Language::ChineseTraditional);
    // Parsing and support are separate answers: Japanese is a known name and parses, yet is not
    // supported, while an unknown name fails to parse at all.
    ASSERT_TRUE(Localization::ParseLoose("Japanese", l));
    EXPECT_FALSE(Localization::IsSupported(l));
    EXPECT_FALSE(Localization::ParseLoose("Klingon", l));
}

TEST_F(LocalizationTest, TranslatesWithContextsAndFallsBackToTheSource) {
    auto& loc = Localization::Instance();
    EXPECT_EQ(loc.Translate("开始游戏"), "Start");
    EXPECT_EQ(loc.Translate("暂停"), "Pause");
    EXPECT_EQ(loc.Translate("popup title", "暂停"), "Paused");
    EXPECT_EQ(loc.Translate(NC_("tab", "星球")), "星球"); // no entry: the source, context removed
    EXPECT_EQ(loc.Translate("没有的"), "没有的");
}

TEST_F(LocalizationTest, FormatKeepsPlaceholdersAndTranslatesValues) {
    auto& loc = Localization::Instance();
    EXPECT_EQ(loc.Format("游戏版本: {0}", {"0.1.0"}), "Game version: 0.1.0");
    // The translation "{1}, level {0}" swaps the order: {0} is 3 and {1} is 人类, itself an entry,
    // so the result is "Human, level 3".
    EXPECT_EQ(loc.Format("第{0}关{1}", {"3", "人类"}), "Human, level 3");
    // A broken translation is left out when read: its source shows.
    EXPECT_EQ(loc.Format("坏的{0}", {"x"}), "坏的x");
}

TEST_F(LocalizationTest, ChangingLanguageLoadsItsCatalogueAndTellsListeners) {
    auto& loc = Localization::Instance();
    std::vector<Language> seen;
    // The listener holds a reference to the local vector. It must be removed before the test
    // returns, because TearDown changes the language after that vector is gone.
    const int handle = loc.OnLanguageChanged.Add([&](Language l) { seen.push_back(l); });
    loc.SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(loc.Translate("开始游戏"), "开始游戏");
    EXPECT_EQ(loc.EntryCount(), 0u);
    loc.SetLanguage(Language::ChineseTraditional); // its catalogue cannot be read: the source stays
    EXPECT_EQ(loc.Translate("开始游戏"), "开始游戏");
    loc.SetLanguage(Language::English);
    EXPECT_EQ(loc.Translate("开始游戏"), "Start");
    loc.SetLanguage(Language::English); // no change, no call
    loc.OnLanguageChanged.Remove(handle);
    // Four calls give three entries: the change to traditional Chinese counts although its
    // catalogue failed to load, and the repeated English does not.
    EXPECT_EQ(seen,
              (std::vector<Language>{Language::ChineseSimplified, Language::ChineseTraditional, Language::English}));
}

TEST_F(LocalizationTest, BadCataloguesAreRefusedAndKeepTheOldOne) {
    auto& loc = Localization::Instance();
    std::string error;
    EXPECT_FALSE(loc.LoadCatalogue("not json", &error));
    // This text is valid JSON but has an array at its root, so it gets past the parser and is
    // refused for its shape.
    EXPECT_FALSE(loc.LoadCatalogue(R"([{"entries":{"a":1}}])", &error));
    EXPECT_NE(error.find("not a catalogue"), std::string::npos);
    EXPECT_EQ(loc.Translate("开始游戏"), "Start");
}

} // namespace
