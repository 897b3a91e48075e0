// Element geometry (canvas scaling, anchors, pivots, rotation), rich text, the
// digits-only input field, the long-press button, and a rendered frame.
#include "unit/Framework/ui/UITestSupport.h"

#include "Engine/render/Screen.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/GridLayoutGroup.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/InputField.h"
#include "Framework/ui/InputFieldCaret.h"
#include "Framework/ui/LongPressButton.h"
#include "Framework/ui/ScreenFit.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/TextFit.h"
#include "Framework/i18n/Localization.h"
#include "Framework/ui/UIQuery.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Framework;
using Engine::Vector2;
using UITest::Fixture;

TEST(CanvasScaler, ScaleKeepsTheMatchedAxis) {
    CanvasScaler s;
    struct Case {
        float w, h, match, scale;
    };
    for (Case c : {Case{1080, 1920, 0.f, 1.f}, Case{540, 960, 0.5f, 0.5f}, Case{1080, 2340, 0.f, 1.f},
                   Case{1080, 2340, 1.f, 2340.f / 1920.f}, Case{1440, 1920, 0.5f, std::sqrt(1440.f / 1080.f)}}) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h << " m" << c.match;
    }
    // Expand fits the whole reference canvas: a 19.5:9 phone keeps all 1080 units of
    // width, a wide window all 1920 of height.
    s.expand = true;
    for (Case c :
         {Case{1170, 2532, 0.f, 1170.f / 1080.f}, Case{1920, 1080, 0.f, 1080.f / 1920.f}, Case{540, 960, 0.f, 0.5f}}) {
        EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h << " expand";
        EXPECT_LE(1080.f * s.ScaleFor(c.w, c.h), c.w + 1e-3f);
        EXPECT_LE(1920.f * s.ScaleFor(c.w, c.h), c.h + 1e-3f);
    }
}

TEST(CanvasScaler, ReadableFloorShortensAShortWideCanvasOnly) {
    CanvasScaler s;
    s.expand = true;
    s.minPointsPerUnit = 390.f / 1080.f;
    struct Case {
        float w, h, ratio, canvasH;
    };
    // A phone held sideways (844 x 390 CSS px at ratio 3): as many units a point as it
    // has upright, so 1080 units high, not 1920; a landscape tablet, a 16:9 desktop
    // window and every portrait screen keep the plain scale; a narrow screen never
    // loses width.
    for (Case c : {Case{2532, 1170, 3, 1080}, Case{2048, 1536, 2, 1920}, Case{1280, 720, 1, 1920},
                   Case{1170, 2532, 3, 2532 * 1080.f / 1170}, Case{640, 1136, 2, 1136 * 1080.f / 640},
                   Case{1200, 400, 1, 400 * 1080.f / 390}}) {
        const float k = s.ScaleFor(c.w, c.h, c.ratio);
        EXPECT_NEAR(c.h / k, c.canvasH, 0.5f) << c.w << "x" << c.h << " at " << c.ratio;
        EXPECT_LE(1080.f * k, c.w + 1e-3f) << c.w << "x" << c.h << " at " << c.ratio;
    }
}

using ElementsTest = Fixture;

