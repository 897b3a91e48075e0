// The science window on the real window manager and layout: the grid, selection,
// buttons and description, a purchase with its lines filling, refusals, and rows
// that do not fit the grid.
#include "ScienceFixture.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/ui/science/ScienceLineItem.h"
#include "GameLogic/ui/science/ScienceTreeItem.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/common/UITipsWindow.h"
#include "GameLogic/ui/science/ScienceWindow.h"
#include "support/CommonUISender.h"
#include "support/HeadlessUI.h"

#include <cmath>

using namespace ScienceTest;
using GameLogic::ScienceLineItem;
using GameLogic::ScienceTreeItem;
using GameLogic::ScienceWindow;

namespace {
// Node 1 has two dependants (2 and 3); 4 is bought from the start; 5 needs 4.
std::vector<SciRow> Grid() {
    // After the prerequisites come the cost and the cell as column and row, so node 1 sits at (1,
    // 0) and its dependants at (0, 1) and (2, 1). Rows without a text of their own use the
    // fixture's "{0}", which shows the first parameter alone.
    return {{1, "MoveSpeed", {0.5f}, {}, 120, 1.f, 0.f, "轨道助推：速度提高{0}度/秒。"},
            {2, "GrowSpeed", {-0.4f}, {1}, 200, 0.f, 1.f},
            {3, "ShipSpeed", {1.1f, 2.f}, {1}, 200, 2.f, 1.f, "{0} 与 {1}"},
            {4, "BreedCost", {-1.f}, {}, 50, 0.f, 6.f},
            {5, "PlanetGravity", {3.f}, {4}, 50, 1.f, 6.f}};
}
// Cells are found by object name below this path, each named after its column and row, such as
// "m_itemSkillTree(1, 0)".
const std::string kCells = "Root/Window/SkillTreeView/Viewport/m_tfContent/";
} // namespace

class ScienceWindowTest : public ScienceTestBase {
protected:
    // The UI is started once for the whole process; the guard covers a second call of this
    // function, as when the tests are repeated.
    static void SetUpTestSuite() {
        static bool once = false;
        if (once) return;
        once = true;
        ASSERT_NO_FATAL_FAILURE(TestSupport::StartUIFromSource({"content/ui"}));
    }
    void SetUp() override {
        ScienceTestBase::SetUp();
        ScienceWindow::Register();
    }
    // The windows go first and get two frames to finish closing, while the profile and the
    // temporary directory they may use are still there. The base class then removes the directory.
    void TearDown() override {
        Framework::UIModule::Instance().CloseAll();
        Frames(2);
        ScienceTestBase::TearDown();
    }
    // Nothing moves by itself in these tests: loading, animation and line filling advance with
    // these steps, each 1/60 s.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Application::Instance().Step();
    }
    // Waits up to 30 frames for the window to exist and stops as soon as it does. The result is
    // null if it never came, so callers assert on it before use. Called with the window already
    // open, it shows it again.
    ScienceWindow* Open() {
        Framework::UIModule::Instance().ShowUI("ScienceWindow");
        for (int i = 0; i < 30 && !Framework::UIModule::Instance().GetWindow("ScienceWindow"); ++i) Frames(1);
        Frames(2); // the nodes are shown a frame after the refresh
        return Framework::UIModule::Instance().GetWindow<ScienceWindow>();
    }
    // Gives null for a path that does not exist, which the helpers below turn into an answer of
    // their own.
    static Engine::GameObject* Child(ScienceWindow* w, const std::string& path) {
        Engine::Transform* t = w->transform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }
    // Looks at the whole chain of parents, so a node under a hidden m_goRoot is not shown. A path
    // that is not found counts as not shown too.
    static bool Shown(ScienceWindow* w, const std::string& path) {
        Engine::GameObject* go = Child(w, path);
        return go && go->ActiveInHierarchy();
    }
    // A missing object or component gives a text with the path in it, so a failed comparison says
    // what was not found.
    static std::string TextAt(ScienceWindow* w, const std::string& path) {
        Engine::GameObject* go = Child(w, path);
        auto* t = go ? go->GetComponent<Framework::Text>() : nullptr;
        return t ? t->PlainText() : "<no text at " + path + ">";
    }
    // The assertion leaves this helper but not the test that called it. The frames afterwards let
    // the click's results reach the layout.
    static void Press(ScienceWindow* w, const std::string& path, int frames = 2) {
        Engine::GameObject* go = Child(w, path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<Framework::Button>()->Press();
        Frames(frames);
    }
    static void Select(ScienceWindow* w, int x, int y) {
        // The name has to match the cell's exactly, including the blank after the comma.
        Press(w, kCells + "m_itemSkillTree(" + std::to_string(x) + ", " + std::to_string(y) + ")", 1);
    }
    // Which of buy, lock, unlock is shown.
    static std::string Buttons(ScienceWindow* w) {
        // Each visible button adds its word and a blank, so one button gives "buy ", none gives
        // "", and two at once would show up as a longer text.
        std::string s;
        if (Shown(w, "Root/Window/m_btnBuy")) s += "buy ";
        if (Shown(w, "Root/Window/m_btnLock")) s += "lock ";
        if (Shown(w, "Root/Window/m_btnUnLock")) s += "unlock ";
        return s;
    }
};

