// The launcher's pieces on their own: the message box's behaviour, the download
// texts, the update data, the stored language and the safe-area arithmetic.
#include "Engine/app/Logger.h"
#include "Engine/audio/Audio.h"
#include "GameMain/launcher/Launcher.h"
#include "Framework/i18n/Localization.h"
#include "GameMain/launcher/StoreSdk.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/RectTransform.h"
#include "GameMain/adapt/AutoReferenceResolution.h"
#include "GameMain/adapt/SafeArea.h"
#include "GameMain/adapt/SafeAreaInsets.h"
#include "GameMain/launcher/LoadProgressText.h"
#include "GameMain/launcher/LoadTipLogic.h"
#include "GameMain/launcher/StartLanguage.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UpdateData.h"
#include "GameMain/launcher/TextMode.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "Framework/core/Log.h"
#include "unit/GameMain/launcher/LauncherTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace GameMain;
using Framework::Language;
using Framework::Localization;
using Button = LoadTipLogic::Button;
using Style = LoadStyle::StyleEnum;

// Every normal start has no style table: that is no error to report.
TEST(LoadStyleTest, NoStyleTableIsNotAnError) {
    // The capture must exist before CaptionsFor runs, or its lines would be missed.
    LogCapture log;
    const auto captions = LoadStyle::CaptionsFor(Style::Style_Retry);
    // Without a style table the captions still have to come out usable, so an empty confirm
    // caption fails the test.
    EXPECT_FALSE(captions.confirm.empty());
    for (const auto& line : log.lines) EXPECT_LT(line.level, Engine::LogLevel::Warning) << line.text;
}

TEST(LoadTipLogicTest, ButtonsFollowTheLayoutAndActionsCloseTheBox) {
    LoadTipLogic tip;
    int ok = 0, cancel = 0;
    // The cancel action is left empty here, which does no harm because a one-button box does not
    // offer Cancel.
    tip.Show("one", MessageShowType::OneButton, Style::Style_QuitApp, [&] { ++ok; }, {});
    EXPECT_TRUE(tip.ButtonVisible(Button::Confirm));
    EXPECT_FALSE(tip.ButtonVisible(Button::Cancel));
    EXPECT_FALSE(tip.ButtonVisible(Button::Package));
    // A refused press returns false and leaves the box open; the confirm press on the next line
    // depends on that.
    EXPECT_FALSE(tip.Press(Button::Cancel)); // not offered
    EXPECT_TRUE(tip.Press(Button::Confirm));
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(tip.IsOpen());

    // The earlier press closed the box, so Show has to open the same object again with a new
    // layout and new actions.
    tip.Show(
        "three", MessageShowType::ThreeButton, Style::Style_Default, [&] { ++ok; }, [&] { ++cancel; });
    EXPECT_TRUE(tip.ButtonVisible(Button::Package));
    EXPECT_TRUE(tip.Press(Button::Package)); // the package button runs the confirm action
    // ok was 1 after the first box; the package press raises it to 2 while cancel stays at 0.
    EXPECT_EQ(ok, 2);
    tip.Show(
        "two", MessageShowType::TwoButton, Style::Style_Retry, [&] { ++ok; }, [&] { ++cancel; });
    EXPECT_TRUE(tip.Press(Button::Cancel));
    EXPECT_EQ(cancel, 1);
}

TEST(LoadTipLogicTest, EmptyActionKeepsTheBoxOpenAndANewDialogSurvivesItsButton) {
    LoadTipLogic tip;
    // The cancel action is an empty std::function. Calling one throws std::bad_function_call, so
    // Press has to test for it and show EmptyActionText instead.
    tip.Show("two", MessageShowType::TwoButton, Style::Style_Retry, [] {}, {});
    EXPECT_TRUE(tip.Press(Button::Cancel));
    EXPECT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.Text(), LoadTipLogic::EmptyActionText);

    // The confirm action opens a second dialog on the same object while Press is still running.
    tip.Show(
        "retry?", MessageShowType::TwoButton, Style::Style_Retry,
        [&] {
            tip.Show(
                "failed again", MessageShowType::TwoButton, Style::Style_Retry, [] {}, [] {});
        },
        [] {});
    // A Press that closed the box unconditionally after running the action would hide the dialog
    // just opened, and the player would be left without a button to go on.
    tip.Press(Button::Confirm);
    EXPECT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.Text(), "failed again");
}

