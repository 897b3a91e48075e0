// The guide window on the real window manager, layout and content package: the
// popup's animation, its typed text, the confirm button and the two hints.
// Screenshots go to ./guide_shots for a look.
#include "Engine/app/Application.h"
#include "Framework/Framework.h"
#include "Framework/automation/ScriptRunner.h"
#include "Framework/event/EventBus.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/UIModule.h"
#include "GameBase/CodeModule.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/progression/guide/GuideManager.h"
#include "GameLogic/progression/guide/GuideTypes.h"
#include "GameLogic/ui/UITypes.h"
#include "GameLogic/ui/guide/GuideMaskImage.h"
#include "support/CommonUISender.h"
#include "GameLogic/ui/guide/GuideWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace GameLogic;
using Framework::ScriptRunner;
using Framework::UIModule;
using T = GameLogic::GuideTarget;

namespace {

// Runs the real guide window in a headless application and checks what the player would see.
// Popups and hints go in as bus events, short automation scripts let time pass or click, and the
// answer comes back as CloseGuideTips events collected in closed. The application, content and
// types are set up once per process, while the window is shown and closed around each test. These
// paths are looked up from the window's root transform and must match the layout. The mask test at
// the end is pure arithmetic and needs no window.
const char* const kPopup = "Root/m_goDescriptPopup";
const char* const kSpot = "Root/m_goDescriptPopup/Mask/m_rectMaskImage";
const char* const kBubble = "Root/m_goDescriptPopup/Mask/m_rectPopup";
const char* const kText = "Root/m_goDescriptPopup/Mask/m_rectPopup/m_tmpSpeakContent";
const char* const kSure = "Root/m_goDescriptPopup/Mask/m_rectPopup/m_btnSure";

class GuideWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool once = false;
        // The application and the type registrations last as long as the process, so a second
        // call, as when gtest repeats the suite, must not set them up again.
        if (once) return;
        once = true;
        Engine::AppOptions o;
        o.headless = true; // 1080 x 1920
        ASSERT_TRUE(Engine::Application::Instance().Init(o));
        Framework::InstallOptions fo;
        fo.loadSettings = false;
        Framework::Install(fo);
        const char* content = std::getenv("QUARVEL_CONTENT");
        std::string error;
        auto& res = Framework::ResourceManager::Instance();
        // The package path comes from the environment. If the variable is unset, the condition
        // stops at the null pointer and the suite fails here.
        ASSERT_TRUE(content && res.InitPackage(content, &error)) << "content package: " << error;
        res.InstallAsAssetSource();
        res.InstallFrameHook();
        ASSERT_TRUE(UIModule::Instance().Initialize());
        RegisterCommonUITypes();
        WireCommonUI();
        // Static so that the module outlives this function, as the types registered in it are used
        // by every window test.
        static GameBase::CodeModule module("GameLogic.GuideWindowTest");
        RegisterGuideTypes(module);
        WireGuide();
        std::filesystem::create_directories(Shots());
    }
    void SetUp() override {
        TestSupport::EnsureCommonUISender();
        UIModule::Instance().ShowUI("GuideWindow");
        // Let the window finish opening before asking for its pointer.
        ASSERT_EQ(Play("wait-window GuideWindow 2\n"), 0);
        window = UIModule::Instance().GetWindow<GuideWindow>();
        ASSERT_NE(window, nullptr);
        m_Close = Framework::EventBus::Instance().AddEventListener<GuideTarget>(
            ICommonUI_Event::CloseGuideTips, [this](GuideTarget t) { closed.push_back(t); });
    }
    void TearDown() override {
        // The listener captures this fixture, which gtest destroys after the test. Left on the
        // bus, it would be called on a dead object by the next close event.
        Framework::EventBus::Instance().RemoveEventListener(m_Close);
        UIModule::Instance().CloseUI("GuideWindow");
    }
    static std::string Shots() { return (std::filesystem::current_path() / "guide_shots").string(); }
    // Runs a script to its end and returns the runner's result, 0 on success. Each call uses a new
    // runner, but the application and its windows carry on, so waits in successive calls add up.
    int Play(const std::string& text) {
        ScriptRunner runner;
        // The application has to survive the script, because later calls and tests still use it.
        runner.SetQuitWhenDone(false);
        runner.SetOutputDir(Shots());
        std::string error;
        EXPECT_TRUE(runner.LoadText(text, "guide.qs", error)) << error;
        return runner.Run();
    }
    static void Show(GuideTarget t, const GuidePopupParam& p) {
        Framework::EventBus::Instance().Send(ICommonUI_Event::ShowGuideTips, t, p);
    }
    Engine::Transform* At(const char* path) const { return window->transform()->Find(path); }
    // Looks at the whole hierarchy, so a button inside a hidden popup counts as inactive even if
    // its own flag is on. A path that does not exist also gives false; Scale and DimAlpha need
    // theirs to exist.
    bool Active(const char* path) const { return At(path) && At(path)->GetGameObject()->ActiveInHierarchy(); }
    float Scale(const char* path) const { return At(path)->LocalScale().x; }
    float DimAlpha() const {
        return At("Root/m_goDescriptPopup/Mask/m_imgMaskBg")->GetGameObject()->GetComponent<Framework::Image>()->color.a;
    }

    GuideWindow* window = nullptr;
    std::vector<GuideTarget> closed;
    int m_Close = 0;
};

