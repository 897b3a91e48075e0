// Window open and close transitions and the button press animation: they finish,
// restore what they touched, and a closed window's picture neither takes input
// nor outlives its fade.
#include "unit/Framework/ui/UITestSupport.h"

#include "Framework/ui/Button.h"
#include "Framework/ui/UICanvas.h"
#include "Framework/ui/UIWindow.h"

using namespace Framework;
using UITest::Fixture;

namespace {

// The button has no position and so rests at the canvas centre, which is why the tests press at
// Screen(0, 0), pixel (540, 960).
const char* kPopupLayout = R"({
  "name": "Popup",
  "components": [{"type": "RectTransform", "stretch": true}],
  "children": [
    {"name": "m_btnOk", "components": [{"type": "RectTransform", "size": [300, 120]}, {"type": "Image"}, {"type": "Button"}]}
  ]
})";

const char* kScreenLayout = R"({
  "name": "Screen",
  "components": [{"type": "RectTransform", "stretch": true}, {"type": "Image"}]
})";

class Popup : public UIWindow {
public:
    static inline int alive = 0;
    // Static, so clicks can be counted after the window is freed. SetUp resets it, but not alive.
    static inline int clicks = 0;
    Button* m_btnOk = nullptr;
    Popup() { ++alive; }
    ~Popup() override { --alive; }

protected:
    void ScriptGenerator() override { m_btnOk = FindChildComponent<Button>("m_btnOk"); }
    void RegisterEvent() override {
        // Captures nothing: a click that wrongly reached the fading picture would be counted and
        // would not touch the freed window.
        if (m_btnOk) m_btnOk->onClick.AddListener([] { ++clicks; });
    }
};

class FullScreenWindow : public UIWindow {};

// Stands in for a game behaviour that animates its button's press itself.
class OwnPress : public Engine::Component {
public:
    // The component does nothing, so its type name is all that the button has to recognise it by.
    std::string TypeName() const override { return "TouchButtonAni"; }
};

// The canvas alpha and hit flag of the graphic on go (after a rebuild).
const UICanvas::Item* ItemOf(const Engine::GameObject* go) {
    UICanvas& c = UIModule::Instance().Canvas();
    // Brings the items up to date with the scene first. The result points into the canvas's list,
    // so fetch it again after a Step or another call rather than keeping it.
    c.Rebuild();
    for (const auto& item : c.Items())
        if (item.graphic->GetGameObject() == go) return &item;
    // Null means that the object is not drawn at all, which the full-screen test uses to tell
    // hidden from faded.
    return nullptr;
}

class TransitionTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        Popup::clicks = 0;
        assets.Write("Popup.json", kPopupLayout);
        assets.Write("Screen.json", kScreenLayout);
        auto& ui = UIModule::Instance();
        // The two registrations differ in the second value: true makes Screen the full-screen
        // window that covers what lies below it.
        ui.RegisterWindow<Popup>("Popup", WindowAttribute{UILayer::UI, false, 0.f, {}});
        ui.RegisterWindow<FullScreenWindow>("Screen", WindowAttribute{UILayer::UI, true, 0.f, {}});
    }
    Popup* OpenPopup() {
        auto* w = UIModule::Instance().ShowUI<Popup>();
        // Two frames load the layout but do not finish the fade, so callers get a window that is
        // still opening.
        Step(2);
        return w && w->IsLoadDone() ? w : nullptr;
    }
    // Frames that surely cover s seconds at 60 a second. The cast rounds down and the 2 makes up
    // for it: 0.25 s gives 15 + 2 = 17.
    static int Seconds(float s) { return static_cast<int>(s * 60.f) + 2; }
};

} // namespace

TEST_F(TransitionTest, OpeningFadesInWhereTheWindowRests) {
    auto* w = OpenPopup();
    ASSERT_NE(w, nullptr);
    Engine::GameObject* root = w->gameObject();
    const UICanvas::Item* item = ItemOf(w->m_btnOk->GetGameObject());
    ASSERT_NE(item, nullptr);
    EXPECT_LT(item->alpha, 1.f);
    EXPECT_TRUE(item->hittable);                                // an opening popup already takes clicks
    EXPECT_FLOAT_EQ(root->GetTransform()->LocalScale().x, 1.f); // layout untouched: queries find it at rest

    // Sits out the whole opening; the item is then looked up anew, as its alpha was taken at the
    // last rebuild.
    Step(Seconds(UIWindowTransition::OpenSeconds));
    EXPECT_FALSE(UIModule::Instance().Transitions().HasOpening());
    EXPECT_FLOAT_EQ(ItemOf(w->m_btnOk->GetGameObject())->alpha, 1.f);
}

TEST_F(TransitionTest, ClosedPopupGoesAtOnceAndItsPictureFadesWithoutInput) {
    auto& ui = UIModule::Instance();
    auto* w = OpenPopup();
    ASSERT_NE(w, nullptr);
    Step(Seconds(UIWindowTransition::OpenSeconds));
    // Taken before the close: the window object is freed in the next Step, but its game objects
    // live on as the fading picture, so button stays usable while w does not.
    Engine::GameObject* button = w->m_btnOk->GetGameObject();
    ui.CloseUI<Popup>();
    EXPECT_EQ(ui.FindWindowAnyState("Popup"), nullptr);
    Step();
    EXPECT_EQ(Popup::alive, 0); // the window object is freed; only its picture is left

    const UICanvas::Item* item = ItemOf(button);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->hittable);
    EXPECT_LT(item->alpha, 1.f);
    // The parent is the window's root, the object that the closing transition scales.
    EXPECT_LT(button->GetTransform()->Parent()->LocalScale().x, 1.f); // shrinking as it goes
    // Click runs two frames, one for the press and one for the release, and the picture is still
    // fading through both.
    Click(Screen(0.f, 0.f));
    EXPECT_EQ(Popup::clicks, 0);

    Step(Seconds(UIWindowTransition::CloseSeconds));
    EXPECT_EQ(ui.Transitions().ClosingCount(), 0u);
    EXPECT_EQ(ui.LayerRoot(UILayer::UI)->ChildCount(), 0);
}

