/*
 * Builds small scenes in a headless app, renders one frame to a PNG, loads that PNG back and
 * checks its pixels. The fixture writes coloured test images and sets up a camera with a known
 * background and a scale of 100 px per unit, so each world position maps to a pixel that can be
 * worked out by hand. A test places its objects first, then captures: the capture requests a
 * screenshot, steps the app once and returns the path, which the pixel reader opens. The
 * application and renderer are reached through singletons, so tests that add callbacks or change
 * the world scale undo it themselves. The last test starts its own app and draws a real scene
 * instead.
 */
#include "Engine/render/Camera.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Screen.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TextLabel.h"
#include "Engine/render/TextRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/SceneManager.h"
#include "unit/Engine/EngineTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// Lets gtest print a mismatched pixel as a colour triple instead of raw bytes.
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A w x h PNG: left half `left`, right half `right` (so flips are visible).
void WritePng(const std::string& path, int w, int h, Rgb left, Rgb right) {
    // ASSERT_* returns from the enclosing function, which must therefore return void; a failure
    // here ends this helper, not the calling test.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // The right half takes w - w / 2 so an odd width is still fully covered: w = 5 gives halves of
    // 2 and 3 pixels.
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, Uint8(left.r), Uint8(left.g), Uint8(left.b), 255));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(right.r), Uint8(right.g), Uint8(right.b), 255));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// Owns one decoded image for its lifetime. Check Ok() first: the other accessors dereference the
// surface, which stays null when the file cannot be loaded or converted.
class Shot {
public:
    explicit Shot(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        // Converting to one fixed 32-bit format lets At() read each pixel as a single word,
        // whatever layout the PNG loader chose.
        if (raw) m_s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
    }
    ~Shot() { SDL_FreeSurface(m_s); }
    bool Ok() const { return m_s != nullptr; }
    int W() const { return m_s->w; }
    int H() const { return m_s->h; }
    Rgb At(int x, int y) const {
        // The pitch is in bytes and may include row padding, so pitch / 4, not the width, is the
        // step between rows. The coordinates must lie inside the image.
        uint32_t p = static_cast<uint32_t*>(m_s->pixels)[y * (m_s->pitch / 4) + x];
        return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
    }
    // Counts pixels in the half-open box [x0, x1) by [y0, y1) that differ from bg. The match is
    // exact, so a faintly blended glyph edge counts too.
    int CountNot(Rgb bg, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!(At(x, y) == bg)) ++n;
        return n;
    }

private:
    SDL_Surface* m_s = nullptr;
};

// kBg is the camera's clear colour and differs from every sprite colour here, so an exact match
// means nothing was drawn at that pixel.
const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255}, kBg{10, 20, 30};

struct RenderTest : ::testing::Test {
    EngineTest::HeadlessApp app{200, 200};
    EngineTest::TempAssets assets;
    Camera* cam = nullptr;
    void SetUp() override {
        ASSERT_TRUE(app.ok);
        WritePng(assets.Dir() + "/red_blue.png", 50, 50, kRed, kBlue);
        WritePng(assets.Dir() + "/white.png", 20, 10, kWhite, kWhite);
        WritePng(assets.Dir() + "/green.png", 20, 20, kGreen, kGreen);
        assets.AddFont();
        GameObject* c = GameObject::Create("Cam");
        // The camera sits at z = -10 and looks towards the objects at z = 0.
        c->GetTransform()->SetLocalPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        // The orthographic size is half the view height in units: 200 px / (2 * 1) = 100 px per
        // unit.
        cam->SetOrthographicSize(1.f); // 200 px high view: 100 px per unit
        cam->SetBackgroundColor(Color::FromBytes(kBg.r, kBg.g, kBg.b));
    }
    // The name serves both as the object's name and as the sprite name, which is the PNG's file
    // name without its extension.
    SpriteRenderer* Sprite(const std::string& name, Vector3 pos) {
        GameObject* g = GameObject::Create(name);
        g->GetTransform()->SetLocalPosition(pos);
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->SetSprite(name);
        return sr;
    }
    std::string ShotPath(const std::string& n) { return assets.Dir() + "/" + n + "_shot.png"; }
    // The request must come before Step(), since a headless app draws a frame only when a
    // screenshot is wanted. EXPECT is used because ASSERT cannot appear in a function that returns
    // a value.
    std::string Capture(const std::string& n) {
        std::string p = ShotPath(n);
        Application::Instance().RequestScreenshot(p);
        Application::Instance().Step();
        EXPECT_TRUE(Application::Instance().LastScreenshotOk());
        return p;
    }
};
} // namespace

