// The popup table and the manager's forwarding to the guide window.
#include "tests/unit/GameLogic/guide/GuideFixture.h"

using namespace GuideTest;
using T = GameLogic::GuideTarget;

namespace {

// Checks which popup the guide manager hands to the guide window, and when. Requests go in through
// ShowGuideTipsPopup, and what comes out is read from the fixture's popups, which records the
// ShowGuideTips events on the bus. A request that cannot be shown at once waits, and OnUpdate must
// be called to let it out.
class GuideManagerTest : public GuideTestBase {};

TEST_F(GuideManagerTest, EveryTargetButThePlanetLessonsHasAPopupWithText) {
    auto& m = GuideManager::Instance();
    for (int v = 1; v <= 15; ++v) {
        const auto t = static_cast<T>(v);
        const GuidePopupParam* p = m.GetTargetConfig(t);
        // These two have no table entry because their spotlight depends on the planet concerned,
        // so the caller passes its own parameters.
        if (t == T::IntroduceFight || t == T::UnderAttack) {
            EXPECT_EQ(p, nullptr) << v;
            continue;
        }
        ASSERT_NE(p, nullptr) << v;
        EXPECT_FALSE(p->TipsContent.empty()) << v;
    }
    const GuidePopupParam& other = *m.GetTargetConfig(T::IntroduceOther);
    EXPECT_FALSE(other.IsLockObject);
    EXPECT_TRUE(other.IsEnableSafeArea);
    EXPECT_FLOAT_EQ(other.MaskAnchorMin.y, 1.f);
    EXPECT_FLOAT_EQ(other.MaskScale, 1.f);
    EXPECT_FLOAT_EQ(m.GetTargetConfig(T::IntroduceMark)->MaskSize.x, 200.f);
    EXPECT_FLOAT_EQ(m.GetTargetConfig(T::Introduce1)->MaskScale, 0.f);
    EXPECT_EQ(m.GetTargetConfig(T::WinCondition)->TipsContent,
              "注意！！\n只有这片星空中全部星球被我们占领时，我们才会获得胜利！");
}

TEST_F(GuideManagerTest, ALessonWaitsForTheOptionsPopupAndAMissingEntryShowsNothing) {
    auto& m = GuideManager::Instance();
    m.ShowGuideTipsPopup(T::IntroduceFight);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(Logged("GuideTarget=11"));

    open.push_back("BattleOptionPopup");
    GuidePopupParam custom;
    custom.TipsContent = "x";
    m.ShowGuideTipsPopup(T::UnderAttack, &custom);
    m.ShowGuideTipsPopup(T::WinCondition);
    m.OnUpdate();
    EXPECT_TRUE(popups.empty()) << "the menu is not replaced";
    EXPECT_EQ(Count("close", "BattleOptionPopup"), 0);
    // With the menu gone, each OnUpdate releases one waiting lesson, so the two queued ones need
    // two calls.
    std::erase(open, "BattleOptionPopup");
    m.OnUpdate();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].param.TipsContent, "x");
    m.OnUpdate();
    ASSERT_EQ(Targets(), (std::vector<T>{T::UnderAttack, T::WinCondition})) << "in the order asked";
}

TEST_F(GuideManagerTest, ALessonWaitsForAHeldPressAndEachShowsOncePerLevel) {
    auto& m = GuideManager::Instance();
    bool busy = true;
    GuideManager::IsPlayerBusyHook = [&busy] { return busy; };
    m.ShowGuideTipsPopup(T::WinCondition);
    for (int i = 0; i < 10; ++i) m.OnUpdate();
    EXPECT_TRUE(popups.empty()) << "a drag in progress keeps its pointer";
    busy = false;
    m.OnUpdate();
    EXPECT_EQ(Targets(), std::vector<T>{T::WinCondition});

    m.ShowGuideTipsPopup(T::WinCondition);
    m.ShowGuideTipsPopup(T::LevelComplete);
    // LevelComplete is exempt from the once-per-level rule that has just refused the second
    // WinCondition.
    m.ShowGuideTipsPopup(T::LevelComplete); // its closing ends the level: it may come again
    EXPECT_EQ(Targets(), (std::vector<T>{T::WinCondition, T::LevelComplete, T::LevelComplete}));
    EXPECT_TRUE(Logged("引导弹窗 14 本关已显示过"));
    // The hook holds a reference to the local busy, so it must be cleared before this test
    // returns.
    GuideManager::IsPlayerBusyHook = nullptr;
}

TEST_F(GuideManagerTest, AClosedGuideWindowIsReopenedAndHandedThePopup) {
    std::erase(open, "GuideWindow");
    GuideManager::Instance().ShowGuideTipsPopup(T::Introduce2);
    EXPECT_EQ(Count("show", "GuideWindow"), 1);
    GuideTarget t = T::None;
    GuidePopupParam p;
    // While the window is closed the manager keeps the popup for it to collect. Taking it empties
    // the slot, so the second call returns false.
    ASSERT_TRUE(GuideManager::Instance().TakePendingPopup(t, p));
    EXPECT_EQ(t, T::Introduce2);
    EXPECT_FALSE(GuideManager::Instance().TakePendingPopup(t, p));
}

} // namespace