TEST(LoadProgressTextTest, SizesLengthsAndTimes) {
    // 15 bytes are about 0.00001 MB and would round to 0.0, so SizeMb raises the result to 0.1.
    EXPECT_EQ(LoadProgressText::SizeMb(15), "0.1"); // small downloads still read 0.1 MB
    // 5 << 20 is 5242880 bytes, exactly 5 MB in units of 1024 * 1024.
    EXPECT_EQ(LoadProgressText::SizeMb(5u << 20), "5.0");
    // Mb has no such lower limit. It serves the running progress, where 0.0 is a proper value.
    EXPECT_EQ(LoadProgressText::Mb(15), "0.0");
    // The pairs sit on the unit borders: 1023 is still in bytes without a decimal, 1024 becomes
    // 1.0 KB, and 1536 / 1024 gives 1.5 KB.
    const std::pair<int64_t, const char*> lengths[] = {{0, "0 B"},
                                                       {1, "1 B"},
                                                       {1023, "1023 B"},
                                                       {1024, "1.0 KB"},
                                                       {1536, "1.5 KB"},
                                                       {3 << 20, "3.0 MB"},
                                                       {int64_t(1) << 30, "1.0 GB"}};
    for (const auto& [bytes, text] : lengths) EXPECT_EQ(LoadProgressText::LengthText(bytes), text) << bytes;
    // The arguments are total bytes, bytes done and bytes per second. A speed of zero must not
    // reach the division.
    EXPECT_EQ(LoadProgressText::RemainingTime(1000, 0, 0.0), "00:00"); // no speed yet
    // 1000 bytes at 10 bytes per second take 100 seconds, which is 1 minute and 40 seconds.
    EXPECT_EQ(LoadProgressText::RemainingTime(1000, 0, 10.0), "01:40");
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the hour is dropped and 01:40 remains.
    EXPECT_EQ(LoadProgressText::RemainingTime(3700, 0, 1.0), "01:40"); // hours are not shown
    // With more bytes done than the total the difference is negative, and the time is held at
    // zero.
    EXPECT_EQ(LoadProgressText::RemainingTime(100, 200, 1.0), "00:00");
}

TEST(UpdateDataTest, ReadsTheFieldsAndRefusesWrongTypes) {
    UpdateData d;
    std::string error;
    ASSERT_TRUE(UpdateData::Parse(
        R"({"CurrentVersion":"2.0","UpdateType":1,"UpdateStyle":2,"UpdateNotice":1,"HostServerURL":"http://h","FallbackHostServerURL":""})",
        d, error))
        << error;
    EXPECT_EQ(d.Type, UpdateType::ResourceUpdate);
    EXPECT_EQ(d.Style, UpdateStyle::Optional);
    EXPECT_EQ(d.Notice, UpdateNotice::Notice);
    EXPECT_EQ(d.HostServerURL, "http://h");
    // The inputs are empty text, an array in place of an object, a cut-off object, a string where
    // a number belongs and a number where a string belongs.
    for (const char* bad : {"", "[]", "{", R"({"UpdateType":"1"})", R"({"HostServerURL":3})"})
        EXPECT_FALSE(UpdateData::Parse(bad, d, error)) << bad;
    // A value this app does not know is readable, as None, and marked.
    ASSERT_TRUE(UpdateData::Parse(R"({"UpdateType":1,"UpdateStyle":7})", d, error));
    // 7 is outside the known styles. Parse still succeeds, and Unknown lets the caller tell this
    // None from one that was really sent.
    EXPECT_EQ(d.Style, UpdateStyle::None);
    EXPECT_TRUE(d.Unknown);
}

