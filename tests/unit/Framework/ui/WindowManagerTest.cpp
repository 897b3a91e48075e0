// Window manager: asynchronous layout loading, child bindings, refresh on re-show,
// hidden-window expiry, per-window subscriptions, layers and covering.
#include "unit/Framework/ui/UITestSupport.h"

#include "Engine/app/BuiltinAssets.h"

#include "Framework/ui/Button.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIQuery.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/UIWindow.h"

using namespace Framework;
using UITest::Fixture;

namespace {

// Three details carry the tests. Top sits at y 800 and m_btnPause at x -300 inside it, which fixes
// the centre the query test expects. The title holds colour tags, so reading it back shows whether
// they are stripped. m_itemCell is inactive, so it serves as a template that is not drawn itself.
const char* kPanelLayout = R"({
  "name": "PanelWindow",
  "components": [{"type": "RectTransform", "stretch": true}],
  "children": [
    {"name": "Root", "components": [{"type": "RectTransform", "stretch": true}],
     "children": [
       {"name": "Top", "position": [0, 800, 0],
        "components": [{"type": "RectTransform", "size": [1080, 200]}],
        "children": [
          {"name": "m_btnPause", "position": [-300, 0, 0],
           "components": [{"type": "RectTransform", "size": [160, 120]}, {"type": "Image"}, {"type": "Button"}]},
          {"name": "m_tmpTitle", "components": [{"type": "RectTransform", "size": [600, 100]},
             {"type": "Text", "text": "<color=#FF0000>第</color>1关", "fontSize": 48}]}
        ]},
       {"name": "m_itemCell", "active": false,
        "components": [{"type": "RectTransform", "size": [100, 100]}, {"type": "Image"}],
        "children": [{"name": "m_tmpNum", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}
     ]}
  ]
})";

// Set in SetUp before a window is shown, because window and widget read it when they register
// their listeners.
int g_eventId = 0;

class CellWidget : public UIWidget {
public:
    Text* m_tmpNum = nullptr;
    int created = 0;
    int events = 0;

protected:
    // The path starts at the cell's own object, so the same short name works for each clone.
    void ScriptGenerator() override { m_tmpNum = FindChildComponent<Text>("m_tmpNum"); }
    void RegisterEvent() override {
        AddUIEvent<int>(g_eventId, [this](int) { ++events; });
    }
    void OnCreate() override { ++created; }
};

class PanelWindow : public UIWindow {
public:
    // Static, so it can still be read once the window is freed. SetUp does not reset it: a check
    // for 0 also needs the windows of earlier tests to be gone.
    static inline int alive = 0;
    Button* m_btnPause = nullptr;
    Button* m_btnMissing = nullptr;
    Text* m_tmpTitle = nullptr;
    Engine::GameObject* m_itemCell = nullptr;
    int created = 0, refreshed = 0, updates = 0, events = 0, destroyed = 0;
    std::vector<CellWidget*> cells;

    PanelWindow() { ++alive; }
    ~PanelWindow() override { --alive; }

protected:
    // Has to run before OnCreate, which passes m_itemCell on as the template for the cells.
    void ScriptGenerator() override {
        m_btnPause = FindChildComponent<Button>("Root/Top/m_btnPause");
        m_btnMissing = FindChildComponent<Button>("Root/Top/m_btnNotThere");
        m_tmpTitle = FindChildComponent<Text>("Root/Top/m_tmpTitle");
        if (auto* t = FindChild("Root/m_itemCell")) m_itemCell = t->GetGameObject();
    }
    void RegisterEvent() override {
        // The listener captures this, so it must be gone from the bus before the window is freed.
        AddUIEvent<int>(g_eventId, [this](int) { ++events; });
    }
    void OnCreate() override {
        ++created;
        // The first value given to ShowUI is the number of cells: ShowUI<PanelWindow>(3) leaves
        // three clones of m_itemCell under Root. As this runs once per window, showing it again
        // with another number leaves the cells as they are.
        AdjustIconNum(cells, UserDataAs<int>(0, 0), FindChild("Root"), m_itemCell);
    }
    void OnRefresh() override { ++refreshed; }
    void OnUpdate() override { ++updates; }
    void OnDestroy() override { ++destroyed; }
};

class WindowManagerTest : public Fixture {
protected:
    // The base goes first, since it brings up the application and the UI module used below. The
    // layout is written under the window's name, and attr keeps its default hide time, which the
    // ten-second test measures.
    void SetUp() override {
        Fixture::SetUp();
        g_eventId = EventBus::Intern("UITest.Ping");
        assets.Write("PanelWindow.json", kPanelLayout);
        WindowAttribute attr;
        attr.layer = UILayer::UI;
        UIModule::Instance().RegisterWindow<PanelWindow>("PanelWindow", attr);
    }
};

} // namespace

