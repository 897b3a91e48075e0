// The small UI behaviours on live objects of a headless application.
#include "Engine/app/Application.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Framework/Framework.h"
#include "Framework/i18n/Localization.h"
#include "Framework/ui/PointerEventData.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "GameLogic/ui/behaviours/CircleLayout.h"
#include "GameLogic/ui/behaviours/FloatAnimation.h"
#include "GameLogic/ui/behaviours/SafeAreaUtils.h"
#include "GameLogic/ui/behaviours/TScrollRect.h"
#include "GameLogic/ui/behaviours/TouchButtonAni.h"
#include "GameLogic/ui/behaviours/TypeWriterEffect.h"
#include "GameLogic/ui/behaviours/UIButtonSound.h"

#include <gtest/gtest.h>

using namespace GameLogic;
using Engine::GameObject;

namespace {

// The behaviours run on real objects in one headless application that is stepped by hand. The
// frame counts in the tests take a step as 1/60 s, so 30 frames are half a second. Objects are
// made through Make and destroyed after each test, but the screen, the localization and the click
// sound subscribers are shared, so a test that changes those puts them back itself.
class UIBehavioursTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::AppOptions o;
        o.headless = true;
        // The safe area test divides by this height and gives its rectangles in these pixels, so
        // changing the size means changing its numbers too.
        o.width = 1000;
        o.height = 2000;
        ASSERT_TRUE(Engine::Application::Instance().Init(o));
        Framework::InstallOptions fo;
        fo.loadSettings = false;
        Framework::Install(fo);
    }
    static void TearDownTestSuite() { Engine::Application::Instance().Shutdown(); }
    void TearDown() override {
        // Only roots are in the list, since Make leaves out objects that have a parent. Children
        // go with their root, and listing them as well would destroy them twice.
        for (GameObject* go : made) GameObject::DestroyImmediate(go);
        made.clear();
    }
    GameObject* Make(const char* name, Engine::Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        if (!parent) made.push_back(go);
        return go;
    }
    static void Frames(int n) {
        // Time moves only here, so nothing animates between two calls.
        for (int i = 0; i < n; ++i) Engine::Application::Instance().Step();
    }
    std::vector<GameObject*> made;
};

TEST_F(UIBehavioursTest, CircleLayoutPlacesActiveChildrenAndWrapsOnce) {
    GameObject* ring = Make("Ring");
    std::vector<GameObject*> kids;
    // Thirteen places at 30 degrees each go one past a full circle of twelve, which is what makes
    // the wrap visible.
    for (int i = 0; i < 14; ++i) kids.push_back(Make("c", ring->GetTransform()));
    kids[13]->SetActive(false); // inactive children take no place
    auto* layout = ring->AddComponent<CircleLayout>();
    layout->aimCenter = true;
    Frames(1); // Start lays out
    auto pos = [&](int i) { return kids[i]->GetTransform()->LocalPosition(); };
    // Clockwise from the right: child 1 at -30 degrees.
    EXPECT_NEAR(pos(0).x, 100.f, 1e-3f);
    EXPECT_NEAR(pos(0).y, 0.f, 1e-3f);
    // On a circle of radius 100, -30 degrees gives x = 86.6 and y = -50.
    EXPECT_NEAR(pos(1).x, 100.f * std::cos(-30.f * 3.14159265f / 180.f), 1e-3f);
    EXPECT_NEAR(pos(1).y, -50.f, 1e-3f);
    // With aimCenter on, a child is also turned by the angle of its place.
    EXPECT_NEAR(kids[1]->GetTransform()->LocalRotation(), -30.f, 1e-3f);
    // The 13th (i = 12, 360 degrees) lands on the first spot.
    EXPECT_NEAR(pos(12).x, pos(0).x, 1e-3f);
    EXPECT_NEAR(pos(12).y, pos(0).y, 1e-3f);
    EXPECT_EQ(layout->dirction(), -1);

    // A new child re-lays out on the next frame; counter-clockwise from up now.
    layout->clockwiseLayout = false;
    // The fields are changed before the child is added, so the one new layout picks them all up.
    layout->startDirection = 1;
    layout->aimCenter = false;
    GameObject* extra = Make("c", ring->GetTransform());
    Frames(1);
    EXPECT_NEAR(pos(0).x, 0.f, 1e-3f);
    EXPECT_NEAR(pos(0).y, 100.f, 1e-3f);
    // The start is now at 90 degrees, and one step counter-clockwise gives 120, where the cosine
    // is -0.5 and x is -50.
    EXPECT_NEAR(pos(1).x, -50.f, 1e-3f);
    // Turning aimCenter off has to undo the -30 degrees left by the first layout, not just stop
    // setting the rotation.
    EXPECT_NEAR(kids[1]->GetTransform()->LocalRotation(), 0.f, 1e-3f);
    // The cached count includes the inactive child: 14 made at first plus the new one, although
    // only 14 have a place.
    EXPECT_EQ(layout->cacheChildCount, 15);
    (void)extra;
}