TEST(SafeAreaTest, AnchorsAndReferenceFollowTheSafeArea) {
    struct Case {
        const char* what;
        Engine::Rect safe; // pixels, y from the bottom
        // py is the top inset and by the bottom inset, both as fractions of the screen height. For
        // the third case on a 2000 pixel screen, by = 100 / 2000 = 0.05 and py = (2000 - 100 -
        // 1700) / 2000 = 0.1.
        float py, by;
        Engine::Vector2 anchorMin, anchorMax;
        float referenceHeight;
    };
    const Case cases[] = {
        {"whole screen", {0, 0, 1000, 2000}, 0.f, 0.f, {0, 0}, {1, 1}, 1920.f},
        {"5% notch on top", {0, 0, 1000, 1900}, 0.05f, 0.f, {0, 0}, {1, 0.95f}, 1824.f},
        {"bars top and bottom", {0, 100, 1000, 1700}, 0.1f, 0.05f, {0, 0.05f}, {1, 0.9f}, 1632.f},
    };
    for (const Case& c : cases) {
        const SafeAreaInsets i = SafeAreaInsets::Compute(1000, 2000, c.safe);
        EXPECT_NEAR(i.py, c.py, 1e-5) << c.what;
        EXPECT_NEAR(i.by, c.by, 1e-5) << c.what;
        Framework::RectTransform rect;
        SafeArea::Apply(rect, 1000, 2000, c.safe);
        EXPECT_NEAR(rect.anchorMin.y, c.anchorMin.y, 1e-5) << c.what;
        EXPECT_NEAR(rect.anchorMax.x, c.anchorMax.x, 1e-5) << c.what;
        EXPECT_NEAR(rect.anchorMax.y, c.anchorMax.y, 1e-5) << c.what;
        // The reference width stays at 1080 and the height shrinks with the safe area: 1920 * 1700
        // / 2000 = 1632 in the third case.
        const Engine::Vector2 ref = AutoReferenceResolution::ReferenceFor({1080, 1920}, 1000, 2000, c.safe);
        EXPECT_FLOAT_EQ(ref.x, 1080.f) << c.what;
        EXPECT_NEAR(ref.y, c.referenceHeight, 1e-3) << c.what;
    }
    // The engine's safe area counts y from the top.
    const Engine::Rect fromBottom = SafeAreaInsets::FromScreen({0, 100, 1000, 1800}, 2000);
    // The distance from the bottom is 2000 - 100 - 1800 = 100.
    EXPECT_FLOAT_EQ(fromBottom.y, 100.f);
    // Here 2000 - 0 - 1900 = 100 differs from the input y of 0. The case above has equal margins
    // and would pass even without the flip.
    EXPECT_FLOAT_EQ(SafeAreaInsets::FromScreen({0, 0, 1000, 1900}, 2000).y, 100.f);
}