TEST_F(ElementsTest, AnchorsPivotsAndStretchPlaceRects) {
    Engine::GameObject* panel = Box("Panel", Layer(), {100, 50}, {400, 300});
    auto* prt = RectTransform::Of(panel);
    prt->pivot = {0.f, 0.f}; // bottom-left corner at (100, 50) from the centre
    Engine::Rect r = prt->ScreenRect();
    EXPECT_NEAR(r.x, 640.f, 0.01f);
    EXPECT_NEAR(r.YMax(), 910.f, 0.01f);
    EXPECT_NEAR(r.width, 400.f, 0.01f);

    // Top-right corner anchor with an inset, and a stretched child with margins.
    Engine::GameObject* badge = Box("Badge", panel->GetTransform(), {-10, -10}, {40, 40});
    auto* brt = RectTransform::Of(badge);
    brt->anchorMin = brt->anchorMax = {1.f, 1.f};
    brt->pivot = {1.f, 1.f};
    EXPECT_NEAR(brt->ScreenRect().XMax(), 640.f + 400.f - 10.f, 0.01f);
    EXPECT_NEAR(brt->ScreenRect().y, 910.f - 300.f + 10.f, 0.01f);
    Engine::GameObject* fill = Box("Fill", panel->GetTransform(), {0, 0}, {0, 0});
    auto* frt = RectTransform::Of(fill);
    frt->Stretch();
    frt->SetOffsetMin({20, 20});
    frt->SetOffsetMax({-20, -20});
    EXPECT_NEAR(frt->Size().x, 360.f, 0.01f);
    EXPECT_NEAR(frt->Size().y, 260.f, 0.01f);
    EXPECT_NEAR(frt->ScreenCenter().x, prt->ScreenCenter().x, 0.01f);

    // Turned a quarter: the hit area turns with it; scaled to zero takes no hits.
    Engine::GameObject* bar = Box("Bar", Layer(), {0, -500}, {400, 40});
    bar->GetTransform()->SetLocalRotation(90.f);
    auto* bar_rt = RectTransform::Of(bar);
    EXPECT_TRUE(bar_rt->ContainsScreenPoint(Screen(0, -500 + 150)));
    EXPECT_FALSE(bar_rt->ContainsScreenPoint(Screen(150, -500)));
    bar->GetTransform()->SetLocalScale(0.f);
    EXPECT_FALSE(bar_rt->ContainsScreenPoint(Screen(0, -500)));
}

TEST_F(ElementsTest, GridLayoutPlacesCellsRowByRow) {
    Engine::GameObject* grid = Box("Grid", Layer(), {0, 0}, {330, 400});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    // Cells start at 1 x 1, so the width of 100 below can only come from the layout.
    for (int i = 0; i < 5; ++i) cells.push_back(RectTransform::Of(Box("C", grid->GetTransform(), {}, {1, 1})));
    // The layout is run by hand, so the rects can be read without stepping a frame.
    g->SetLayout();
    // Grid top-left is at screen (375, 760); cell 4 is row 1, column 1.
    Engine::Rect c4 = cells[4]->ScreenRect();
    // Index 4 in three columns is row 4 / 3 = 1 and column 4 % 3 = 1. Each step is a cell plus its
    // spacing, 100 + 10 = 110, on both axes.
    EXPECT_NEAR(c4.x, 375.f + 110.f, 0.01f);
    EXPECT_NEAR(c4.y, 760.f + 110.f, 0.01f);
    EXPECT_NEAR(c4.width, 100.f, 0.01f);
    // Five cells in three columns need two rows: 2 * 100 + 10 = 210. The preferred height follows
    // the cells, not the grid's own 400.
    EXPECT_NEAR(g->PreferredSize().y, 210.f, 0.01f);
}