TEST_F(GuideWindowTest, SpotlightClosesInTextTypesThenConfirmReportsTheTargetOnce) {
    GuidePopupParam p = *GuideManager::Instance().GetTargetConfig(T::Breed); // scale 4
    Show(T::Breed, p);
    EXPECT_EQ(window->CurGuideTarget(), T::Breed);
    EXPECT_TRUE(Active(kPopup));
    EXPECT_FALSE(Active(kBubble));
    EXPECT_FLOAT_EQ(Scale(kSpot), 20.f) << "starts wide open";
    EXPECT_FLOAT_EQ(DimAlpha(), 0.8f);
    ASSERT_EQ(Play("wait 0.15\n"), 0);
    // Caught midway between 20 and 4. The bounds are loose because the exact value depends on
    // where the frames fall.
    EXPECT_GT(Scale(kSpot), 4.5f);
    EXPECT_LT(Scale(kSpot), 19.f);
    // 0.35 s in total: the spotlight has reached its scale, and only now does the bubble appear.
    ASSERT_EQ(Play("wait 0.2\n"), 0);
    EXPECT_NEAR(Scale(kSpot), 4.f, 1e-3f);
    EXPECT_TRUE(Active(kBubble));
    EXPECT_FALSE(Active(kSure)) << "no confirm while typing";
    // The first picture is taken during typing; the further 2 s let the text finish, which brings
    // up the confirm button.
    ASSERT_EQ(Play("wait 0.3\nscreenshot spotlight_typing.png\nwait 2\n"
                   "expect-visible GuideWindow " +
                   std::string(kSure) +
                   " true\n"
                   "screenshot spotlight_typed.png\n"),
              0);
    ASSERT_EQ(Play("click GuideWindow " + std::string(kSure) + "\n"), 0);
    EXPECT_TRUE(closed.empty()) << "the report waits a frame";
    ASSERT_EQ(Play("wait-frames 2\n"), 0);
    EXPECT_EQ(closed, std::vector<T>{T::Breed});
    EXPECT_EQ(window->CurGuideTarget(), T::None);
    EXPECT_FALSE(Active(kPopup));
    // Extra time in which a second report of the same click would show up.
    ASSERT_EQ(Play("wait 0.5\n"), 0);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(GuideWindowTest, WithoutSpotlightNothingDimsAndTheBubbleGrowsFromNothing) {
    Show(T::Introduce1, *GuideManager::Instance().GetTargetConfig(T::Introduce1));
    // This entry has a mask scale of 0, which means no spotlight, so the background stays clear
    // instead of taking the 0.8 seen with Breed.
    EXPECT_FLOAT_EQ(DimAlpha(), 0.f);
    ASSERT_EQ(Play("wait-frames 2\n"), 0);
    // With no spotlight to wait for, the bubble is there within two frames and does the growing
    // itself, reaching full size by about 0.35 s.
    EXPECT_TRUE(Active(kBubble));
    EXPECT_LT(Scale(kBubble), 0.3f);
    ASSERT_EQ(Play("wait 0.35\n"), 0);
    EXPECT_NEAR(Scale(kBubble), 1.f, 1e-3f);
    ASSERT_EQ(Play("wait 3\n"), 0);
    EXPECT_TRUE(Active(kSure));
}

TEST_F(GuideWindowTest, TheCameraMovesBeforeTheSpotlightCloses) {
    Show(T::OccupyPlanet, *GuideManager::Instance().GetTargetConfig(T::OccupyPlanet));
    ASSERT_EQ(Play("wait 0.9\n"), 0);
    // Still wide open at 0.9 s, whereas the Breed spotlight had closed by 0.35 s. This popup moves
    // the camera first, and the further 0.5 s is enough to close to 2.
    EXPECT_FLOAT_EQ(Scale(kSpot), 20.f);
    ASSERT_EQ(Play("wait 0.5\n"), 0);
    EXPECT_NEAR(Scale(kSpot), 2.f, 1e-3f);
}

TEST_F(GuideWindowTest, APopupWithoutTextIsIgnoredAndALaterPopupReplacesTheFirst) {
    GuidePopupParam empty;
    // Default parameters have an empty text, and such a request is dropped before the window
    // changes anything.
    Show(T::Introduce2, empty);
    EXPECT_EQ(window->CurGuideTarget(), T::None);
    EXPECT_FALSE(Active(kPopup));

    Show(T::Introduce1, *GuideManager::Instance().GetTargetConfig(T::Introduce1));
    Show(T::Introduce2, empty);
    EXPECT_EQ(window->CurGuideTarget(), T::Introduce1) << "unchanged by a popup without text";
    // Stops partway through the first popup, so the replacement has to take over from an
    // unfinished animation.
    ASSERT_EQ(Play("wait 0.2\n"), 0);
    GuidePopupParam other;
    other.MaskScale = 0.f;
    other.TipsContent = "第二条";
    Show(T::WinCondition, other);
    // The whole text must match, so nothing typed for the first popup may remain or be added
    // later.
    ASSERT_EQ(Play("wait 1\nexpect-text GuideWindow " + std::string(kText) + " \"第二条\"\n"), 0);
    ASSERT_EQ(Play("click GuideWindow " + std::string(kSure) + "\nwait-frames 2\n"), 0);
    EXPECT_EQ(closed, std::vector<T>{T::WinCondition}) << "the replaced popup is never reported";
}

TEST_F(GuideWindowTest, TheTwoHintsShareOneDimmingLayer) {
    const char* mask = "Root/m_goGuideMask";
    auto& bus = Framework::EventBus::Instance();
    bus.Send(ICommonUI_Event::GuideLaunchEffect, true);
    bus.Send(ICommonUI_Event::GuideCameraEffect, true);
    EXPECT_TRUE(Active(mask));
    EXPECT_TRUE(Active("Root/m_goVfxGuideLaunch"));
    EXPECT_TRUE(Active("Root/m_goVfxGuideCamera"));
    ASSERT_EQ(Play("wait 0.5\nscreenshot hints.png\n"), 0);
    bus.Send(ICommonUI_Event::GuideLaunchEffect, false);
    // The layer does not count its users: switching the launch hint off hides it although the
    // camera hint is still showing.
    EXPECT_FALSE(Active(mask));
    EXPECT_FALSE(Active("Root/m_goVfxGuideLaunch"));
    EXPECT_TRUE(Active("Root/m_goVfxGuideCamera"));
    bus.Send(ICommonUI_Event::GuideCameraEffect, false);
}

} // namespace