namespace {

// An empty subclass gives these tests a suite name of their own on the shared fixture.
class LaunchSettingsTest : public LauncherTest::LauncherFixture {};

TEST_F(LaunchSettingsTest, StoredLanguageOutsideTheThreeBecomesEnglish) {
    struct Case {
        const char* stored;
        Language expected;
        const char* storedAfter;
        const char* log;
    };
    // Japanese and Klingon both end as English, but by different paths, which the expected log
    // lines tell apart. In both cases the stored setting is rewritten as well, so the next start
    // reads English.
    const Case cases[] = {
        {"Japanese", Language::English, "English", "读取游戏本地设置中的语言=Japanese"},
        {"ChineseTraditional", Language::ChineseTraditional, "ChineseTraditional",
         "current language is 'ChineseTraditional'"},
        {"Klingon", Language::English, "English", "Init language error, reason"},
    };
    for (const Case& c : cases) {
        // Logged searches everything recorded so far, so a line from an earlier case could satisfy
        // this one.
        rec.logs.clear();
        // Ends the previous case's procedures so that Start enters ProcedureLaunch again.
        Framework::ProcedureManager::Instance().Shutdown();
        // Simplified Chinese is not expected by any case, so a launch that ignored the setting
        // would be noticed.
        Localization::Instance().SetLanguage(Language::ChineseSimplified);
        Framework::SettingsStore::Instance().SetString("Setting.Language", c.stored);
        UseMode(Framework::PlayMode::Offline);
        ASSERT_TRUE(Launcher::Start()); // ProcedureLaunch runs its start-up work on entry
        EXPECT_EQ(Localization::Instance().CurrentLanguage(), c.expected) << c.stored;
        EXPECT_EQ(Framework::SettingsStore::Instance().GetString("Setting.Language"), c.storedAfter) << c.stored;
        EXPECT_TRUE(Logged(c.log)) << c.stored;
    }
    EXPECT_TRUE(StoreSdk::IsInitialized());
    EXPECT_EQ(StoreSdk::Options().ClientId, StoreSdk::DefaultClientId);
}

TEST_F(LaunchSettingsTest, SoundSettingsComeFromTheStore) {
    // The values go in after SetUp has emptied the store and before Start, because the launch
    // reads them on entry.
    auto& store = Framework::SettingsStore::Instance();
    store.SetFloat("Setting.MusicVolume", 0.25f);
    store.SetBool("Setting.SoundMuted", true);
    UseMode(Framework::PlayMode::Offline);
    ASSERT_TRUE(Launcher::Start());
    EXPECT_FLOAT_EQ(Engine::Audio::Instance().Volume(Engine::AudioType::Music), 0.25f);
    // Muting is kept per audio type: Sound goes off, while Music stays enabled and only has its
    // volume changed.
    EXPECT_FALSE(Engine::Audio::Instance().IsEnable(Engine::AudioType::Sound));
    EXPECT_TRUE(Engine::Audio::Instance().IsEnable(Engine::AudioType::Music));
    EXPECT_TRUE(Logged("Init sound settings complete."));
}

TEST_F(LaunchSettingsTest, StatusForAnUnknownWindowIsRefused) {
    UILoadMgr::Initialize();
    UILoadMgr::Show("UILoadSomething", "text");
    EXPECT_TRUE(Logged("ui not exist: UILoadSomething"));
    // The refused call must leave the status untouched, and not only log the unknown name.
    EXPECT_NE(UILoadMgr::Status(), "text");
    UILoadMgr::Show(UIDefine::UILoadUpdate, "状态");
    EXPECT_EQ(UILoadMgr::Status(), "状态");
    UILoadMgr::Show(UIDefine::UILoadUpdate); // a refresh without data keeps the status
    EXPECT_EQ(UILoadMgr::Status(), "状态");
}

} // namespace

TEST(TextModeTest, TheSplashVersionLinesReadLikeTheStartMenus) {
    // The splash is a Chinese screen: its version lines match the start menu's wording.
    const GameMain::TextMode t;
    // The label carries the placeholder, so this checks its position as well as the wording.
    EXPECT_EQ(Framework::Log::Format(t.Label_App_id, "1.2.3"), "游戏版本: 1.2.3");
    EXPECT_EQ(Framework::Log::Format(t.Label_Res_id, "7"), "资源版本: 7");
}

// The "already running" message speaks the player's stored language, not the desktop's.
TEST(StartLanguageTest, CommandLineThenStoredSettingThenDesktop) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("quarvel-startlang-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::string settings = dir + "/settings.json";
    // A forced language wins over the stored one. A stored name that is unknown or not offered
    // gives English, while a value of the wrong type, broken JSON or no file falls back to the
    // system language.
    const struct {
        const char* stored; // settings.json's text, nullptr: no file
        const char* forced;
        Language want;
    } cases[] = {
        {R"({"Setting.Language":"ChineseTraditional"})", "", Language::ChineseTraditional},
        {R"({"Setting.Language":"ChineseTraditional"})", "English", Language::English},
        {R"({"Setting.Language":"Klingon"})", "", Language::English},
        {R"({"Setting.Language":"Japanese"})", "", Language::English},
        {R"({"Setting.Language":7})", "", Localization::SystemLanguage()},
        {"{broken", "", Localization::SystemLanguage()},
        {nullptr, "", Localization::SystemLanguage()},
        {nullptr, "ChineseSimplified", Language::ChineseSimplified},
    };
    for (const auto& c : cases) {
        // Each case starts without the file, otherwise the nullptr cases would read the text of
        // the case before. The last case writes none, so the check after the loop can show that
        // Resolve does not create it.
        std::filesystem::remove(settings);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Resolve reads it.
        if (c.stored) std::ofstream(settings) << c.stored;
        EXPECT_EQ(StartLanguage::Resolve(c.forced, dir), c.want) << (c.stored ? c.stored : "(none)") << " " << c.forced;
    }
    // Read only: the file belongs to the game that holds the folder.
    EXPECT_EQ(std::filesystem::exists(settings), false);
    std::filesystem::remove_all(dir);
}