TEST(RichText, ColourTagsSplitRunsAndUnknownTagsStayText) {
    auto runs = Text::ParseRich("得到<color=#37EF8C>100</color>能量水晶", true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_NEAR(runs[1].color.g, 0xEF / 255.f, 1e-3f);
    EXPECT_FALSE(runs[2].hasColor);
    Text t;
    struct Case {
        const char* in;
        const char* plain;
    };
    for (Case c : {Case{"<color=#FF0000>红</color>", "红"}, Case{"a<b>c", "a<b>c"},
                   Case{"<color=nope>x", "<color=nope>x"}, Case{"<color=#FF0000>open", "open"}, Case{"", ""}}) {
        t.SetText(c.in);
        EXPECT_EQ(t.PlainText(), c.plain) << c.in;
    }
    t.richText = false;
    t.SetText("<color=#FF0000>x</color>");
    EXPECT_EQ(t.PlainText(), "<color=#FF0000>x</color>");
}

TEST(RichText, MarkedWordsShowHighlightedWithBracketsOnlyInChinese) {
    auto& loc = Framework::Localization::Instance();
    const Framework::Language before = loc.CurrentLanguage();
    loc.SetReader(nullptr);
    loc.SetLanguage(Framework::Language::English);
    auto runs = Text::ParseRich("Hold the 【battle flag】 high", true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Hold the ");
    EXPECT_EQ(runs[1].text, "battle flag");
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(runs[1].color, Text::EmphasisColor);
    EXPECT_FALSE(runs[2].hasColor);
    for (auto language : {Framework::Language::ChineseSimplified, Framework::Language::ChineseTraditional}) {
        loc.SetLanguage(language);
        runs = Text::ParseRich("升起了【交战旗帜】。", true);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[1].text, "【交战旗帜】");
        EXPECT_EQ(runs[1].color, Text::EmphasisColor);
    }
    // Unmatched or plain: nothing is lost.
    EXPECT_EQ(Text::ParseRich("a】b", true).size(), 2u);
    EXPECT_EQ(Text::ParseRich("【x】", false)[0].text, "【x】");
    loc.SetLanguage(before);
    loc.ClearCatalogue();
}

TEST_F(ElementsTest, TextPreferredWidthGrowsWithTheText) {
    assets.AddFont();
    Engine::GameObject* go = Engine::GameObject::Create("Label", Layer());
    auto* t = go->AddComponent<Text>();
    t->fontSize = 40;
    t->SetText("能量");
    float two = t->PreferredWidth();
    t->SetText("能量水晶");
    float four = t->PreferredWidth();
    EXPECT_GT(two, 0.f);
    EXPECT_NEAR(four, 2.f * two, 4.f);
    t->SetText("<color=#FF0000>能量</color>水晶"); // tags take no room
    EXPECT_NEAR(t->PreferredWidth(), four, 4.f);
    // Wrapped at its width: more lines, more height.
    RectTransform::Of(go)->sizeDelta = {90, 50};
    t->SetText("能量水晶能量水晶");
    EXPECT_GT(t->PreferredHeight(), 3.f * 40.f);
}

TEST_F(ElementsTest, DigitsOnlyInputKeepsDigitsAndEndsTheEditOnReturn) {
    Engine::GameObject* go = Box("Input", Layer(), {0, 0}, {400, 80});
    // No line links this label to the field, yet the check further down expects it to mirror the
    // field's text, so the field has to find it among its children.
    Engine::GameObject* label = Engine::GameObject::Create("Text", go->GetTransform());
    label->AddComponent<Text>();
    auto* f = go->AddComponent<InputField>();
    f->contentType = InputField::ContentType::DigitsOnly;
    f->characterLimit = 4;
    std::string ended;
    f->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    // Filtering comes before the limit: dropping the non-digits leaves 12345, which is cut to
    // 1234. Cutting to four characters first would leave only 12.
    f->SetText("12a-3.45");
    EXPECT_EQ(f->GetText(), "1234");
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "1234");
    f->SetText("");
    // The click gives the field focus, which it needs before it takes the injected keys.
    Click(Screen(0, 0));
    EXPECT_TRUE(f->IsFocused());
    for (const char* k : {"4", "A", "2"}) {
        Engine::Input::InjectKeyPress(k);
        // Frames run after each key so that the field handles it before the next one is injected.
        Step(2);
    }
    EXPECT_EQ(f->GetText(), "42");
    Engine::Input::InjectKeyPress("Backspace");
    Step(2);
    // Return gives up the focus and hands the final text to the listener. Backspace has already
    // cut 42 to 4, so that is the value expected.
    Engine::Input::InjectKeyPress("Return");
    Step(2);
    EXPECT_FALSE(f->IsFocused());
    EXPECT_EQ(ended, "4");
}