TEST_F(ScienceWindowTest, OpensOnTheGridWithNothingSelected) {
    // Bought before the tree is built, so node 4 is already active when the window opens.
    PlayerRef().UnlockScience(4);
    Tree(Grid());
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Buttons(w), "");
    EXPECT_EQ(TextAt(w, "Root/Window/m_tmpDescript"), "");
    // Every place of the grid has a cell object, with or without a row; an empty one merely hides
    // its m_goRoot.
    for (int y = 0; y < ScienceWindow::Rows; ++y)
        for (int x = 0; x < ScienceWindow::Columns; ++x) ASSERT_NE(w->Cell(x, y), nullptr);
    // Column 3 lies past the last one, and asking for it gives null.
    EXPECT_EQ(w->Cell(3, 0), nullptr);
    // Cells with a row show their node, the rest stay empty.
    EXPECT_TRUE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot"));
    EXPECT_FALSE(Shown(w, kCells + "m_itemSkillTree(0, 0)/m_goRoot"));
    // The fixture builds the icon's name from the effect, so MoveSpeed gives this one.
    EXPECT_EQ(
        Child(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot/m_imgIcon")->GetComponent<Framework::Image>()->SpriteName(),
        "Icon_Science_MoveSpeed");
    EXPECT_TRUE(Shown(w, kCells + "m_itemSkillTree(0, 6)/m_goRoot/m_goActiveBg"));
    EXPECT_FALSE(Shown(w, kCells + "m_itemSkillTree(0, 6)/m_goRoot/m_goUnActiveBg"));
    EXPECT_TRUE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot/m_goUnActiveBg"));
    EXPECT_FALSE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot/m_goSelectedFrame"));
    // Lines: two leave node 1, one leaves the bought node 4 and is full already.
    ASSERT_EQ(w->LinesFrom(1).size(), 2u);
    ASSERT_EQ(w->LinesFrom(4).size(), 1u);
    EXPECT_FLOAT_EQ(w->LinesFrom(1)[0]->FillAmount(), 0.f);
    EXPECT_FLOAT_EQ(w->LinesFrom(4)[0]->FillAmount(), 1.f);
}