TEST_F(UIBehavioursTest, TypeWriterStepsByUtf16UnitsThenCallsBack) {
    GameObject* go = Make("Typing");
    auto* label = go->AddComponent<Framework::Text>();
    auto* tw = go->AddComponent<TypeWriterEffect>();
    std::vector<std::string> shown;
    // Runs on through all three plays: one after the first, two after the second, and still two
    // after the one that is cut off.
    int done = 0;
    // Empty text: "_" for one step, then the empty text, then the callback.
    tw->PlayTypeWriterEffect("", 0.05f, [&] { ++done; });
    EXPECT_EQ(label->GetText(), "_");
    // A step of 0.05 s is three frames, so two frames are too few to end it and four are enough.
    Frames(2);
    EXPECT_EQ(label->GetText(), "_");
    Frames(2);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(done, 1);

    // "能😀" is three UTF-16 units; the pair never shows half.
    tw->PlayTypeWriterEffect("能😀", 1.f / 60.f, [&] { ++done; });
    shown.push_back(label->GetText());
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        shown.push_back(label->GetText());
    }
    // The first entry is read before any frame. Frame 1 shows the first character, frame 2 is
    // inside the surrogate pair and adds nothing, frame 3 completes the pair, and frame 4 drops
    // the cursor and calls back.
    EXPECT_EQ(shown, (std::vector<std::string>{"_", "能_", "能_", "能😀_", "能😀", "能😀"}));
    EXPECT_EQ(done, 2);

    // Disabled mid-way: stops, no callback.
    tw->PlayTypeWriterEffect("abcdef", 1.f / 60.f, [&] { ++done; });
    Frames(1);
    // Switching the object off and on again must not resume the typing. The label keeps the text
    // it had, cursor included.
    go->SetActive(false);
    go->SetActive(true);
    Frames(10);
    EXPECT_EQ(label->GetText(), "a_");
    EXPECT_EQ(done, 2);
}

TEST_F(UIBehavioursTest, TypeWriterCarriesOnInTheLanguageSwitchedToMidLine) {
    auto& loc = Framework::Localization::Instance();
    const Framework::Language before = loc.CurrentLanguage();
    // Answers for the English catalogue only and returns false for any other asset.
    loc.SetReader([](const std::string& asset, std::string& text, std::string&) {
        if (asset != "i18n_English") return false;
        text = R"({"entries":{"欢迎来到星海":"Welcome to the stars"}})";
        return true;
    });
    loc.SetLanguage(Framework::Language::English);
    GameObject* go = Make("Typing");
    auto* label = go->AddComponent<Framework::Text>();
    auto* tw = go->AddComponent<TypeWriterEffect>();
    int done = 0;
    tw->PlayTypeWriterEffect("欢迎来到星海", 0.1f, [&] { ++done; }); // six steps
    // A step of 0.1 s is six frames, so 13 frames are just past the second of six steps.
    Frames(13);                                                      // about two steps in
    ASSERT_TRUE(tw->IsTyping());
    const std::string english = label->GetText();
    // The translation has 20 letters against six in the key, so the test checks only that it began
    // and still has its cursor, not how many letters are out.
    EXPECT_TRUE(english.size() > 2 && english[0] == 'W' && english.back() == '_') << english;
    loc.SetLanguage(Framework::Language::ChineseSimplified);
    Frames(1);
    // The same point of the line, now in Simplified Chinese.
    const std::string chinese = label->GetText();
    // Two or three characters are accepted, so the check does not hang on the exact frame of a
    // step.
    EXPECT_TRUE(chinese == "欢迎_" || chinese == "欢迎来_") << chinese;
    loc.SetLanguage(Framework::Language::English);
    // Sixty frames are a full second, more than the 0.6 s of the whole line, so the typing must
    // have ended.
    Frames(60);
    EXPECT_EQ(done, 1);
    // Finished: the label holds the key, so it shows whatever language comes next.
    EXPECT_EQ(label->GetText(), "欢迎来到星海");
    EXPECT_EQ(label->ShownText(), "Welcome to the stars");
    // The localization outlives this test, so the reader, the language and the loaded catalogue
    // are all put back.
    loc.SetReader(nullptr);
    loc.SetLanguage(before);
    loc.ClearCatalogue();
}