// A focused field shows a blinking cursor just after its text, which follows the
// typing; an unfocused one shows none.
TEST_F(ElementsTest, AFocusedFieldShowsABlinkingCursorAfterItsText) {
    assets.AddFont();
    Engine::GameObject* go = Box("Input", Layer(), {0, 0}, {400, 80});
    Engine::GameObject* label = Engine::GameObject::Create("Text", go->GetTransform());
    RectTransform::Of(label)->Stretch();
    auto* text = label->AddComponent<Text>();
    text->alignment = TextAnchor::MiddleLeft;
    auto* f = go->AddComponent<InputField>();
    Engine::Transform* caretObj = go->GetTransform()->Find("Caret");
    ASSERT_NE(caretObj, nullptr);
    auto* caret = caretObj->GetGameObject()->GetComponent<InputFieldCaret>();
    ASSERT_NE(caret, nullptr);
    EXPECT_FALSE(caret->IsLit());
    Engine::Rect bar;
    ASSERT_TRUE(caret->ScreenBar(bar));
    const float emptyX = bar.x;
    EXPECT_NEAR(emptyX, RectTransform::Of(label)->ScreenRect().x, 4.f) << "an empty field's cursor is at its start";

    Click(Screen(0, 0));
    ASSERT_TRUE(f->IsFocused());
    EXPECT_TRUE(caret->IsLit());
    f->SetText("tester");
    ASSERT_TRUE(caret->ScreenBar(bar));
    const Engine::Rect label_ = RectTransform::Of(label)->ScreenRect();
    const float textRight = label_.x + (text->DrawnLocalRect().XMax() - RectTransform::Of(label)->LocalRect().x) *
                                           label_.width / RectTransform::Of(label)->LocalRect().width;
    EXPECT_GT(bar.x, emptyX + 20.f);
    EXPECT_NEAR(bar.x, textRight, 4.f) << "just after the text";
    // Off for the second half of each blink.
    Step(static_cast<int>(InputFieldCaret::BlinkPeriod * 0.75f * 60.f));
    EXPECT_FALSE(caret->IsLit());
    Step(static_cast<int>(InputFieldCaret::BlinkPeriod * 0.5f * 60.f));
    EXPECT_TRUE(caret->IsLit());
    f->DeactivateInputField();
    EXPECT_FALSE(caret->IsLit());
}

TEST_F(ElementsTest, LongPressFiresOnceAfterItsThresholdAndSwallowsTheClick) {
    Engine::GameObject* go = Box("Hold", Layer(), {0, 0}, {200, 200});
    auto* b = go->AddComponent<LongPressButton>();
    b->longThreshold = 0.5f;
    int longs = 0, clicks = 0;
    b->onLongPress.AddListener([&] { ++longs; });
    b->onClick.AddListener([&] { ++clicks; });
    Press(Screen(0, 0));
    Step(20);
    EXPECT_EQ(longs, 0);
    Step(25);
    EXPECT_EQ(longs, 1);
    Step(60);
    EXPECT_EQ(longs, 1);
    Release(Screen(0, 0));
    EXPECT_EQ(clicks, 0);
    Click(Screen(0, 0)); // a short tap is a click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longs, 1);
}

namespace {

// Binary mode keeps PNG bytes unchanged on platforms that translate line ends. A file that cannot
// be opened yields an empty string rather than an error, so a caller that needs the content has to
// test for that.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SampleWindow : public UIWindow {};

} // namespace

