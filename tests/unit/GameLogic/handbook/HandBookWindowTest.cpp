// The handbook window on the real window manager and layouts: tabs per present
// page, the operate cells (grey icon, price, affordability, buying in place), the
// show cells (placeholders and "???"), descriptions and red dots.
#include "HandBookFixture.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/SwitchPageMgr.h"
#include "Framework/ui/Text.h"
#include "GameLogic/ui/handbook/HandBookWindow.h"
#include "GameLogic/ui/handbook/OperateChildPage.h"
#include "GameLogic/ui/handbook/OperateGridView.h"
#include "GameLogic/ui/handbook/ShowChildPage.h"
#include "GameLogic/ui/handbook/ShowGridView.h"

using namespace HandBookTest;
using GameLogic::HandBookManager;
using GameLogic::HandBookWindow;
using GameLogic::OperateTerm;
using GameLogic::RedNoteMgr;
using GameLogic::RedNoteNotify;
using GameLogic::ShowTerm;

namespace {

// Skin prices 0, 100 and 101 sit on both sides of a balance of 100. Cells are addressed by
// position in their page, so planet 31 is index 0 and planet 32 is index 1. There is no ship row,
// so page 2 is missing.
const std::vector<Row> kRows = {
    {1, HandBookType::SKIN, 0, 0, "Icon_Skin_100", "free skin"},
    {2, HandBookType::SKIN, 100, 0, "Icon_Skin_101", "skin for 100"},
    {3, HandBookType::SKIN, 101, 0, "Icon_Skin_102", "skin for 101"},
    {21, HandBookType::RACE, -1, 1001, "Portrait_Human", "humans"},
    {31, HandBookType::PLANET, -1, 1003, "Planet_Rock_01", "rock"},
    {32, HandBookType::PLANET, -1, 1001, "Planet_Ocean_01", "ocean"},
};

// Accepts a null widget or an unknown path and returns null, which the helpers below pass on.
// ActiveAt therefore gives false for a missing node as well as for an inactive one.
Engine::GameObject* ChildOf(Framework::UIBase* w, const std::string& path) {
    Engine::Transform* t = w && w->transform() ? w->transform()->Find(path) : nullptr;
    return t ? t->GetGameObject() : nullptr;
}
bool ActiveAt(Framework::UIBase* w, const std::string& path) {
    Engine::GameObject* go = ChildOf(w, path);
    return go && go->ActiveSelf();
}
Framework::Image* ImageAt(Framework::UIBase* w, const std::string& path) {
    Engine::GameObject* go = ChildOf(w, path);
    return go ? go->GetComponent<Framework::Image>() : nullptr;
}
// A red dot with an image fades instead of hiding.
bool DotOn(Framework::UIBase* w, const std::string& path) {
    // The node can be active while its image is faded out, so both are checked. Alpha above one
    // half counts as on.
    Framework::Image* image = ImageAt(w, path);
    return ActiveAt(w, path) && image && image->GetColor().a > 0.5f;
}
// With no path it presses the button on the widget's own root, as for cells and tabs. A failed
// assertion here ends the helper, not the test that called it.
void Press(Framework::UIBase* w, const std::string& path = {}) {
    Engine::GameObject* go = path.empty() ? w->gameObject() : ChildOf(w, path);
    ASSERT_NE(go, nullptr) << path;
    auto* b = go->GetComponent<Framework::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Press();
}

} // namespace