TEST_F(UIBehavioursTest, MirroredButtonStaysMirroredWhilePressedAndAfter) {
    GameObject* go = Make("Button");
    go->GetTransform()->SetLocalScale({-1.f, 1.f, 1.f});
    auto* ani = go->AddComponent<TouchButtonAni>();
    Frames(1);
    // Taken from the sign of the x scale, and needed later to keep the button mirrored while its
    // size changes.
    EXPECT_EQ(ani->dirction, -1);
    Framework::PointerEventData e;
    ani->OnPointerDown(e);
    Frames(20);
    // Pressing shrinks the size to 0.8 on both axes. Without the sign, x would go to +0.8 and the
    // button would flip under the finger.
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, -0.8f, 1e-3f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().y, 0.8f, 1e-3f);
    ani->OnPointerUp(e);
    Frames(20);
    EXPECT_NEAR(go->GetTransform()->LocalScale().x, -1.f, 1e-3f);
    EXPECT_NEAR(go->GetTransform()->LocalScale().y, 1.f, 1e-3f);
}

// Counts what reaches a plain scroll view from below.
struct CountingScrollRect : Framework::ScrollRect {
    std::string seen;
    void OnBeginDrag(Framework::PointerEventData& e) override {
        seen += "B";
        // The base class still gets the event, so the counting view scrolls like an ordinary one.
        ScrollRect::OnBeginDrag(e);
    }
    void OnDrag(Framework::PointerEventData& e) override {
        seen += "D";
        ScrollRect::OnDrag(e);
    }
    void OnEndDrag(Framework::PointerEventData& e) override {
        seen += "E";
        ScrollRect::OnEndDrag(e);
    }
};

TEST_F(UIBehavioursTest, NestedScrollViewPassesDragsToItsParents) {
    GameObject* outer = Make("Outer");
    outer->AddComponent<Framework::RectTransform>();
    auto* outerView = outer->AddComponent<CountingScrollRect>();
    GameObject* inner = Make("Inner", outer->GetTransform());
    inner->SetActive(false); // configured before it wakes, as a layout would
    inner->AddComponent<Framework::RectTransform>();
    auto* view = inner->AddComponent<TScrollRect>();
    view->parentScrollRectList = {"Outer", "Missing", "Outer"};
    inner->SetActive(true);
    ASSERT_EQ(view->ParentScrollRects().size(), 1u); // found once, unknown names skipped

    std::string order;
    // Adds what the parent has seen so far. Had the parent been told first, the result would start
    // with "bB" instead of "b".
    view->AddBeginDragListener([&] { order += "b" + outerView->seen; });
    int dragHandle = view->AddOnDragListener([&] { order += "d"; });
    view->AddEndDragListener([&] { order += "e"; });
    Framework::PointerEventData e;
    view->OnBeginDrag(e);
    view->OnDrag(e);
    // Removed between two drags, so the listener adds one "d" while the parent still counts two
    // "D".
    view->RemoveOnDragListener(dragHandle);
    view->OnDrag(e);
    view->OnEndDrag(e);
    // Its notification comes before the parent hears of the event.
    EXPECT_EQ(order, "bde");
    EXPECT_EQ(outerView->seen, "BDDE");

    // Without parents: a plain scroll view plus its notifications.
    GameObject* lone = Make("Lone");
    lone->AddComponent<Framework::RectTransform>();
    auto* plain = lone->AddComponent<TScrollRect>();
    int ends = 0;
    plain->AddEndDragListener([&] { ++ends; });
    plain->OnBeginDrag(e);
    plain->OnEndDrag(e);
    EXPECT_EQ(ends, 1);
    // Unchanged from before, so drags on a view without listed parents do not leak to the earlier
    // one.
    EXPECT_EQ(outerView->seen, "BDDE");
}