TEST_F(TransitionTest, ClosedWhileOpeningOrWithTransitionsOffLeavesNothing) {
    auto& ui = UIModule::Instance();
    OpenPopup();
    ui.CloseUI<Popup>(); // mid-opening
    // Only the closing time is waited for, so the unfinished opening must not hold the picture
    // back.
    Step(Seconds(UIWindowTransition::CloseSeconds));
    EXPECT_EQ(ui.LayerRoot(UILayer::UI)->ChildCount(), 0);

    ui.SetTransitionsEnabled(false);
    auto* w = OpenPopup();
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(ItemOf(w->m_btnOk->GetGameObject())->alpha, 1.f);
    ui.CloseUI<Popup>();
    // One frame is enough here: without a transition there is no picture to keep, and the objects
    // go with the window.
    Step();
    EXPECT_EQ(ui.LayerRoot(UILayer::UI)->ChildCount(), 0);
    ui.SetTransitionsEnabled(true);

    // A hidden window ends its opening; shown again it fades in once more.
    ui.RegisterWindow<Popup>("Popup", WindowAttribute{UILayer::UI, false, 5.f, {}});
    w = OpenPopup();
    ASSERT_NE(w, nullptr);
    // The second registration gives a hide time of 5, so the window outlives the hide and w may be
    // used afterwards.
    ui.HideUI<Popup>();
    EXPECT_FALSE(ui.Transitions().IsOpening(w->gameObject()));
    ui.ShowUI<Popup>();
    // True without a Step, as the window is already loaded and its opening starts inside ShowUI.
    EXPECT_TRUE(ui.Transitions().IsOpening(w->gameObject()));
}

TEST_F(TransitionTest, FullScreenWindowHidesWhatIsBelowOnlyOnceFadedIn) {
    auto& ui = UIModule::Instance();
    auto* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Step(Seconds(UIWindowTransition::OpenSeconds));
    Engine::GameObject* below = popup->m_btnOk->GetGameObject();
    ui.ShowUI<FullScreenWindow>();
    // Enough to load the full-screen window and start its fade, not to end it.
    Step(2);
    ASSERT_NE(ui.GetWindow("Screen"), nullptr);
    ASSERT_NE(ItemOf(below), nullptr);     // still drawn under the fade...
    EXPECT_FALSE(ItemOf(below)->hittable); // ...but already out of the pointer's reach
    Step(Seconds(UIWindowTransition::OpenSeconds));
    // Once the cover is opaque, the popup's graphics leave the canvas items altogether, while the
    // window itself stays open and is only marked as covered.
    EXPECT_EQ(ItemOf(below), nullptr);
    EXPECT_TRUE(popup->IsCovered());
}

TEST_F(TransitionTest, ButtonSinksWhileHeldAndSpringsBackToItsMirroredScale) {
    auto* w = OpenPopup();
    ASSERT_NE(w, nullptr);
    Step(Seconds(UIWindowTransition::OpenSeconds));
    Engine::Transform* t = w->m_btnOk->GetTransform();
    t->SetLocalScale(Engine::Vector3{-1.f, 1.f, 1.f}); // mirrored buttons stay mirrored

    Press(Screen(0.f, 0.f));
    // Waits out the press time, after which the amount stands at exactly 1.
    Step(Seconds(w->m_btnOk->pressSeconds));
    EXPECT_FLOAT_EQ(w->m_btnOk->PressAmount(), 1.f);
    // The press multiplies the button's own scale and keeps its sign: with a pressScale of 0.9, x
    // goes from -1 to -0.9 and y from 1 to 0.9.
    EXPECT_NEAR(t->LocalScale().x, -w->m_btnOk->pressScale, 1e-4f);
    EXPECT_NEAR(t->LocalScale().y, w->m_btnOk->pressScale, 1e-4f);

    Release(Screen(0.f, 0.f));
    // The click comes in the frame of the release and does not wait for the spring back.
    EXPECT_EQ(Popup::clicks, 1);
    Step(Seconds(w->m_btnOk->releaseSeconds));
    EXPECT_FLOAT_EQ(w->m_btnOk->PressAmount(), 0.f);
    // Back to the mirrored -1 set above: a button that returned to a plain 1 would flip over after
    // its first press.
    EXPECT_FLOAT_EQ(t->LocalScale().x, -1.f);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 1.f);
}

TEST_F(TransitionTest, ButtonWithItsOwnPressAnimationIsLeftAlone) {
    auto* w = OpenPopup();
    ASSERT_NE(w, nullptr);
    // Added after the window was built, so the button has to notice it later than its own
    // creation.
    w->m_btnOk->GetGameObject()->AddComponent<OwnPress>();
    Step(Seconds(UIWindowTransition::OpenSeconds));
    Press(Screen(0.f, 0.f));
    Step(5);
    // Read while still held: after five frames a normal press would already have moved the scale
    // away from 1.
    EXPECT_FLOAT_EQ(w->m_btnOk->GetTransform()->LocalScale().x, 1.f);
    Release(Screen(0.f, 0.f));
}