class HandBookWindowTest : public HandBookTestBase {
protected:
    // Loading a window takes several frames, so this steps until it appears, at most 30 times, and
    // then gives the first page time to load. Callers must still check for null, since the
    // expectation does not stop the test.
    HandBookWindow* Open(const std::vector<Row>& rows = kRows) {
        // Init runs again here, so entries opened before this call stay open through their stored
        // flags and not through the old objects.
        Book(rows);
        auto& ui = Framework::UIModule::Instance();
        ui.ShowUI("HandBookWindow");
        for (int i = 0; i < 30 && !ui.GetWindow("HandBookWindow"); ++i) Frames(1);
        auto* w = ui.GetWindow<HandBookWindow>();
        EXPECT_NE(w, nullptr);
        Frames(3); // the first page's view loads
        return w;
    }
    // Finds the child page by the number of its type. The pointer starts as null, and callers
    // treat null as a page that is not there.
    template <class Page>
    Page* PageOf(HandBookWindow* w, HandBookType type) {
        Page* page = nullptr;
        w->PageMgr()->TryGetChildPage(static_cast<int>(type), page);
        return page;
    }
    // The index is the cell's position in the page, not the config id. Gives null while the page
    // or its grid has not loaded.
    OperateTerm* Operate(HandBookWindow* w, HandBookType type, int index) {
        auto* page = PageOf<GameLogic::OperateChildPage>(w, type);
        if (!page || !page->GridView()) return nullptr;
        for (OperateTerm* t : page->GridView()->GetItemList())
            if (t->Index == index) return t;
        return nullptr;
    }
    // The counterpart of Operate for pages whose entries are shown but not sold.
    ShowTerm* Show(HandBookWindow* w, HandBookType type, int index) {
        auto* page = PageOf<GameLogic::ShowChildPage>(w, type);
        if (!page || !page->GridView()) return nullptr;
        for (ShowTerm* t : page->GridView()->GetItemList())
            if (t->Index == index) return t;
        return nullptr;
    }
    // Goes through the tab button as a player would, then allows frames for the new page to load.
    void SwitchTo(HandBookWindow* w, HandBookType type) {
        Press(w->PageMgr()->GetTabItem(static_cast<int>(type)));
        Frames(3);
    }
    std::string Descript(HandBookWindow* w) {
        auto* go = ChildOf(w, "Root/Window/Scroll View/Viewport/m_tmpDescript");
        return go ? go->GetComponent<Framework::Text>()->GetText() : "<none>";
    }
};