TEST_F(RenderTest, SpritesLandWherePlacedWithFlipTintRotationAndOrder) {
    // World to pixel is x = 100 + 100 * wx and y = 100 - 100 * wy, as screen y grows downwards. So
    // (-0.6, 0.6) lands at (40, 40).
    Sprite("red_blue", {0, 0, 0});                              // 50x50 px at the centre
    Sprite("red_blue", {-0.6f, 0.6f, 0})->SetFlipX(true);       // blue on the left now
    Sprite("white", {0.6f, -0.6f, 0})->SetColor(Color::Blue()); // tinted
    auto* rot = Sprite("white", {0.6f, 0.6f, 0});               // 20x10, turned upright
    rot->GetTransform()->SetLocalRotation(90);
    auto* under = Sprite("green", {-0.6f, -0.6f, 0});
    auto* over = Sprite("white", {-0.6f, -0.6f, 0});
    over->SetSortingOrder(1);
    under->SetSortingOrder(0);

    Shot s(Capture("sprites"));
    ASSERT_TRUE(s.Ok());
    ASSERT_EQ(s.W(), 200);
    EXPECT_EQ(s.At(90, 100), kRed); // left half of the centre sprite
    EXPECT_EQ(s.At(110, 100), kBlue);
    EXPECT_EQ(s.At(70, 100), kBg);  // just outside (sprite spans 75..125)
    EXPECT_EQ(s.At(30, 40), kBlue); // flipped sprite, centre (40, 40)
    EXPECT_EQ(s.At(50, 40), kRed);
    EXPECT_EQ(s.At(160, 160), kBlue); // white tinted blue
    // Unrotated, the sprite would cover x 150..170 and y 35..45. This point is covered only after
    // the turn, and the next one only without it.
    EXPECT_EQ(s.At(160, 46), kWhite); // rotated: 10 wide, 20 high around (160, 40)
    EXPECT_EQ(s.At(150, 40), kBg);
    EXPECT_EQ(s.At(40, 160), kWhite); // higher order on top
    // Sprites hidden behind others still count: centre, flipped, tinted, rotated, under and over.
    EXPECT_EQ(Renderer::Instance().Stats().spritesDrawn, 6u);
}

TEST_F(RenderTest, HeadlessDrawsOnlyForScreenshotsAndCullsByLayerAndScreen) {
    uint64_t before = Renderer::Instance().Stats().framesRendered;
    Application::Instance().Step();
    EXPECT_EQ(Renderer::Instance().Stats().framesRendered, before);

    auto* hidden = Sprite("green", {0, 0, 0});
    hidden->GetGameObject()->SetLayer(8);
    // Clears bit 8 alone, so the camera skips layer 8 and still sees the other layers.
    cam->SetCullingMask(~(1u << 8));
    Sprite("green", {50, 0, 0}); // far off screen
    Shot s(Capture("culled"));
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(s.At(100, 100), kBg);
    EXPECT_EQ(Renderer::Instance().Stats().spritesDrawn, 0u);
    // Only the off-screen sprite counts as culled; the one masked out by its layer appears in
    // neither counter.
    EXPECT_EQ(Renderer::Instance().Stats().spritesCulled, 1u);
    EXPECT_EQ(Renderer::Instance().Stats().framesRendered, before + 1);
}

TEST_F(RenderTest, MissingSpriteDrawsNothingAndIsLoggedOnce) {
    // Capturing starts before the sprites exist, so a message logged at any point from their
    // creation to the drawing is counted.
    EngineTest::LogCapture log;
    Sprite("BG_NoSuchSprite", {0, 0, 0});
    Sprite("BG_NoSuchSprite", {0.5f, 0, 0});
    Shot s(Capture("missing"));
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(s.CountNot(kBg, 0, 0, 200, 200), 0);
    EXPECT_EQ(log.Count("BG_NoSuchSprite"), 1);
}

TEST_F(RenderTest, ChineseTextRendersNonEmpty) {
    ASSERT_TRUE(TextRenderer::Instance().HasFont());
    Vector2 size = TextRenderer::Instance().Measure("能量水晶", 32);
    EXPECT_GT(size.x, 100.f); // four full-width glyphs, not four boxes of nothing
    EXPECT_GT(size.y, 20.f);
    // The collection's proportional face, not its monospaced one.
    EXPECT_LT(TextRenderer::Instance().Measure("iiiiii", 32).x, TextRenderer::Instance().Measure("MMMMMM", 32).x * 0.7f);

    GameObject* g = GameObject::Create("Label");
    auto* label = g->AddComponent<TextLabel>();
    label->SetText("能量水晶");
    label->SetFontSize(32);
    label->SetColor(Color::White());
    Shot s(Capture("text"));
    ASSERT_TRUE(s.Ok());
    // The label is centred at y = 100, so 32 px text fits within rows 80 to 119.
    int inked = s.CountNot(kBg, 0, 80, 200, 120);
    EXPECT_GT(inked, 100);
    EXPECT_EQ(s.CountNot(kBg, 0, 0, 200, 60), 0); // centred on the origin, nothing far above
}