TEST_F(WindowManagerTest, LoadsOnALaterFrameAndBindsChildrenByPath) {
    EngineTest::LogCapture log;
    // The window object comes back at once, but its controls are unbound until the layout has
    // loaded.
    auto* w = UIModule::Instance().ShowUI<PanelWindow>(3);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->IsLoadDone());
    EXPECT_EQ(UIModule::Instance().GetWindow("PanelWindow"), nullptr); // not open until loaded
    Step(2);
    ASSERT_TRUE(w->IsLoadDone());
    EXPECT_EQ(UIModule::Instance().GetWindow<PanelWindow>(), w);
    EXPECT_NE(w->m_btnPause, nullptr);
    EXPECT_NE(w->m_tmpTitle, nullptr);
    // The missing control is left empty and the error names window and path.
    EXPECT_EQ(w->m_btnMissing, nullptr);
    // The button that is not in the layout is the only lookup meant to fail, so a second line here
    // would mean that another binding broke.
    EXPECT_EQ(log.Count("PanelWindow"), 1);
    EXPECT_EQ(log.Count("Root/Top/m_btnNotThere"), 1);
    EXPECT_EQ(w->created, 1);
    EXPECT_EQ(w->refreshed, 1);
    // Widgets from the template, bound on their own paths.
    ASSERT_EQ(w->cells.size(), 3u);
    // The template is inactive, so the clones are active only because AdjustIconNum switches them
    // on.
    for (auto* c : w->cells) {
        EXPECT_NE(c->m_tmpNum, nullptr);
        EXPECT_TRUE(c->gameObject()->ActiveSelf());
        EXPECT_EQ(c->OwnerWindow(), w);
    }
    EXPECT_FALSE(w->m_itemCell->ActiveSelf()); // the template itself stays hidden
}

TEST_F(WindowManagerTest, WidgetBindingErrorNamesWindowAndWidget) {
    EngineTest::LogCapture log;
    auto* w = UIModule::Instance().ShowUI<PanelWindow>(1);
    Step(2);
    ASSERT_TRUE(w->IsLoadDone());
    auto* cell = w->cells.at(0);
    // Opening the window has already logged its own missing button, but under the window's name
    // alone. The count of the longer window/widget name therefore comes from this lookup.
    EXPECT_EQ(cell->FindChild("NoSuchChild"), nullptr);
    EXPECT_EQ(log.Count("PanelWindow/CellWidget"), 1);
    EXPECT_EQ(log.Count("NoSuchChild"), 1);
}

TEST_F(WindowManagerTest, AdjustIconNumReusesCreatesAndRemoves) {
    auto* w = UIModule::Instance().ShowUI<PanelWindow>(2);
    Step(2);
    // A copy of the pointers: the calls below change list, while w->cells still holds the two
    // original cells.
    std::vector<CellWidget*> list = w->cells;
    CellWidget* first = list[0];
    w->AdjustIconNum(list, 5, w->FindChild("Root"), w->m_itemCell);
    EXPECT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], first);
    // Shrinking from 5 to 1 drops cells from the back, so the widget at index 0 survives both
    // calls.
    w->AdjustIconNum(list, 1, w->FindChild("Root"), w->m_itemCell);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], first);
    // Hands the shortened list back, as w->cells still points at the second cell, which was just
    // removed and is freed in the next Step.
    w->cells = list;
    Step(); // removed widgets and objects are freed at the end of the frame
    int cellObjects = 0;
    Engine::Transform* root = w->FindChild("Root");
    for (int i = 0; i < root->ChildCount(); ++i)
        if (root->GetChild(i)->GetGameObject()->Name() == "m_itemCell") ++cellObjects;
    EXPECT_EQ(cellObjects, 2); // the template and the one kept
}