// Tab numbers are the values of HandBookType: skins 1, ships 2, races 3, planets 4. The rows
// contain no ship, so number 2 gets no tab.
TEST_F(HandBookWindowTest, TabsForThePagesPresentStartingOnSkins) {
    HandBookWindow* w = Open();
    ASSERT_NE(w, nullptr);
    auto* mgr = w->PageMgr();
    EXPECT_EQ(mgr->ChildIDList, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(mgr->GetTabItem(2), nullptr);
    EXPECT_EQ(mgr->CurrentChildID, 1);
    // The page class depends on the type: skins can be bought and use the operate page, planets
    // are just shown.
    EXPECT_EQ(mgr->GetChildPageName(1), "OperateChildPage");
    EXPECT_EQ(mgr->GetChildPageName(4), "ShowChildPage");
    auto* tabText = ChildOf(mgr->GetTabItem(3), "NoSelectNode/NoSelectText");
    ASSERT_NE(tabText, nullptr);
    EXPECT_EQ(tabText->GetComponent<Framework::Text>()->GetText(), "种族");
    EXPECT_FALSE(ActiveAt(w, "Root/Window/m_tfTabList/m_itemTab")); // the template
    // The name lookup also covers types that have no tab in this window.
    EXPECT_EQ(HandBookWindow::TabName(2), "飞船");
    EXPECT_EQ(HandBookWindow::TabName(5), "敌舰");
}

// With 100 in hand the three cells are free, exactly affordable and one short.
TEST_F(HandBookWindowTest, SkinCellsShowPriceAffordabilityAndLockState) {
    PlayerRef().GainMoney(100);
    HandBookWindow* w = Open();
    ASSERT_NE(w, nullptr);
    OperateTerm* free = Operate(w, HandBookType::SKIN, 0);
    OperateTerm* exact = Operate(w, HandBookType::SKIN, 1);
    OperateTerm* over = Operate(w, HandBookType::SKIN, 2);
    ASSERT_TRUE(free && exact && over);

    EXPECT_TRUE(ActiveAt(free, "m_btnEquipped"));
    EXPECT_FALSE(ActiveAt(free, "m_btnBuy"));
    // Full colour marks an open entry; the locked one below has its channel at one half.
    EXPECT_EQ(ImageAt(free, "IconBg/m_imgIcon")->GetColor().r, 1.f);
    for (OperateTerm* t : {free, exact, over}) EXPECT_FALSE(ActiveAt(t, "m_btnLock"));

    // A locked skin shows its real icon in grey with its price.
    Framework::Image* icon = ImageAt(exact, "IconBg/m_imgIcon");
    EXPECT_EQ(icon->SpriteName(), "Icon_Skin_101");
    EXPECT_FLOAT_EQ(icon->GetColor().r, 0.5f);
    EXPECT_FALSE(ActiveAt(exact, "m_btnEquipped"));
    EXPECT_TRUE(ActiveAt(exact, "m_btnBuy"));
    EXPECT_EQ(ChildOf(exact, "m_btnBuy/m_tmpCost")->GetComponent<Framework::Text>()->GetText(), "100");
    // The button's sprite carries affordability: 100 of 100 gives the "_4" sprite, while 100 of
    // 101 gives "_3".
    EXPECT_EQ(ImageAt(exact, "m_btnBuy")->SpriteName(), "Ui_Button_Handbook_4");
    EXPECT_EQ(ImageAt(over, "m_btnBuy")->SpriteName(), "Ui_Button_Handbook_3");

    // Any money change re-checks the price.
    PlayerRef().GainMoney(1);
    // The balance is now 101. No frame is stepped in between, so the cell must react to the money
    // event itself.
    EXPECT_EQ(ImageAt(over, "m_btnBuy")->SpriteName(), "Ui_Button_Handbook_4");

    // Selecting a locked skin describes it in full.
    Press(over);
    EXPECT_EQ(Descript(w), "skin for 101");
    EXPECT_TRUE(ActiveAt(over, "m_goSelectedFrame"));
    Press(exact);
    // Selection is exclusive within the page: choosing one cell takes the frame off the one
    // before.
    EXPECT_FALSE(ActiveAt(over, "m_goSelectedFrame"));
    EXPECT_EQ(Descript(w), "skin for 100");
}

// 150 covers either skin but not both. After 100 is spent, the 50 left must turn the other cell's
// button to the unaffordable sprite.
TEST_F(HandBookWindowTest, BuyingTurnsTheCellOpenInPlace) {
    PlayerRef().GainMoney(150);
    HandBookWindow* w = Open();
    ASSERT_NE(w, nullptr);
    OperateTerm* cell = Operate(w, HandBookType::SKIN, 1);
    OperateTerm* other = Operate(w, HandBookType::SKIN, 2);
    ASSERT_TRUE(cell && other);
    EXPECT_EQ(ImageAt(other, "m_btnBuy")->SpriteName(), "Ui_Button_Handbook_4");

    Press(cell, "m_btnBuy");
    EXPECT_TRUE(ActiveAt(cell, "m_btnBuy")); // the purchase waits a frame
    Frames(2);
    EXPECT_EQ(PlayerRef().GetMoney(), 50);
    EXPECT_FALSE(ActiveAt(cell, "m_btnBuy"));
    EXPECT_TRUE(ActiveAt(cell, "m_btnEquipped"));
    EXPECT_EQ(ImageAt(cell, "IconBg/m_imgIcon")->GetColor().r, 1.f);
    // The cell's bound data must change along with its looks, as the cell hands that data on when
    // it is used again.
    EXPECT_FALSE(cell->BindData().IsLock);
    EXPECT_EQ(ImageAt(other, "m_btnBuy")->SpriteName(), "Ui_Button_Handbook_3");

    // Too poor for the other: it stays locked.
    Press(other, "m_btnBuy");
    Frames(2);
    EXPECT_TRUE(ActiveAt(other, "m_btnBuy"));
    // The refused press leads to the ad offer, and the balance checked below stays at 50.
    EXPECT_EQ(adOffers, 1);
    EXPECT_EQ(PlayerRef().GetMoney(), 50);
}

// Show pages hide what a locked entry is, unlike the skin page, which shows the real icon and
// text.
TEST_F(HandBookWindowTest, LockedShowEntriesHideBehindPlaceholders) {
    PlayerRef().SetPlayerCurLevel(1001);
    // Level 1001 matches planet 32, while planet 31 asks for 1003. The flag stored here carries
    // the result through the Init inside Open.
    Book(kRows).CheckLevelUnlock(HandBookType::PLANET); // opens the ocean, not the rock
    HandBookWindow* w = Open(kRows);
    ASSERT_NE(w, nullptr);
    SwitchTo(w, HandBookType::PLANET);
    ShowTerm* rock = Show(w, HandBookType::PLANET, 0);
    ShowTerm* ocean = Show(w, HandBookType::PLANET, 1);
    ASSERT_TRUE(rock && ocean);
    // The placeholder depends on the page: planets use their own lock icon, races a question mark.
    EXPECT_EQ(ImageAt(rock, "IconBg/m_imgIcon")->SpriteName(), "Icon_LockPlanet");
    EXPECT_EQ(ImageAt(ocean, "IconBg/m_imgIcon")->SpriteName(), "Planet_Ocean_01");
    Press(rock);
    EXPECT_EQ(Descript(w), "???");
    EXPECT_TRUE(ActiveAt(rock, "m_goSelectBG"));
    Press(ocean);
    EXPECT_EQ(Descript(w), "ocean");

    SwitchTo(w, HandBookType::RACE);
    ShowTerm* race = Show(w, HandBookType::RACE, 0);
    // Entry 21 asks for level 1001, but no check was run for the race page, so it is still locked
    // although the level matches.
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(ImageAt(race, "IconBg/m_imgIcon")->SpriteName(), "Icon_QuestionMark");
    Press(race);
    EXPECT_EQ(Descript(w), "???");
    EXPECT_FALSE(PageOf<GameLogic::OperateChildPage>(w, HandBookType::SKIN)->Visible()); // one page at a time
}

// A tab's dot stands for the unseen entries of its page. It goes out when the last of them is
// selected, and other tabs keep theirs.
TEST_F(HandBookWindowTest, SeeingTheLastNewEntryClearsTheTabDot) {
    auto& book = Book(kRows);
    PlayerRef().SetPlayerCurLevel(1001);
    book.CheckLevelUnlock(HandBookType::PLANET); // ocean (index 1)
    book.CheckLevelUnlock(HandBookType::RACE);   // humans (index 0)
    // The notices are settled before the window opens, so tabs and cells must pick up dots that
    // are already on.
    RedNoteMgr::Instance().OnUpdate();
    HandBookWindow* w = Open(kRows);
    ASSERT_NE(w, nullptr);
    auto* mgr = w->PageMgr();
    EXPECT_TRUE(DotOn(mgr->GetTabItem(4), "m_goRedNote"));
    EXPECT_TRUE(DotOn(mgr->GetTabItem(3), "m_goRedNote"));
    EXPECT_FALSE(DotOn(mgr->GetTabItem(1), "m_goRedNote"));

    SwitchTo(w, HandBookType::PLANET);
    ShowTerm* rock = Show(w, HandBookType::PLANET, 0);
    ShowTerm* ocean = Show(w, HandBookType::PLANET, 1);
    ASSERT_TRUE(rock && ocean);
    EXPECT_FALSE(DotOn(rock, "m_redPoint"));
    EXPECT_TRUE(DotOn(ocean, "m_redPoint"));
    // The rock has no dot of its own, so selecting it must leave the tab's dot alone.
    Press(rock);
    EXPECT_TRUE(DotOn(mgr->GetTabItem(4), "m_goRedNote"));
    // The ocean is the page's single unseen entry, so this one press clears both the cell's dot
    // and the tab's.
    Press(ocean);
    EXPECT_FALSE(DotOn(ocean, "m_redPoint"));
    EXPECT_FALSE(DotOn(mgr->GetTabItem(4), "m_goRedNote"));
    EXPECT_TRUE(DotOn(mgr->GetTabItem(3), "m_goRedNote")); // the race page still has one
    // Seen for good: the stored notice is off.
    EXPECT_FALSE(RedNoteMgr::Instance().GetNotifyValue(RedNoteNotify::BookHand, 4u, 1u));
}

// Checks both sides of the delay: the window is still there after 3 frames and gone after 13, when
// the 9 frames of animation are over.
TEST_F(HandBookWindowTest, CloseButtonWaitsForItsPressAnimation) {
    HandBookWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Press(w, "Root/Window/m_btnClose");
    Frames(3); // 0.15 s of press animation is 9 frames
    EXPECT_NE(Framework::UIModule::Instance().GetWindow("HandBookWindow"), nullptr);
    Frames(10);
    EXPECT_EQ(Framework::UIModule::Instance().GetWindow("HandBookWindow"), nullptr);
}
