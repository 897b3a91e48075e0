// Caches and shortcuts on the per-frame path: they must give exactly what the
// plain computation gives, and notice every change that makes them stale.
#include "Engine/physics/BeingContactSystem.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/SceneManager.h"
#include "unit/Engine/EngineTestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using namespace Engine;

namespace {

// The same bit pattern (not just an equal value: 0 and -0 differ, NaN equals itself).
bool SameBits(float a, float b) {
    uint32_t x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

void ExpectSameBits(Vector3 a, Vector3 b) {
    EXPECT_TRUE(SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

struct FrameCacheTest : ::testing::Test {
    void TearDown() override { SceneManager::Instance().UnloadAll(); }
};

// A rotated, scaled parent under a moved grandparent, with a child below the
// node that gets placed.
struct Chain {
    Transform *top, *mid, *node, *leaf;
    Chain(const char* tag) {
        std::string t = tag;
        top = GameObject::Create(t + "Top")->GetTransform();
        mid = GameObject::Create(t + "Mid")->GetTransform();
        node = GameObject::Create(t + "Node")->GetTransform();
        leaf = GameObject::Create(t + "Leaf")->GetTransform();
        mid->SetParent(top, false);
        node->SetParent(mid, false);
        leaf->SetParent(node, false);
        top->SetLocalPosition({3.1f, -2.7f, 0.f});
        top->SetLocalRotation(17.3f);
        mid->SetLocalPosition({0.9f, 1.3f, 0.f});
        mid->SetLocalRotation(-41.9f);
        mid->SetLocalScale(Vector3{1.7f, 0.6f, 1.f});
        leaf->SetLocalPosition({0.25f, 0.5f, 0.f});
    }
};

} // namespace

TEST_F(FrameCacheTest, SetPositionAndRotationMatchesTheTwoSettersBitForBit) {
    Chain a("A"), b("B");
    const struct {
        Vector3 pos;
        float deg;
    } cases[] = {{{1.f, 2.f, 0.f}, 0.f}, {{-7.3f, 0.01f, 0.f}, 123.4f}, {{1e4f, -3e3f, 0.f}, -725.f}};
    for (const auto& c : cases) {
        a.node->SetPositionAndRotation(c.pos, c.deg);
        b.node->SetPosition(c.pos);
        b.node->SetRotation(c.deg);
        ExpectSameBits(a.node->LocalPosition(), b.node->LocalPosition());
        EXPECT_TRUE(SameBits(a.node->LocalRotation(), b.node->LocalRotation()));
        // The child below moved with it (its cached world pose was dropped).
        ExpectSameBits(a.leaf->Position(), b.leaf->Position());
        EXPECT_TRUE(SameBits(a.leaf->Rotation(), b.leaf->Rotation()));
    }
}

TEST_F(FrameCacheTest, CachedParentInverseFollowsEveryKindOfParentChange) {
    Chain c("C");
    const Vector3 target{4.f, 5.f, 0.f};
    c.node->SetPosition(target); // fills the parent's inverse cache
    auto replace = [&] {
        c.node->SetPosition(target);
        const Vector3 p = c.node->Position();
        EXPECT_NEAR(p.x, target.x, 1e-4f);
        EXPECT_NEAR(p.y, target.y, 1e-4f);
    };
    c.mid->SetLocalRotation(80.f);
    replace();
    c.mid->SetLocalScale(Vector3{0.3f, 2.5f, 1.f});
    replace();
    c.top->SetLocalPosition({-9.f, 1.f, 0.f}); // a grandparent change
    replace();
    c.mid->SetParent(nullptr, false);
    replace();
    // InverseTransformPoint reads the same cache.
    const Vector3 local = c.mid->InverseTransformPoint(c.mid->TransformPoint({1.5f, -2.f, 0.f}));
    EXPECT_NEAR(local.x, 1.5f, 1e-4f);
    EXPECT_NEAR(local.y, -2.f, 1e-4f);
}

TEST(FrameCacheContacts, PairsKeepTheirOrderForIdsAcrossTheWholeRange) {
    BeingContactSystem sys;
    const int g = sys.AddGroup();
    // All touching; ids chosen so that a signed or truncated packing would misorder.
    const uint32_t ids[] = {0xFFFFFFFFu, 0x80000000u, 1u, 0x7FFFFFFFu, 0u};
    for (int i = 0; i < 5; ++i) sys.Add(g, ids[i], 0.1f * static_cast<float>(i), 0.f, 1.f);
    sys.Step();
    const std::vector<BeingContactPair> expect = {{0u, 1u},
                                                  {0u, 0x7FFFFFFFu},
                                                  {0u, 0x80000000u},
                                                  {0u, 0xFFFFFFFFu},
                                                  {1u, 0x7FFFFFFFu},
                                                  {1u, 0x80000000u},
                                                  {1u, 0xFFFFFFFFu},
                                                  {0x7FFFFFFFu, 0x80000000u},
                                                  {0x7FFFFFFFu, 0xFFFFFFFFu},
                                                  {0x80000000u, 0xFFFFFFFFu}};
    auto begins = sys.BeginEvents();
    EXPECT_EQ(std::vector<BeingContactPair>(begins.begin(), begins.end()), expect);
    // Move the top id away: exactly its pairs end.
    sys.SetCircle(sys.Find(0xFFFFFFFFu), 100.f, 100.f, 1.f);
    sys.Step();
    EXPECT_TRUE(sys.BeginEvents().empty());
    auto ends = sys.EndEvents();
    const std::vector<BeingContactPair> ended = {
        {0u, 0xFFFFFFFFu}, {1u, 0xFFFFFFFFu}, {0x7FFFFFFFu, 0xFFFFFFFFu}, {0x80000000u, 0xFFFFFFFFu}};
    EXPECT_EQ(std::vector<BeingContactPair>(ends.begin(), ends.end()), ended);
}

TEST(FrameCacheSprites, TextureLoadsOnFirstNeedNotOnSetSprite) {
    EngineTest::HeadlessApp app{32, 32};
    ASSERT_TRUE(app.ok);
    EngineTest::TempAssets assets;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0xFFFF0000u);
    ASSERT_EQ(IMG_SavePNG(s, (assets.Dir() + "/lazy_red.png").c_str()), 0);
    SDL_FreeSurface(s);
    assets.Rescan();

    TextureCache::Instance().Clear();
    auto* sr = GameObject::Create("Lazy")->AddComponent<SpriteRenderer>();
    sr->SetPixelsPerUnit(20.f);
    sr->SetSprite("lazy_red");
    EXPECT_EQ(sr->SpriteName(), "lazy_red");
    EXPECT_EQ(TextureCache::Instance().Count(), 0u); // nothing decoded yet
    // Asking for the size or the sprite loads it, with the current pixels per unit.
    EXPECT_FLOAT_EQ(sr->LocalSize().x, 2.f);
    EXPECT_FLOAT_EQ(sr->LocalSize().y, 1.f);
    EXPECT_TRUE(sr->GetSprite().IsValid());
    EXPECT_EQ(TextureCache::Instance().Count(), 1u);
    // A clone made before the load resolves on its own; clearing drops the sprite.
    sr->SetSprite("lazy_red");
    auto clone = sr->Clone();
    EXPECT_TRUE(static_cast<SpriteRenderer*>(clone.get())->GetSprite().IsValid());
    sr->SetSprite("");
    EXPECT_FALSE(sr->GetSprite().IsValid());
    EXPECT_TRUE(sr->SpriteName().empty());
    SceneManager::Instance().UnloadAll();
    TextureCache::Instance().Clear();
}