TEST_F(WindowManagerTest, ShowingAgainRefreshesTheSameWindowWithNewData) {
    auto* w = UIModule::Instance().ShowUI<PanelWindow>(1);
    Step(2);
    // No Step is needed after this: the window is already loaded, so new data and refresh arrive
    // within the call, and OnCreate does not run again.
    auto* again = UIModule::Instance().ShowUI<PanelWindow>(7);
    EXPECT_EQ(again, w);
    EXPECT_EQ(w->created, 1);
    EXPECT_EQ(w->refreshed, 2);
    EXPECT_EQ(w->UserDataAs<int>(0), 7);
}

TEST_F(WindowManagerTest, HiddenWindowIsDestroyedAfterTenSeconds) {
    auto& ui = UIModule::Instance();
    auto* w = ui.ShowUI<PanelWindow>(0);
    Step(2);
    ui.HideUI<PanelWindow>();
    // GetWindow reports open windows only, while FindWindowAnyState also finds hidden ones.
    EXPECT_EQ(ui.GetWindow("PanelWindow"), nullptr);
    EXPECT_EQ(ui.FindWindowAnyState("PanelWindow"), w);
    int updates = w->updates;
    // 570 frames at 60 a second, half a second short of the limit.
    Step(9 * 60 + 30); // 9.5 s of headless frames
    ASSERT_EQ(ui.FindWindowAnyState("PanelWindow"), w);
    EXPECT_EQ(w->updates, updates); // hidden windows are not updated
    EXPECT_EQ(w->destroyed, 0);

    // Shown again in time: the same window, refreshed, and the countdown is off.
    ui.ShowUI<PanelWindow>(0);
    EXPECT_EQ(w->refreshed, 2);
    // With the 570 frames before, this makes 630 since the first hide, or 10.5 s. Had showing the
    // window not stopped the countdown, it would be destroyed by now.
    Step(60);
    EXPECT_GT(w->updates, updates);
    ui.HideUI<PanelWindow>();
    // The countdown starts afresh: 602 frames are just over 10 s. From here on w dangles, so only
    // the lookup and the static counter are checked.
    Step(10 * 60 + 2);
    EXPECT_EQ(ui.FindWindowAnyState("PanelWindow"), nullptr);
    EXPECT_EQ(PanelWindow::alive, 0);
}

TEST_F(WindowManagerTest, CloseRemovesTheSubscriptionsOfTheWindowAndItsWidgets) {
    auto& ui = UIModule::Instance();
    auto* w = ui.ShowUI<PanelWindow>(2);
    Step(2);
    // Send calls the listeners before it returns, so the counters can be read without a Step.
    EventBus::Instance().Send(g_eventId, 5);
    EXPECT_EQ(w->events, 1);
    EXPECT_EQ(w->cells[0]->events, 1);
    ui.CloseUI<PanelWindow>();
    // Checked before the next Step: the listeners have to go within CloseUI itself, not when the
    // window is freed later, or an event sent in between would reach a closed window.
    EXPECT_EQ(EventBus::Instance().Dispatcher().ListenerCount(g_eventId), 0);
    EventBus::Instance().Send(g_eventId, 5); // nobody left to call
    Step();
    EXPECT_EQ(PanelWindow::alive, 0);
    EXPECT_EQ(ui.FindWindowAnyState("PanelWindow"), nullptr);
}

TEST_F(WindowManagerTest, ClosedBeforeItsLayoutArrivesNeverCreates) {
    auto& ui = UIModule::Instance();
    ui.ShowUI<PanelWindow>(0);
    ui.CloseUI<PanelWindow>();
    // One frame more than a normal load takes in these tests, so a layout arriving late would show
    // up as a live window or as a child of the layer.
    Step(3);
    EXPECT_EQ(PanelWindow::alive, 0);
    EXPECT_EQ(ui.LayerRoot(UILayer::UI)->ChildCount(), 0);
}