// The sample layout of content/ui opens, binds and renders with the package's
// sprites when a package was built (the screenshot is left for a look).
TEST_F(ElementsTest, SampleLayoutOpensAndRenders) {
    std::string layout = ReadFile(EngineTest::SourceRoot() + "/content/ui/UIToolkitSample.json");
    ASSERT_FALSE(layout.empty());
    assets.Write("UIToolkitSample.json", layout);
    assets.AddFont();
    // The variable may be unset, and building a std::string from a null pointer is undefined,
    // hence the test before the conversion. An empty sprite folder then means that no sprite is
    // copied.
    const char* content = std::getenv("QUARVEL_CONTENT");
    std::string sprites = content ? std::string(content) + "/sprites" : std::string();
    for (const char* s : {"Ui_Panel", "Ui_Button_Normal", "Ui_Button_Pressed", "Ui_Slider_Bar", "Ui_Slider_Fill",
                          "Ui_Slider_Handle", "Icon_Ore"}) {
        std::string p = sprites + "/" + s + ".png";
        // The empty test comes first because the path would otherwise start at the file system
        // root. Missing sprites are skipped, so the layout still has to open without them.
        if (!sprites.empty() && std::filesystem::exists(p)) assets.Write(std::string(s) + ".png", ReadFile(p));
    }
    UIModule::Instance().RegisterWindow<SampleWindow>("UIToolkitSample", {});
    UIModule::Instance().ShowUI("UIToolkitSample");
    Step(2);
    UIElementInfo ok = UIQuery::Query("UIToolkitSample", "Root/Panel/m_btnOk");
    EXPECT_TRUE(ok.visible);
    EXPECT_EQ(UIQuery::Query("UIToolkitSample", "Root/Panel/m_btnOk/Label").text, "确定");
    std::string shot = (std::filesystem::temp_directory_path() / "quarvel-ui-sample.png").string();
    // Only the success of the capture is tested; the pixels are not compared.
    EXPECT_TRUE(Engine::Application::Instance().CaptureScreenshot(shot));
}

namespace {

// Labels follow the current language as they draw, keep their source for
// scripts, shrink to fit when asked and say when a text runs past them.
class LabelLanguageTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        assets.AddFont();
        auto& loc = Localization::Instance();
        m_before = loc.CurrentLanguage();
        loc.SetReader([](const std::string& asset, std::string& text, std::string&) {
            if (asset != "i18n_English") return false;
            text = R"({"entries":{"游戏版本: {0}":"Game version: {0}","图鉴":"Handbook of every race"}})";
            return true;
        });
        loc.SetLanguage(Language::English);
    }
    void TearDown() override {
        auto& loc = Localization::Instance();
        loc.SetReader(nullptr);
        loc.SetLanguage(m_before);
        loc.ClearCatalogue();
        Fixture::TearDown();
    }
    Text* Label(Vector2 size, int fontSize) {
        Engine::GameObject* go = Box("Label", Layer(), {0, 0}, size);
        auto* t = go->AddComponent<Text>();
        t->fontSize = fontSize;
        t->wordWrapping = false;
        return t;
    }
    Language m_before = Language::ChineseSimplified;
};

TEST_F(LabelLanguageTest, ShowsTheCurrentLanguageAndKeepsTheSource) {
    Text* t = Label({600, 80}, 40);
    t->SetText("游戏版本: {0}", {"0.1.0"});
    EXPECT_EQ(t->PlainText(), "Game version: 0.1.0");
    EXPECT_EQ(t->SourcePlainText(), "游戏版本: 0.1.0");
    Localization::Instance().SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(t->PlainText(), "游戏版本: 0.1.0");
    Localization::Instance().SetLanguage(Language::English);
    t->translate = false; // a language's own name
    EXPECT_EQ(t->PlainText(), "游戏版本: 0.1.0");
}

TEST_F(LabelLanguageTest, BestFitShrinksUntilTheTextFitsAndOverflowIsReported) {
    Text* t = Label({200, 60}, 48);
    t->SetText("图鉴");
    std::string why;
    ASSERT_TRUE(t->Overflows(&why)); // the English is far wider than 200
    EXPECT_NE(why.find("has 200 x 60"), std::string::npos) << why;
    t->bestFit = true;
    t->minFontSize = 8;
    EXPECT_LT(t->EffectiveFontSize(), 48);
    EXPECT_FALSE(t->Overflows(&why)) << why;
    EXPECT_LE(t->PreferredWidth(), 201.f);
    // Not below the smallest size: then it still overflows, and says so.
    t->minFontSize = 40;
    EXPECT_EQ(t->EffectiveFontSize(), 40);
    EXPECT_TRUE(t->Overflows());
    // In Chinese the same label fits at its own size.
    Localization::Instance().SetLanguage(Language::ChineseSimplified);
    EXPECT_EQ(t->EffectiveFontSize(), 48);
    EXPECT_FALSE(t->Overflows());
}