// A label far out keeps its floor on screen, and its outline rings the glyphs.
TEST_F(RenderTest, TextLabelsKeepAFloorOnTheirSizeAndDrawTheirOutline) {
    GameObject* g = GameObject::Create("Label");
    auto* label = g->AddComponent<TextLabel>();
    label->SetText("88");
    label->SetFontSize(2); // 2 px at 100 px per unit: a speck
    label->SetColor(Color::White());
    {
        Shot s(Capture("tiny_text"));
        ASSERT_TRUE(s.Ok());
        EXPECT_LT(s.CountNot(kBg, 0, 0, 200, 200), 30) << "without a floor, a speck";
    }
    label->SetMinScreenShare(0.15f); // of the 200 px screen: 30 px
    label->SetOutline(Color::FromBytes(255, 0, 0));
    Shot s(Capture("floored_text"));
    ASSERT_TRUE(s.Ok());
    int white = 0, red = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 50; x < 150; ++x) {
            const Rgb p = s.At(x, y);
            // Thresholds replace exact colours because smoothed glyph edges blend white, red and
            // background. No pixel can pass both tests.
            white += p.r > 200 && p.g > 200 && p.b > 200;
            red += p.r > 150 && p.g < 80 && p.b < 80;
        }
    EXPECT_GT(white, 40) << "drawn at the floor's size";
    EXPECT_GT(red, 20) << "the outline shows around the glyphs";
    GameObject::DestroyImmediate(g);
}

// The world drawn at half resolution: its sprites lose detail, but world text (drawn
// after the stretched world) and the interface (drawn after both) are the same pixels
// as at full scale.
TEST_F(RenderTest, AScaledWorldKeepsWorldTextAndTheInterfaceAtFullResolution) {
    Sprite("red_blue", {0, 0, 0});
    Sprite("white", {0.6f, 0.3f, 0})->GetTransform()->SetLocalRotation(30); // stair-stepped edges
    GameObject* g = GameObject::Create("Label");
    g->GetTransform()->SetLocalPosition({0, -0.6f, 0});
    auto* label = g->AddComponent<TextLabel>();
    label->SetText("88");
    label->SetFontSize(30);
    // One-pixel shapes at odd coordinates cannot survive a trip through a half-size target
    // unchanged, so an interface drawn at the world's scale would show up as differing pixels.
    const int ui = Application::Instance().AddCallback(Phase::RenderUI, [] {
        Renderer::Instance().DrawLine({20.f, 11.f}, {180.f, 11.f}, Color::White());
        Renderer::Instance().FillRect(Rect(21.f, 15.f, 1.f, 7.f), Color::Blue());
    });
    Renderer& r = Renderer::Instance();
    Shot full(Capture("full_scale"));
    EXPECT_EQ(r.WorldWidth(), 200);
    r.SetWorldScale(0.5f);
    Shot half(Capture("half_scale"));
    EXPECT_EQ(r.WorldWidth(), 100);
    EXPECT_EQ(r.WorldHeight(), 100);
    // The scale, callback and label are put back before the first ASSERT, which could leave the
    // test early and skip the cleanup.
    r.SetWorldScale(1.f);
    Application::Instance().RemoveCallback(ui);
    GameObject::DestroyImmediate(g);
    ASSERT_TRUE(full.Ok() && half.Ok());
    ASSERT_EQ(half.W(), 200) << "the output keeps its size";

    auto differing = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += !(full.At(x, y) == half.At(x, y));
        return n;
    };
    // Without this check, the zero difference below would also hold if the label were missing from
    // both shots.
    EXPECT_GT(full.CountNot(kBg, 60, 140, 140, 190), 30) << "the label is drawn";
    EXPECT_EQ(differing(60, 140, 140, 190), 0) << "world text stays at full resolution";
    EXPECT_EQ(differing(0, 0, 200, 25), 0) << "the interface stays at full resolution";
    EXPECT_EQ(full.At(100, 11), kWhite);
    // The box surrounds the rotated sprite, centred at (160, 70), whose slanted edges change most
    // when drawn at half size.
    EXPECT_GT(differing(140, 50, 180, 90), 0) << "the world's sprites are drawn at half resolution";
    // Both points lie 12 px from the colour seam and 13 px from the sprite's edge, clear of any
    // blending caused by stretching.
    EXPECT_EQ(half.At(112, 100), kBlue) << "and still where they belong";
    EXPECT_EQ(half.At(88, 100), kRed);
}