TEST_F(WindowManagerTest, MissingLayoutOrClassIsLoggedAndNothingOpens) {
    EngineTest::LogCapture log;
    auto& ui = UIModule::Instance();
    // An unregistered name fails at once with null. BrokenWindow below has a class, so its failure
    // shows only when the load of its layout ends, some frames later.
    EXPECT_EQ(ui.ShowUI("NoSuchWindow"), nullptr);
    EXPECT_GE(log.Count("NoSuchWindow"), 1);
    WindowAttribute attr;
    // The location replaces the window name as the layout to load, so the log names this one.
    attr.location = "LayoutThatIsMissing";
    ui.RegisterWindow<PanelWindow>("BrokenWindow", attr);
    ui.ShowUI("BrokenWindow");
    Step(3);
    EXPECT_EQ(ui.FindWindowAnyState("BrokenWindow"), nullptr);
    EXPECT_GE(log.Count("LayoutThatIsMissing"), 1);
}

TEST_F(WindowManagerTest, ScriptQueryFindsVisibilityCentreAndText) {
    auto& ui = UIModule::Instance();
    EXPECT_FALSE(UIQuery::Query("PanelWindow", "Root/Top/m_btnPause").windowOpen);
    ui.ShowUI<PanelWindow>(0);
    Step(2);
    UIElementInfo b = UIQuery::Query("PanelWindow", "Root/Top/m_btnPause");
    EXPECT_TRUE(b.found);
    EXPECT_TRUE(b.visible);
    // Root fills the canvas, so the offsets simply add up: x is 540 - 300 = 240 and y is 960 - 800
    // = 160, because screen y runs down while canvas y runs up.
    EXPECT_NEAR(b.screenCenter.x, 540.f - 300.f, 0.01f);
    EXPECT_NEAR(b.screenCenter.y, 960.f - 800.f, 0.01f);
    UIElementInfo t = UIQuery::Query("PanelWindow", "Root/Top/m_tmpTitle");
    EXPECT_TRUE(t.hasText);
    // The text as the player sees it, with the colour tags taken out.
    EXPECT_EQ(t.text, "第1关");
    UIElementInfo cell = UIQuery::Query("PanelWindow", "Root/m_itemCell");
    EXPECT_TRUE(cell.found);
    // An inactive object is found but not visible; only a path that does not exist gives found as
    // false, with the path in the error.
    EXPECT_FALSE(cell.visible);
    UIElementInfo none = UIQuery::Query("PanelWindow", "Root/Nope");
    EXPECT_FALSE(none.found);
    EXPECT_NE(none.error.find("Root/Nope"), std::string::npos);
}

TEST_F(WindowManagerTest, AtOnceMakesABuiltInLayoutNowWithoutAFade) {
    // Built-in names hold a '/', as the launcher's do; the bytes outlive the test.
    static const std::string builtin = kPanelLayout;
    // Clears the built-in assets on every way out, including the early return of a failed ASSERT,
    // so that later tests do not see this layout.
    struct Forget {
        ~Forget() { Engine::BuiltinAssets::ClearForTests(); }
    } forget;
    Engine::BuiltinAssets::Add("Test/PanelWindow", reinterpret_cast<const uint8_t*>(builtin.data()), builtin.size());
    auto& ui = UIModule::Instance();
    WindowAttribute attr;
    attr.layer = UILayer::UI;
    attr.location = "Test/PanelWindow";
    ui.RegisterWindow<PanelWindow>("BuiltinWindow", attr);

    // Called by name, it returns the base type, hence the cast. The single value 2 plays the part
    // of ShowUI's argument and gives two cells, and no Step runs before the checks.
    auto* w = static_cast<PanelWindow*>(ui.ShowUIAtOnce("BuiltinWindow", {std::any(2)}));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsLoadDone());
    EXPECT_EQ(w->created, 1);
    EXPECT_EQ(w->cells.size(), 2u);
    EXPECT_FALSE(ui.Transitions().IsOpening(w->gameObject()));

    // A layout from the asset folder still loads on a later frame and fades in.
    auto* p = static_cast<PanelWindow*>(ui.ShowUIAtOnce("PanelWindow"));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->IsLoadDone());
    Step(2);
    ASSERT_TRUE(p->IsLoadDone());
    // Two frames in, the fade is still running.
    EXPECT_TRUE(ui.Transitions().IsOpening(p->gameObject()));
}