// A closing mark never starts a line: the character before it comes along.
TEST_F(LabelLanguageTest, AClosingMarkNeverStartsALine) {
    Text* probe = Label({2000, 80}, 40);
    const std::string head = "循环生态：每诞生一名成员，星球消耗的资源减少1";
    probe->SetText(head);
    const float fits = probe->PreferredWidth() + 2.f; // the head fits, its full stop does not
    const auto lines = Text::WrapLines(head + "。", 40, fits);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "1。");
    EXPECT_EQ(lines[0] + lines[1], head + "。");
    probe->SetText("资源减少好");
    const auto two = Text::WrapLines("资源减少好。", 40, probe->PreferredWidth() + 2.f);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], "好。");
    // A mark alone on a line that has nothing else to give stays where it is.
    probe->SetText("。");
    EXPECT_EQ(Text::WrapLines("好。", 40, probe->PreferredWidth() + 1.f).size(), 2u);
}

// A label filling a button fits its own rectangle yet reaches under the button's
// rim (the 9-slice side borders); inset by the rim it fits; a number laid out beside
// its icon is not on the icon.
TEST_F(LabelLanguageTest, ATextUnderItsButtonsRimIsReportedAndOneBesideItsIconIsNot) {
    Engine::GameObject* button = Box("Button", Layer(), {0, 0}, {220, 100});
    auto* img = button->GetComponent<Image>(); // every box has one
    img->type = Image::Type::Sliced;
    img->borderLeft = img->borderRight = 32.f;
    Engine::GameObject* go = Box("Text", button->GetTransform(), {0, 0}, {220, 100});
    auto* t = go->AddComponent<Text>();
    t->wordWrapping = false;
    t->fontSize = 40;
    t->SetText("Handbook");
    ASSERT_GT(t->PreferredWidth(), 220.f - 64.f);
    ASSERT_LT(t->PreferredWidth(), 220.f);
    std::string why;
    EXPECT_FALSE(t->Overflows(&why)) << why;
    EXPECT_TRUE(TextFit::LeavesBacking(*t, &why));
    EXPECT_NE(why.find("inner box of Button"), std::string::npos) << why;
    t->alignment = TextAnchor::MiddleLeft; // now only its right end is under the rim
    EXPECT_TRUE(TextFit::LeavesBacking(*t));
    t->alignment = TextAnchor::MiddleCenter;
    t->fontSize = 24;
    EXPECT_FALSE(TextFit::LeavesBacking(*t, &why)) << why;

    Engine::GameObject* icon = Box("Icon", Layer(), {0, 200}, {60, 60});
    Engine::GameObject* num = Box("Num", icon->GetTransform(), {120, 0}, {160, 60});
    auto* n = num->AddComponent<Text>();
    n->wordWrapping = false;
    n->SetText("12345");
    EXPECT_FALSE(TextFit::LeavesBacking(*n, &why)) << why;
}

} // namespace
TEST_F(ElementsTest, AGraphicDrawnAtNextToNoAlphaIsNotVisible) {
    // A red dot switched off keeps its object and draws at alpha 0.01: nothing shows.
    Engine::GameObject* button = Box("Button", Layer(), {0, 0}, {200, 96});
    button->GetComponent<Image>()->SetAlpha(0.f); // a clear hit area still counts as there
    Engine::GameObject* dot = Box("Dot", button->GetTransform(), {95, 35}, {44, 44});
    auto* image = dot->GetComponent<Image>();
    image->raycastTarget = false;
    EXPECT_TRUE(UIQuery::IsVisible(dot));
    image->SetAlpha(0.01f);
    EXPECT_FALSE(UIQuery::IsVisible(dot));
    EXPECT_TRUE(UIQuery::IsVisible(button));
    image->SetAlpha(1.f);
    image->tint.a = 0.f;
    EXPECT_FALSE(UIQuery::IsVisible(dot));
}

