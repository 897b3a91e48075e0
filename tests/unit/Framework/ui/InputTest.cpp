// Hit testing across layers and windows, the pointer-over-UI query, and the
// controls driven by the pointer: button, slider, scroll views (nested too).
#include "unit/Framework/ui/UITestSupport.h"

#include "Framework/ui/Button.h"
#include "Framework/ui/CanvasGroup.h"
#include "Framework/ui/EventTrigger.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/ScrollRect.h"
#include "Framework/ui/Slider.h"
#include "Framework/ui/UIEventSystem.h"
#include "Framework/ui/UIWindow.h"

using namespace Framework;
using Engine::Vector2;
using UITest::Fixture;

namespace {

class BlankWindow : public UIWindow {};

// A window whose layout is one image of the given size at the centre.
std::string PanelLayout(const std::string& name, float w, float h) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "stretch": true}],
      "children": [{"name": "Panel", "components": [{"type": "RectTransform", "size": [)" +
           std::to_string(w) + "," + std::to_string(h) + R"(]}, {"type": "Image"}]}]})";
}

class InputTest : public Fixture {
protected:
    UIWindow* Open(const std::string& name, UILayer layer, bool fullScreen, float w, float h) {
        assets.Write(name + ".json", PanelLayout(name, w, h));
        WindowAttribute a;
        a.layer = layer;
        a.fullScreen = fullScreen;
        UIModule::Instance().RegisterWindow<BlankWindow>(name, a);
        UIWindow* win = UIModule::Instance().ShowUI(name);
        Step(2);
        return win;
    }
    static Engine::GameObject* Panel(UIWindow* w) { return w->FindChild("Panel")->GetGameObject(); }
    static Engine::GameObject* TopHit(Vector2 p) { return UIModule::Instance().EventSystem().RaycastTop(p); }
};

} // namespace

TEST_F(InputTest, LayersAreHitTopFirstWhateverTheOpeningOrder) {
    UIWindow* system = Open("SysWin", UILayer::System, false, 200, 200);
    UIWindow* tips = Open("TipsWin", UILayer::Tips, false, 400, 400);
    UIWindow* top = Open("TopWin", UILayer::Top, false, 600, 600);
    UIWindow* ui = Open("UIWin", UILayer::UI, false, 800, 800);
    struct Case {
        Vector2 at;
        UIWindow* expect;
    };
    for (Case c : {Case{Screen(0, 0), system}, Case{Screen(150, 0), tips}, Case{Screen(250, 0), top},
                   Case{Screen(350, 0), ui}, Case{Screen(450, 0), nullptr}}) {
        Engine::GameObject* hit = TopHit(c.at);
        EXPECT_EQ(hit, c.expect ? Panel(c.expect) : nullptr) << c.at.x;
    }
    // Within a layer the window shown last is on top; showing again raises it.
    UIWindow* ui2 = Open("UIWin2", UILayer::UI, false, 800, 800);
    EXPECT_EQ(TopHit(Screen(350, 0)), Panel(ui2));
    UIModule::Instance().ShowUI("UIWin");
    EXPECT_EQ(TopHit(Screen(350, 0)), Panel(ui));
    // Hidden windows take no hits.
    UIModule::Instance().HideUI("SysWin");
    EXPECT_EQ(TopHit(Screen(0, 0)), Panel(tips));
}

TEST_F(InputTest, FullScreenWindowCoversWhatLiesBelowIt) {
    UIWindow* below = Open("Below", UILayer::UI, false, 1000, 1000);
    UIWindow* full = Open("Full", UILayer::UI, true, 100, 100);
    UIWindow* popup = Open("Popup", UILayer::Top, false, 100, 100);
    EXPECT_TRUE(below->IsCovered());
    EXPECT_FALSE(full->IsCovered());
    EXPECT_FALSE(popup->IsCovered());
    EXPECT_EQ(TopHit(Screen(300, 0)), nullptr); // the covered window is not there for the pointer
    UIModule::Instance().CloseUI("Full");
    EXPECT_FALSE(below->IsCovered());
    EXPECT_EQ(TopHit(Screen(300, 0)), Panel(below));
}

TEST_F(InputTest, RefreshingAFullScreenWindowLeavesTheDialogAboveIt) {
    // The launcher's case: its progress window's status changes every frame while its
    // message box waits for the player.
    UIWindow* progress = Open("Progress", UILayer::UI, true, 100, 100);
    UIWindow* box = Open("Box", UILayer::UI, false, 300, 300);
    auto& ui = UIModule::Instance();
    ui.RefreshUI("Progress", {std::any(std::string("90%"))});
    Step();
    EXPECT_FALSE(box->IsCovered());
    EXPECT_EQ(TopHit(Screen(0, 0)), Panel(box));
    ui.ShowUI("Progress"); // showing again raises it over the box
    Step();
    EXPECT_TRUE(box->IsCovered());
    EXPECT_EQ(TopHit(Screen(0, 0)), Panel(progress));
}

TEST_F(InputTest, PointerOverUiCoversHoverAndPressesThatBeganOnUi) {
    Open("Win", UILayer::UI, false, 200, 200);
    auto& ui = UIModule::Instance();
    MoveTo(Screen(0, 0));
    EXPECT_TRUE(ui.IsPointerOverUI());
    MoveTo(Screen(400, 400));
    EXPECT_FALSE(ui.IsPointerOverUI());
    // A press that starts on the UI stays the UI's while it is dragged off.
    Press(Screen(0, 0));
    MoveTo(Screen(400, 400));
    EXPECT_TRUE(ui.IsPointerOverUI());
    Release(Screen(400, 400));
    EXPECT_TRUE(ui.IsPointerOverUI()); // the release frame still belongs to the UI
    Step();
    EXPECT_FALSE(ui.IsPointerOverUI());
    // A press that starts in the world stays the world's.
    Press(Screen(400, 400));
    EXPECT_FALSE(ui.IsPointerOverUI());
    Release(Screen(400, 400));
    // Graphics that do not take hits, or groups that let the pointer through, are not UI.
    Engine::GameObject* p = Panel(ui.GetWindow("Win"));
    p->GetComponent<Image>()->raycastTarget = false;
    MoveTo(Screen(0, 0));
    EXPECT_FALSE(ui.IsPointerOverUI());
    p->GetComponent<Image>()->raycastTarget = true;
    p->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MoveTo(Screen(1, 0));
    EXPECT_FALSE(ui.IsPointerOverUI());
}

TEST_F(InputTest, OtherFingersAreTrackedForTheOverUiQuery) {
    Open("Win", UILayer::UI, false, 200, 200);
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Began, Screen(0, 0));
    Step();
    EXPECT_TRUE(UIModule::Instance().IsPointerOverUI(2));
    Engine::Input::InjectTouch(2, Engine::TouchPhase::Moved, Screen(400, 400));
    Step();
    EXPECT_TRUE(UIModule::Instance().IsPointerOverUI(2));
    EXPECT_FALSE(UIModule::Instance().IsPointerOverUI(3));
}

namespace {

struct ButtonProbe {
    int clicks = 0, downs = 0, ups = 0;
    void Attach(Button* b) {
        b->onClick.AddListener([this] { ++clicks; });
        b->onDown.AddListener([this] { ++downs; });
        b->onUp.AddListener([this] { ++ups; });
    }
};

} // namespace

TEST_F(InputTest, ButtonClickPressAndRelease) {
    Engine::GameObject* go = Box("Btn", Layer(), {0, 0}, {200, 100});
    auto* b = go->AddComponent<Button>();
    ButtonProbe probe;
    probe.Attach(b);

    Press(Screen(10, 10));
    EXPECT_EQ(probe.downs, 1);
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(probe.clicks, 0);
    Release(Screen(10, 10));
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(probe.clicks, 1);

    // Released outside: a release, no click.
    Press(Screen(10, 10));
    MoveTo(Screen(500, 500));
    Release(Screen(500, 500));
    EXPECT_EQ(probe.ups, 2);
    EXPECT_EQ(probe.clicks, 1);

    // Pressed outside and released on it: nothing.
    Press(Screen(500, 500));
    Release(Screen(10, 10));
    EXPECT_EQ(probe.downs, 2);
    EXPECT_EQ(probe.clicks, 1);
}

TEST_F(InputTest, NonInteractableButtonsReportNothing) {
    struct Case {
        const char* name;
        bool own;
        bool group;
    };
    for (Case c : {Case{"flag", false, true}, Case{"group", true, false}}) {
        Engine::GameObject* parent = Box(std::string("P_") + c.name, Layer(), {0, 0}, {400, 400});
        auto* g = parent->AddComponent<CanvasGroup>();
        g->interactable = c.group;
        Engine::GameObject* go = Box(c.name, parent->GetTransform(), {0, 0}, {200, 100});
        auto* b = go->AddComponent<Button>();
        b->SetInteractable(c.own);
        ButtonProbe probe;
        probe.Attach(b);
        Click(Screen(0, 0));
        b->Press();
        EXPECT_EQ(probe.clicks + probe.downs + probe.ups, 0) << c.name;
        Engine::GameObject::DestroyImmediate(parent);
    }
}

TEST_F(InputTest, SliderTakesItsValueFromPressAndDrag) {
    Engine::GameObject* go = Box("Slider", Layer(), {0, 0}, {800, 60});
    auto* s = go->AddComponent<Slider>();
    s->minValue = 0.f;
    s->maxValue = 10.f;
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    Press(Screen(-200, 0)); // a quarter along
    EXPECT_NEAR(s->Value(), 2.5f, 1e-3f);
    MoveTo(Screen(0, 5));
    MoveTo(Screen(200, 5));
    EXPECT_NEAR(s->Value(), 7.5f, 1e-3f);
    MoveTo(Screen(900, 0)); // past the end: clamped
    Release(Screen(900, 0));
    EXPECT_FLOAT_EQ(s->Value(), 10.f);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 10.f);

    s->wholeNumbers = true;
    s->SetValue(3.4f);
    EXPECT_FLOAT_EQ(s->Value(), 3.f);
    size_t n = seen.size();
    s->SetValueWithoutNotify(6.f);
    EXPECT_FLOAT_EQ(s->Value(), 6.f);
    EXPECT_EQ(seen.size(), n);
}