TEST_F(ScienceWindowTest, LinesJoinTheCentresOfTheirNodes) {
    Tree(Grid());
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Cells and lines are compared as points on the canvas, which gives them one common frame
    // whatever their parents are.
    const auto centre = [](Framework::RectTransform* r) { return r->LocalToCanvasPoint({0.f, 0.f}); };
    ScienceLineItem* down = w->LinesFrom(1)[0]; // (1, 0) -> (0, 1)
    const Engine::Vector2 a = centre(w->Cell(1, 0)->rectTransform());
    const Engine::Vector2 b = centre(w->Cell(0, 1)->rectTransform());
    const Engine::Vector2 mid = centre(down->rectTransform());
    // A line is placed by its middle, halfway between the two nodes, then stretched and turned to
    // reach both.
    EXPECT_NEAR(mid.x, (a.x + b.x) / 2.f, 0.5f);
    EXPECT_NEAR(mid.y, (a.y + b.y) / 2.f, 0.5f);
    // The width is the distance between the two nodes: offsets of 3 and 4 would give 5. The height
    // is the fixed thickness.
    EXPECT_NEAR(down->rectTransform()->Size().x, std::hypot(b.x - a.x, b.y - a.y), 0.5f);
    EXPECT_FLOAT_EQ(down->rectTransform()->Size().y, ScienceLineItem::Thickness);
    // atan2 keeps the quadrant, so the direction from node 1 to node 2 counts as well as the
    // slope; with the ends swapped the angle would be 180 degrees off. The fill then runs away
    // from the bought node.
    const float degrees = std::atan2(b.y - a.y, b.x - a.x) * 180.f / 3.14159265f;
    EXPECT_NEAR(down->transform()->LocalRotation(), degrees, 0.01f);
}

TEST_F(ScienceWindowTest, SelectionDrivesButtonsDescriptionAndTips) {
    PlayerRef().UnlockScience(4);
    Tree(Grid());
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);

    Select(w, 1, 0); // can be bought
    EXPECT_EQ(Buttons(w), "buy ");
    EXPECT_EQ(TextAt(w, "Root/Window/m_btnBuy/m_tmpCost"), "120");
    // The parameter 0.5 takes the place of {0} in the row's text.
    EXPECT_EQ(TextAt(w, "Root/Window/m_tmpDescript"), "轨道助推：速度提高0.5度/秒。");
    EXPECT_TRUE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot/m_goSelectedFrame"));

    Select(w, 2, 1); // prerequisite missing; two parameters
    EXPECT_EQ(Buttons(w), "lock ");
    // The placeholders are filled by index, and 2.0 is written without decimals.
    EXPECT_EQ(TextAt(w, "Root/Window/m_tmpDescript"), "1.1 与 2");
    // There is one selection: the frame leaves the old cell when another is chosen.
    EXPECT_FALSE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot/m_goSelectedFrame"));
    EXPECT_TRUE(Shown(w, kCells + "m_itemSkillTree(2, 1)/m_goRoot/m_goSelectedFrame"));
    Press(w, "Root/Window/m_btnLock");
    // The first tip of this test, so selecting nodes raises none; it takes a press on the button.
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "请先解锁前置科技");
    EXPECT_EQ(tips[0].color, "#ffffff");
    EXPECT_EQ(tips[0].size, 68);

    Select(w, 0, 6); // bought
    EXPECT_EQ(Buttons(w), "unlock ");
    EXPECT_EQ(TextAt(w, "Root/Window/m_tmpDescript"), "1") << "a -1 reads as its size; the text says which way";
    Press(w, "Root/Window/m_btnUnLock");
    // The list is not cleared in between, so this press adds the tip at index 1.
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[1].text, "该科技已经解锁");
}

TEST_F(ScienceWindowTest, BuyingFillsEveryLineThatLeavesTheNode) {
    Tree(Grid());
    // 10 more than node 1 costs, and far less than the 200 of its dependants.
    PlayerRef().GainMoney(130);
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Select(w, 1, 0);
    Press(w, "Root/Window/m_btnBuy");
    EXPECT_EQ(PlayerRef().GetMoney(), 10);
    EXPECT_EQ(Buttons(w), "unlock ");
    EXPECT_TRUE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot/m_goActiveBg"));
    EXPECT_FALSE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot/m_goUnActiveBg"));
    const auto& lines = w->LinesFrom(1);
    ASSERT_EQ(lines.size(), 2u);
    // With the two frames of the press this makes 30, or 0.5 s at 1/60 s a frame. The wide bounds
    // below leave room for a frame more or less.
    Frames(28); // about half of the second
    for (ScienceLineItem* line : lines) {
        EXPECT_GT(line->FillAmount(), 0.3f);
        EXPECT_LT(line->FillAmount(), 0.7f);
    }
    // 70 frames since the press, past the full second, so the fill has to stop at exactly 1.
    Frames(40);
    for (ScienceLineItem* line : lines) EXPECT_FLOAT_EQ(line->FillAmount(), 1.f);
    EXPECT_FLOAT_EQ(w->LinesFrom(4)[0]->FillAmount(), 0.f); // other lines untouched

    // The dependant is buyable now, but too dear: refused, the offer opens.
    Select(w, 0, 1);
    EXPECT_EQ(Buttons(w), "buy ");
    Press(w, "Root/Window/m_btnBuy");
    EXPECT_EQ(adOffers, 1);
    // The refusal leaves the node buyable, so the button stays for another try.
    EXPECT_EQ(Buttons(w), "buy ");
    EXPECT_EQ(PlayerRef().GetMoney(), 10);
}