// The readable floor on a phone held sideways (2532 x 1170 pixels at ratio 3: 1080
// units high with it, 1920 without): kept while every control the plain layout shows
// stays on the screen, dropped for a panel made for the full portrait height. What
// runs off the screen at the plain scale too is the layout's own look and counts not;
// a portrait phone never loses the floor.
TEST_F(ElementsTest, ReadableFloorStaysOnlyWhileTheControlsStayOnTheScreen) {
    CanvasScaler* scaler = UIModule::Instance().Scaler();
    ASSERT_NE(scaler, nullptr);
    struct Case {
        const char* name;
        int w, h;
        Vector2 pos, size;
        bool fits;
        float canvasH;
    };
    const Case cases[] = {
        {"short panel", 2532, 1170, {0, 0}, {600, 1000}, true, 1080},
        {"tall panel", 2532, 1170, {0, 0}, {600, 1800}, false, 1920},
        {"beyond the plain screen", 2532, 1170, {0, 1100}, {600, 200}, true, 1080},
        {"tall panel upright", 1170, 2532, {0, 0}, {600, 1800}, true, 2532 * 1080.f / 1170},
    };
    for (const Case& c : cases) {
        Engine::Screen::Set(c.w, c.h, 3.f);
        scaler->minPointsPerUnit = UIReference::MinPointsPerUnit;
        Engine::GameObject* panel = Box("Panel", Layer(), c.pos, c.size);
        ScreenFit fit;
        const Engine::GameObject* key = panel;
        fit.Check(UIModule::Instance().Canvas(), *scaler, {key});
        EXPECT_EQ(fit.Fits(), c.fits) << c.name << " (" << fit.Offender() << ")";
        EXPECT_NEAR(scaler->CanvasSize().y, c.canvasH, 0.5f) << c.name;
        if (!c.fits) { EXPECT_EQ(fit.Offender(), "UI/Panel") << c.name; }
        Engine::GameObject::DestroyImmediate(panel);
    }
    Engine::Screen::Set(1080, 1920, 1.f);
    scaler->minPointsPerUnit = UIReference::MinPointsPerUnit;
}

// A notch and a home bar: the UI layer (HUD, full windows) keeps inside the safe area,
// the layers above it (popups, curtains) cover the whole screen; a full safe area
// gives the whole screen back.
TEST_F(ElementsTest, TheUiLayerKeepsInsideTheSafeArea) {
    auto& ui = UIModule::Instance();
    const auto rectOf = [](Engine::Transform* t) { return RectTransform::Of(t->GetGameObject())->ScreenRect(); };
    Engine::Screen::Set(1170, 2532, 3.f);
    Engine::Screen::SetSafeArea({0.f, 141.f, 1170.f, 2289.f});
    ui.CheckFit();
    const Engine::Rect inside = rectOf(ui.LayerRoot(UILayer::UI)), top = rectOf(ui.LayerRoot(UILayer::Top));
    EXPECT_NEAR(inside.y, 141.f, 0.5f);
    EXPECT_NEAR(inside.y + inside.height, 2430.f, 0.5f);
    EXPECT_NEAR(inside.width, 1170.f, 0.5f);
    EXPECT_NEAR(top.y, 0.f, 0.5f);
    EXPECT_NEAR(top.height, 2532.f, 0.5f);
    Engine::Screen::Set(1080, 1920, 1.f);
    Engine::Screen::SetSafeArea({0.f, 0.f, 1080.f, 1920.f});
    ui.CheckFit();
    const Engine::Rect whole = rectOf(ui.LayerRoot(UILayer::UI));
    EXPECT_NEAR(whole.y, 0.f, 0.5f);
    EXPECT_NEAR(whole.height, 1920.f, 0.5f);
}