namespace {

// Scroll view at the centre: viewport 400 x 400, content as tall/wide as given.
ScrollRect* MakeScroll(const std::string& name, Engine::Transform* parent, Vector2 pos, bool horizontal,
                       Vector2 contentSize) {
    Engine::GameObject* sv = Fixture::Box(name, parent, pos, {400, 400});
    Engine::GameObject* vp = Engine::GameObject::Create("Viewport", sv->GetTransform());
    RectTransform::Of(vp)->Stretch();
    Engine::GameObject* content = Engine::GameObject::Create("Content", vp->GetTransform());
    auto* crt = RectTransform::Of(content);
    crt->anchorMin = crt->anchorMax = {0.f, 1.f};
    crt->pivot = {0.f, 1.f};
    crt->sizeDelta = contentSize;
    auto* s = sv->AddComponent<ScrollRect>();
    s->horizontal = horizontal;
    s->vertical = !horizontal;
    s->movementType = ScrollRect::MovementType::Clamped;
    s->inertia = false;
    return s;
}

} // namespace

TEST_F(InputTest, ScrollViewFollowsTheDragAndStopsAtItsEnds) {
    ScrollRect* s = MakeScroll("List", Layer(), {0, 0}, false, {400, 1400});
    RectTransform* content = s->Content();
    Engine::GameObject* row = Box("Row", content->GetTransform(), {200, -50}, {400, 100});
    RectTransform::Of(row)->anchorMin = RectTransform::Of(row)->anchorMax = {0.f, 1.f};
    auto* b = row->AddComponent<Button>();
    ButtonProbe probe;
    probe.Attach(b);

    Drag(Screen(0, 150), Screen(0, 450)); // finger moves up 300: content moves up 300
    EXPECT_NEAR(content->AnchoredPosition().y, 300.f, 0.5f);
    EXPECT_NEAR(s->VerticalNormalizedPosition(), 1.f - 300.f / 1000.f, 1e-3f);
    EXPECT_EQ(probe.clicks, 0); // a drag over a button is not a click
    // Clamped: cannot pass the bottom (1000 hidden) nor the top.
    Drag(Screen(0, -150), Screen(0, 900), 10);
    EXPECT_NEAR(content->AnchoredPosition().y, 1000.f, 0.5f);
    Drag(Screen(0, 150), Screen(0, -900), 10);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.f, 0.5f);
    // The row still clicks when it is only tapped; a clipped-away part takes no hits.
    Click(Screen(0, 150));
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(TopHit(Screen(0, 260)), nullptr); // above the viewport
}