TEST_F(RenderTest, CameraConvertsBetweenScreenAndWorld) {
    cam->GetTransform()->SetLocalPosition({3, -2, -10});
    cam->SetOrthographicSize(4.f); // 25 px per unit at 200 px
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 25.f);
    Vector3 w = cam->ScreenToWorldPoint({100, 100, 0});
    EXPECT_FLOAT_EQ(w.x, 3.f);
    EXPECT_FLOAT_EQ(w.y, -2.f);
    EXPECT_FLOAT_EQ(w.z, -10.f);
    // The input z is the distance from the camera: -10 + 10 = 0. The corner is 100 px from the
    // centre, or 4 units, giving x = 3 - 4 = -1 and y = -2 + 4 = 2.
    Vector3 corner = cam->ScreenToWorldPoint({0, 0, 10}); // top-left of the screen
    EXPECT_FLOAT_EQ(corner.x, -1.f);
    EXPECT_FLOAT_EQ(corner.y, 2.f);
    EXPECT_FLOAT_EQ(corner.z, 0.f);
    // The inverse of the corner case above; z comes back as the depth from the camera, 0 - (-10) =
    // 10.
    Vector3 back = cam->WorldToScreenPoint({-1, 2, 0});
    EXPECT_FLOAT_EQ(back.x, 0.f);
    EXPECT_FLOAT_EQ(back.y, 0.f);
    EXPECT_FLOAT_EQ(back.z, 10.f);
}

TEST_F(RenderTest, PrimitivesDrawInScreenPixelsAndClip) {
    int id = Application::Instance().AddCallback(Phase::RenderUI, [] {
        Renderer& r = Renderer::Instance();
        r.FillRect(Rect(10, 10, 20, 20), Color::Red());
        // The circle spans x 70..130 and the clip starts at x = 100, so (90, 150) is inside the
        // circle but must stay background.
        r.PushClip(Rect(100, 0, 100, 200));
        r.FillCircle({100, 150}, 30, Color::Green()); // left half clipped away
        // The clip must be popped before the line is drawn, or its left half, including the
        // checked pixel (50, 199), would be cut off.
        r.PopClip();
        r.DrawLine({0, 199}, {199, 199}, Color::Blue());
    });
    Shot s(Capture("primitives"));
    Application::Instance().RemoveCallback(id);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(s.At(20, 20), kRed);
    EXPECT_EQ(s.At(110, 150), kGreen);
    EXPECT_EQ(s.At(90, 150), kBg);
    EXPECT_EQ(s.At(50, 199), kBlue);
}

// The whole path a battle takes: the real GamePlay scene, an instanced prefab on the
// entity layer, sprites and Chinese text, saved to a PNG.
TEST(RenderScene, GamePlaySceneWithPrefabToScreenshot) {
    EngineTest::HeadlessApp app(270, 480);
    ASSERT_TRUE(app.ok);
    EngineTest::TempAssets assets;
    assets.AddGameScenes();
    assets.AddFont();
    WritePng(assets.Dir() + "/Planet_Test.png", 64, 64, kRed, kBlue);
    // The root's scale of 8 also multiplies the label's offset: -0.6 * 8 = -4.8 units, or about 38
    // px below the centre at 8 px per unit, near y = 278.
    assets.Write("TestPlanetView.json", R"({"name": "Planet", "layer": 8, "scale": 8, "components": [],
      "children": [
        {"name": "Body", "layer": 8, "components": [{"type": "SpriteRenderer", "sprite": "Planet_Test"}]},
        {"name": "Label", "layer": 8, "position": [0, -0.6, 0],
         "components": [{"type": "TextLabel", "text": "人口 20", "fontSize": 20, "color": "#37EF8C"}]}
      ]})");
    ASSERT_TRUE(SceneManager::Instance().LoadScene("GamePlay"));
    GameObject* view = Prefab::Instantiate("TestPlanetView", Vector3{0, 0, 0}, 0.f);
    ASSERT_NE(view, nullptr);

    // Kept in the working folder (the build's tests folder) for a look by eye.
    std::string out = "engine_gameplay_shot.png";
    Application::Instance().RequestScreenshot(out);
    Application::Instance().Step();
    ASSERT_TRUE(Application::Instance().LastScreenshotOk());
    Shot s(out);
    ASSERT_TRUE(s.Ok());
    // Size 30 over 480 px: 8 px per unit; the 0.64-unit sprite x8 is ~41 px wide.
    EXPECT_EQ(s.At(125, 240), kRed);
    // The screen centre is x = 135 and the sprite spans roughly 115 to 155, so 125 and 145 fall on
    // either side of the colour seam.
    EXPECT_EQ(s.At(145, 240), kBlue);
    // The box starts at y = 270, below the sprite's bottom edge near 260, so only label pixels are
    // counted.
    EXPECT_GT(s.CountNot(Rgb{5, 8, 20}, 80, 270, 190, 300), 30); // the label under it
    EXPECT_EQ(s.At(5, 5), (Rgb{5, 8, 20}));                      // main camera background
}
