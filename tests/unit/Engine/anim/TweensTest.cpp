/*
 * Checks the Tweens helpers, which tie a tween to a property of an object or component, and what
 * becomes of such tweens when the object is paused, killed or destroyed. They all run in the
 * shared TweenManager, which AnimSystem::Update steps, so the fixture has to empty it after each
 * test. Completion counters and handle validity show whether a tween finished or was merely
 * dropped.
 */
#include "Engine/anim/AnimSystem.h"
#include "Engine/anim/Tweens.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct TweensTest : ::testing::Test {
    void TearDown() override {
        // Tweens go first, while the objects they write to still exist.
        TweenManager::Instance().KillAll();
        SceneManager::Instance().UnloadAll();
    }
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) AnimSystem::Update(dt, dt);
    }
};
} // namespace

TEST_F(TweensTest, BindingsDriveTheirProperties) {
    GameObject* go = GameObject::Create("Ship");
    Transform* t = go->GetTransform();
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->SetOrthographicSize(10.f);

    Tweens::Move(t, {4, 2, 0}, 1.f).SetEase(Ease::Linear);
    Tweens::Scale(t, 3.f, 1.f).SetEase(Ease::Linear);
    Tweens::Rotate(t, 90.f, 1.f).SetEase(Ease::Linear);
    Tweens::Color(sr, Color(0, 0, 1, 1), 1.f).SetEase(Ease::Linear);
    Tweens::OrthoSize(cam, 30.f, 1.f).SetEase(Ease::OutExpo);
    Step(0.5f);
    // Halfway on linear eases: x from 0 to 4 is 2, scale from 1 to 3 is 2, and red from 1 to 0 is
    // 0.5.
    EXPECT_NEAR(t->Position().x, 2.f, 1e-4f);
    EXPECT_NEAR(t->LocalScale().y, 2.f, 1e-4f);
    EXPECT_NEAR(t->LocalRotation(), 45.f, 1e-3f);
    EXPECT_NEAR(sr->GetColor().r, 0.5f, 1e-4f);
    // OutExpo is nearly done by the midpoint: 10 + 20 x 0.96875 = 29.375.
    EXPECT_NEAR(cam->OrthographicSize(), 10.f + 20.f * (1.f - 1.f / 32.f), 1e-3f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 30.f);

    // Fill-amount style tween of any float, owned by a component.
    float fill = 0.f;
    // The sprite renderer is passed as the owner, which is how the Pause and Kill calls on its
    // object below reach a tween of a local float.
    Tweens::Float(
        sr, [&] { return fill; }, [&](float v) { fill = v; }, 1.f, 0.5f)
        .SetEase(Ease::Linear);
    Tweens::Fade(sr, 0.f, 0.5f);
    Step(0.25f);
    EXPECT_NEAR(fill, 0.5f, 1e-4f);
    Tweens::Pause(go);
    Step(0.25f);
    EXPECT_NEAR(fill, 0.5f, 1e-4f);
    // Completing works on paused tweens too: both jump to their end values.
    Tweens::Kill(go, true);
    EXPECT_FLOAT_EQ(fill, 1.f);
    EXPECT_FLOAT_EQ(sr->Alpha(), 0.f);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweensTest, ATweenWhoseObjectIsDestroyedStopsWithoutTouchingIt) {
    GameObject* go = GameObject::Create("Being");
    auto* sr = go->AddComponent<SpriteRenderer>();
    int completed = 0;
    Tween grow = Tweens::Scale(go->GetTransform(), 1.f, 1.f).OnComplete([&] { ++completed; });
    Tween fade = Tweens::Fade(sr, 0.f, 1.f).OnComplete([&] { ++completed; });
    Sequence seq = TweenManager::Instance().CreateSequence();
    // The move would begin at 0.2 s, so its object dies before the move has ever started.
    seq.AppendInterval(0.2f).Append(Tweens::Move(go->GetTransform(), {5, 5, 0}, 1.f));
    Step(0.1f);

    GameObject::DestroyImmediate(go); // memory gone: ASan flags any later access
    // 2 s in all, well past the sequence's 0.2 + 1 = 1.2 s.
    Step(0.1f, 20);
    EXPECT_FALSE(grow.IsValid());
    EXPECT_FALSE(fade.IsValid());
    EXPECT_EQ(completed, 0);
    // The sequence outlives its dead child and finishes on time.
    EXPECT_FALSE(seq.IsValid());

    // Deferred destruction counts too: the tween stops the moment Destroy is asked.
    GameObject* other = GameObject::Create("Factory");
    Tween build = Tweens::Scale(other->GetTransform(), 1.f, 5.f);
    GameObject::Destroy(other);
    // The object is still waiting for EndFrame here, so the tween has to notice the request
    // itself.
    Step(0.1f);
    EXPECT_FALSE(build.IsValid());
    SceneManager::Instance().EndFrame();

    // A sequence tied to a window-like object goes with it, callbacks and all.
    GameObject* window = GameObject::Create("Window");
    int calls = 0;
    Sequence popup = TweenManager::Instance().CreateSequence();
    popup.AppendInterval(0.5f).AppendCallback([&] { ++calls; });
    // The sequence holds only an interval and a callback, so without the link it has no object
    // whose end could stop it.
    Tweens::Link(popup, window);
    Step(0.1f);
    GameObject::DestroyImmediate(window);
    // Reaches 0.6 s, past the callback's 0.5 s.
    Step(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(popup.IsValid());

    // A null target gives an invalid handle instead of a tween.
    Tween none = Tweens::Move(nullptr, {}, 1.f);
    EXPECT_FALSE(none.IsValid());
}