TEST_F(InputTest, NestedScrollViewsShareTheDragByAxis) {
    ScrollRect* outer = MakeScroll("Outer", Layer(), {0, 0}, false, {400, 1400});
    ScrollRect* inner = MakeScroll("Inner", outer->Content()->GetTransform(), {200, -200}, true, {1400, 400});
    RectTransform* innerRt = RectTransform::Of(inner->GetGameObject());
    innerRt->anchorMin = innerRt->anchorMax = {0.f, 1.f};
    int outerChanges = 0;
    outer->onValueChanged.AddListener([&](Vector2) { ++outerChanges; });

    // Vertical drag on the horizontal strip scrolls the list around it.
    Drag(Screen(0, 0), Screen(0, 200));
    EXPECT_NEAR(outer->Content()->AnchoredPosition().y, 200.f, 0.5f);
    EXPECT_NEAR(inner->Content()->AnchoredPosition().x, 0.f, 0.5f);
    EXPECT_GT(outerChanges, 0);
    // Horizontal drag scrolls the strip only.
    Drag(Screen(100, 0), Screen(-150, 0));
    EXPECT_NEAR(inner->Content()->AnchoredPosition().x, -250.f, 0.5f);
    EXPECT_NEAR(outer->Content()->AnchoredPosition().y, 200.f, 0.5f);
}

TEST_F(InputTest, EventTriggerWithoutDragEntriesLetsTheScrollViewScroll) {
    ScrollRect* s = MakeScroll("List", Layer(), {0, 0}, false, {400, 1400});
    Engine::GameObject* row = Box("Row", s->Content()->GetTransform(), {200, -50}, {400, 100});
    RectTransform::Of(row)->anchorMin = RectTransform::Of(row)->anchorMax = {0.f, 1.f};
    auto* t = row->AddComponent<EventTrigger>();
    int downs = 0;
    t->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { ++downs; });
    Drag(Screen(0, 150), Screen(0, 350));
    EXPECT_EQ(downs, 1);
    EXPECT_NEAR(s->Content()->AnchoredPosition().y, 200.f, 0.5f);
}