TEST(GuideMask, TheSpotlightIsARoundHoleWithASmoothRim) {
    using GameLogic::GuideMaskImage;
    // A wide spotlight rectangle (the marks lesson's 200 x 150) still makes a circle.
    const GuideMaskImage::Spot s = GuideMaskImage::SpotFor(Engine::Rect{100.f, 200.f, 200.f, 150.f}, 0.12f);
    // Centre of the rectangle: 100 + 200 / 2 = 200 across and 200 + 150 / 2 = 275 down.
    EXPECT_FLOAT_EQ(s.cx, 200.f);
    EXPECT_FLOAT_EQ(s.cy, 275.f);
    // The distances cover the clear hole (50, 99), the rim (104, 110) and the full dimming outside
    // (140).
    for (float d : {50.f, 99.f, 104.f, 110.f, 140.f})
        EXPECT_FLOAT_EQ(GuideMaskImage::DimmingAt(s, s.cx + d, s.cy), GuideMaskImage::DimmingAt(s, s.cx, s.cy + d))
            << "as dark " << d << " px across as down";
    // The radius is half the longer side, 100. Half the height would be 75, and a point 99 below
    // the centre would already be dark.
    EXPECT_EQ(GuideMaskImage::DimmingAt(s, s.cx, s.cy + 99.f), 0.f) << "the planet is not clipped to an oval";
    // The rim is 0.12 of the radius, so it ends at 100 + 12 = 112 and 113 is fully dimmed.
    EXPECT_EQ(GuideMaskImage::DimmingAt(s, s.cx, s.cy + 113.f), 1.f);
    // The rim rises gradually: no step bigger than a small share of the dimming.
    float last = 0.f;
    for (float d = 100.f; d <= 112.f; d += 0.5f) {
        // The factors 0.6 and 0.8 give a slanted direction of length 1 (0.36 + 0.64), so the point
        // lies exactly d from the centre.
        const float a = GuideMaskImage::DimmingAt(s, s.cx + d * 0.6f, s.cy + d * 0.8f);
        EXPECT_GE(a, last);
        // Half-pixel steps cross the 12 px rim in 24 parts. An even rise would add about 0.04 each
        // time, so 0.15 leaves room for a curve but not for a hard edge.
        EXPECT_LT(a - last, 0.15f) << "at " << d;
        last = a;
    }
}