TEST_F(UIBehavioursTest, ClickSoundReachesSubscribersOnly) {
    GameObject* go = Make("Button");
    auto* sound = go->AddComponent<UIButtonSound>();
    Framework::PointerEventData e;
    sound->OnPointerClick(e); // nobody listens: nothing happens
    std::vector<int> ids;
    int h = UIButtonSound::AddPlaySoundAction([&](int id) { ids.push_back(id); });
    sound->OnPointerClick(e);
    sound->clickSound = 7;
    sound->OnPointerClick(e);
    // The callback writes to the local vector, so it must be unsubscribed before the test returns.
    UIButtonSound::RemovePlaySoundAction(h);
    sound->OnPointerClick(e);
    // The 2 is the sound id of a component nobody has configured, the 7 the one set above. The
    // clicks before subscribing and after removal leave no entry.
    EXPECT_EQ(ids, (std::vector<int>{2, 7}));
}

TEST_F(UIBehavioursTest, SafeAreaSetsAnchorsAndRestoresThem) {
    GameObject* go = Make("Safe");
    auto* rect = go->AddComponent<Framework::RectTransform>();
    rect->anchorMin = {0.f, 0.f};
    rect->anchorMax = {1.f, 1.f};
    auto* safe = go->AddComponent<SafeAreaUtils>();
    Frames(1); // Start: no scaler above, logged
    // A notch of 100 px at the top and a bar of 50 px at the bottom (y down).
    Engine::Screen::SetSafeArea({0.f, 100.f, 1000.f, 1850.f});
    safe->SetSafeArea(true);
    EXPECT_NEAR(rect->anchorMin.x, 0.f, 1e-5f);
    // Screen y runs down and anchors run up. The area spans 100 to 1950, leaving 50 px below, so
    // the lower anchor is 0.025 and the upper one is 1900 / 2000 = 0.95.
    EXPECT_NEAR(rect->anchorMin.y, 50.f / 2000.f, 1e-5f);
    EXPECT_NEAR(rect->anchorMax.y, 1900.f / 2000.f, 1e-5f);
    EXPECT_NEAR(rect->anchorMax.x, 1.f, 1e-5f);
    safe->SetSafeArea(false);
    EXPECT_EQ(rect->anchorMin, (Engine::Vector2{0.f, 0.f}));
    EXPECT_EQ(rect->anchorMax, (Engine::Vector2{1.f, 1.f}));
    // The safe area is static, so the full screen is set again for whatever runs next.
    Engine::Screen::SetSafeArea({0.f, 0.f, 1000.f, 2000.f});
}

TEST_F(UIBehavioursTest, FloatAnimationBobsWhileEnabled) {
    GameObject* go = Make("Float");
    // The float is measured from this height: it peaks at 1.2 after 60 frames and is back at 1
    // after 120.
    go->GetTransform()->SetPosition({0.f, 1.f, 0.f});
    auto* f = go->AddComponent<FloatAnimation>();
    Frames(30); // half of the way up, in-out sine: exactly the middle
    EXPECT_NEAR(go->GetTransform()->Position().y, 1.1f, 0.01f);
    Frames(30);
    EXPECT_NEAR(go->GetTransform()->Position().y, 1.2f, 0.01f);
    Frames(60); // and back down
    EXPECT_NEAR(go->GetTransform()->Position().y, 1.f, 0.01f);
    go->SetActive(false);
    EXPECT_FALSE(f->IsFloating());
}

} // namespace