TEST_F(ScienceWindowTest, ShowingAgainRedrawsTheLinesOnce) {
    Tree(Grid());
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Counted after the first opening. Lines added again by the second one would raise the number
    // even if LinesFrom gave the right two.
    const size_t widgets = w->ChildWidgets().size();
    // The window is still open, so showing it refreshes the same object and does not make another.
    ASSERT_EQ(Open(), w);
    EXPECT_EQ(w->LinesFrom(1).size(), 2u);
    EXPECT_EQ(w->ChildWidgets().size(), widgets);
}

TEST_F(ScienceWindowTest, ARowOutsideTheGridStopsTheRefreshThere) {
    auto rows = Grid();
    // The refresh now meets the rows in the order 1, 9, 2, 3, 4, 5. Column 5 is outside the grid,
    // so node 1 is drawn and node 2 is not, although its own place is fine.
    rows.insert(rows.begin() + 1, SciRow{9, "MoveSpeed", {1.f}, {}, 10, 5.f, 0.f});
    Tree(rows);
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w, kCells + "m_itemSkillTree(1, 0)/m_goRoot"));  // before it
    EXPECT_FALSE(Shown(w, kCells + "m_itemSkillTree(0, 1)/m_goRoot")); // after it
}

TEST_F(ScienceWindowTest, CloseWaitsForThePressAnimation) {
    Tree(Grid());
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Press() itself runs two frames, about 0.03 s, so the animation is still playing at the next
    // check.
    Press(w, "Root/Window/m_btnClose");
    EXPECT_NE(Framework::UIModule::Instance().GetWindow("ScienceWindow"), nullptr) << "closed before the press played";
    // 14 frames in all since the press, about 0.23 s.
    Frames(12); // 0.15 s of press animation at 1/60 s a frame, and a frame more
    EXPECT_EQ(Framework::UIModule::Instance().GetWindow("ScienceWindow"), nullptr);
}

// Tips the window raised ("科技升级成功" and the like) end with it.
TEST_F(ScienceWindowTest, ClosingEndsTheWindowsTips) {
    auto& ui = Framework::UIModule::Instance();
    // The real tips window is needed here, on its own layer, because the test counts the tips on
    // display.
    ui.RegisterWindow<GameLogic::UITipsWindow>("UITipsWindow",
                                               Framework::WindowAttribute{Framework::UILayer::Tips, false, 10.f, {}});
    TestSupport::EnsureCommonUISender();
    GameLogic::UITipsHelper::Init();
    for (int i = 0; i < 30 && !ui.GetWindow("UITipsWindow"); ++i) Frames(1);
    // Hides the fixture's list of the same name: this is the window, not the recorded calls.
    auto* tips = ui.GetWindow<GameLogic::UITipsWindow>();
    ASSERT_NE(tips, nullptr);
    Tree(Grid());
    ScienceWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Called directly, since the fixture has replaced the science tree's tip hook with a recorder
    // and a purchase would not reach the real window.
    GameLogic::UITipsHelper::ShowTips("科技升级成功", "#37EF8C", 68);
    ASSERT_EQ(tips->RunningTipCount(), 1);
    Press(w, "Root/Window/m_btnClose");
    Frames(12);
    ASSERT_EQ(ui.GetWindow("ScienceWindow"), nullptr);
    EXPECT_EQ(tips->RunningTipCount(), 0) << "a tip of the closed window floats on";
}
