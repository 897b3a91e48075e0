// The popup table and the manager's forwarding to the guide window.
#include "tests/unit/GameLogic/guide/GuideFixture.h"

using namespace GuideTest;
using T = GameLogic::GuideTarget;

namespace {

class GuideManagerTest : public GuideTestBase {};

TEST_F(GuideManagerTest, EveryTargetButThePlanetLessonsHasAPopupWithText) {
    auto& m = GuideManager::Instance();
    // Walks the enum values 1 to 15 by number; a target added after 15 needs this bound raised.
    for (int v = 1; v <= 15; ++v) {
        const auto t = static_cast<T>(v);
        const GuidePopupParam* p = m.GetTargetConfig(t);
        // These two lessons point at whichever planet is involved, so their popup is built at run
        // time and passed in; the table has no entry for them.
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

TEST_F(GuideManagerTest, ShowingClosesTheOptionsPopupAndAMissingEntryShowsNothing) {
    auto& m = GuideManager::Instance();
    // Called without a custom popup for a target missing from the table: it shows nothing and logs
    // the target's number, 11.
    m.ShowGuideTipsPopup(T::IntroduceFight);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(Logged("GuideTarget=11"));

    open.push_back("BattleOptionPopup");
    GuidePopupParam custom;
    custom.TipsContent = "x";
    // The same kind of target works once the caller supplies the content, and the open options
    // popup is closed on the way.
    m.ShowGuideTipsPopup(T::UnderAttack, &custom);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].param.TipsContent, "x");
    EXPECT_EQ(Count("close", "BattleOptionPopup"), 1);
}

TEST_F(GuideManagerTest, AClosedGuideWindowIsReopenedAndHandedThePopup) {
    // The fixture lists the window as open, so it is removed here to force the reopening path.
    std::erase(open, "GuideWindow");
    GuideManager::Instance().ShowGuideTipsPopup(T::Introduce2);
    EXPECT_EQ(Count("show", "GuideWindow"), 1);
    GuideTarget t = T::None;
    GuidePopupParam p;
    // A window that is just opening has missed the event, so it collects the popup itself. Taking
    // it also clears it, which is why the second call returns false.
    ASSERT_TRUE(GuideManager::Instance().TakePendingPopup(t, p));
    EXPECT_EQ(t, T::Introduce2);
    EXPECT_FALSE(GuideManager::Instance().TakePendingPopup(t, p));
}

} // namespace
