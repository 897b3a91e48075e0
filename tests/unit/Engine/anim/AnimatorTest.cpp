/*
 * Plays animation clips on Animator components and checks what reaches the transform, the sprite
 * and the colour targets after each run of AnimSystem::Update. The fixture's clips are JSON texts
 * held in memory, and Play finds them by asset name. Objects and cached clips live in engine-wide
 * state, so the fixture drops both after each test. One test stands apart: it needs no fixture and
 * parses the game's clip files straight from the source tree.
 */
#include "Engine/anim/AnimSystem.h"
#include "Engine/anim/AnimationClip.h"
#include "Engine/anim/Animator.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/SceneManager.h"

#include "MemoryAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Engine;

namespace {
struct AnimatorTest : ::testing::Test {
    void SetUp() override {
        assets.Put("Bob", R"({"loop": true, "duration": 2, "tracks": {
            "position": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 1]}, {"time": 2, "value": [0, 0]}]}})");
        // Gives no duration: the tests expect it to end with its last keys, at 0.5 s. A scale key
        // may be one number or an x, y pair.
        assets.Put("Vanish", R"({"loop": false, "tracks": {
            "alpha": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}],
            "scale": [{"time": 0, "value": 1}, {"time": 0.5, "value": [2, 3]}]}})");
        assets.Put("Broken",
                   R"({"tracks": {"position": [{"time": 1, "value": [0, 0]}, {"time": 0.5, "value": [1, 1]}]}})");
    }
    void TearDown() override {
        SceneManager::Instance().UnloadAll();
        // The cache is static and outlives the fixture, so without this a later test could get a
        // clip parsed from an earlier test's text.
        AnimationClip::ClearCache();
    }
    MemoryAssets assets;
};
} // namespace

TEST_F(AnimatorTest, PlaysLoopingAndOnceStatesAroundTheRestPose) {
    GameObject* go = GameObject::Create("Flag");
    go->GetTransform()->SetLocalPosition({3, 4, 0});
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* anim = go->AddComponent<Animator>();
    ASSERT_TRUE(anim->Play("Bob"));
    for (int i = 0; i < 5; ++i) AnimSystem::Update(0.1f, 0.1f);
    // Position keys are offsets from the rest pose: at 0.5 s Bob is halfway from 0 to 1, so y is 4
    // + 0.5 and x stays 3.
    EXPECT_NEAR(go->GetTransform()->LocalPosition().y, 4.5f, 1e-4f);
    EXPECT_NEAR(go->GetTransform()->LocalPosition().x, 3.f, 1e-4f);
    for (int i = 0; i < 20; ++i) AnimSystem::Update(0.1f, 0.1f); // 2.5 s: wrapped
    // 25 steps make 2.5 s, and 2.5 - 2 = 0.5 s into the second pass gives the same height as
    // before.
    EXPECT_NEAR(go->GetTransform()->LocalPosition().y, 4.5f, 1e-3f);
    EXPECT_TRUE(anim->Play("Bob")); // already running: keeps its time
    // The state time counts on across loops: 2.5, not the wrapped 0.5.
    EXPECT_NEAR(anim->StateTime(), 2.5f, 1e-3f);

    std::string finished;
    anim->SetOnFinished([&](const std::string& s) { finished = s; });
    ASSERT_TRUE(anim->Play("Vanish"));
    for (int i = 0; i < 3; ++i) AnimSystem::Update(0.1f, 0.1f);
    // At 0.3 s of the 0.5 s fade, alpha is 1 - 0.3 / 0.5 = 0.4.
    EXPECT_NEAR(sr->Alpha(), 0.4f, 1e-4f);
    EXPECT_TRUE(finished.empty());
    for (int i = 0; i < 3; ++i) AnimSystem::Update(0.1f, 0.1f);
    EXPECT_EQ(finished, "Vanish");
    EXPECT_FALSE(anim->IsPlaying());
    // After the end the last keys stay applied. The scale pair sets x and y only, so z keeps its
    // rest value of 1.
    EXPECT_FLOAT_EQ(sr->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().y, 3.f);
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().z, 1.f);

    // Back to a state without scale: the scale returns to rest, colour stays.
    ASSERT_TRUE(anim->Play("Bob"));
    // No update has run since Play, so Play itself must apply the pose at time 0. The y of 4 also
    // shows that the rest pose is still the original one, though Bob had moved the object to 4.5.
    EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().y, 1.f);
    EXPECT_FLOAT_EQ(sr->Alpha(), 0.f);
    EXPECT_NEAR(go->GetTransform()->LocalPosition().y, 4.f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownAndBrokenStatesAreRefused) {
    GameObject* go = GameObject::Create("Panel");
    auto* anim = go->AddComponent<Animator>();
    // Once a list is set, Play accepts only names on it: Bob is refused although its asset exists.
    // The test above sets no list and plays Bob freely.
    anim->SetStates({"Vanish", "Broken", "Missing"});
    EXPECT_FALSE(anim->Play("Bob"));     // not one of its states
    EXPECT_FALSE(anim->Play("Broken"));  // keys out of order
    EXPECT_FALSE(anim->Play("Missing")); // no such asset
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_TRUE(anim->Play("Vanish"));

    // Destroyed while registered: the anim step must not reach it again.
    GameObject::DestroyImmediate(go);
    AnimSystem::Update(0.1f, 0.1f);
    // The count shows that the destroyed animator has left the system's list, not merely been
    // skipped.
    EXPECT_EQ(AnimSystem::AnimatorCount(), 0);
}

TEST_F(AnimatorTest, PrefabFieldsAndDefaultState) {
    // Adding a component by its name, as below, looks it up in the registry, so the type must be
    // registered first.
    RegisterAnimComponents();
    GameObject* go = GameObject::Create("Curtain");
    Component* c = go->AddComponent("Animator");
    ASSERT_TRUE(c);
    auto* anim = dynamic_cast<Animator*>(c);
    ASSERT_TRUE(anim);
    anim->Deserialize(Properties::Parse(R"({"states": ["Vanish"], "defaultState": "Vanish", "unscaled": true})"));
    EXPECT_TRUE(anim->Unscaled());
    // The object was already active when the fields were read, so it has to be switched off and on
    // for the enable step to see the default state.
    go->SetActive(false);
    go->SetActive(true); // enable plays the default state
    EXPECT_EQ(anim->CurrentState(), "Vanish");
    AnimSystem::Update(0.f, 0.25f); // game paused, real time runs
    EXPECT_NEAR(anim->StateTime(), 0.25f, 1e-5f);
}

TEST(AnimationClips, TheGamesNamedAnimationsAreValid) {
    const char* root = std::getenv("QUARVEL_SOURCE");
    const std::string self = __FILE__;
    // Without the variable the root is this file's own path up to its last /tests/unit/:
    // /src/tests/unit/Engine/anim/AnimatorTest.cpp gives /src/content/anim/.
    const std::string dir = (root ? std::string(root) : self.substr(0, self.rfind("/tests/unit/"))) + "/content/anim/";
    for (const char* name : {"FlagFloat", "FlagFight", "HideEnemyStat", "LoadingEnter", "LoadingExit"}) {
        std::ifstream in(dir + name + ".json");
        ASSERT_TRUE(in) << dir << name;
        std::stringstream ss;
        ss << in.rdbuf();
        std::string error;
        Properties doc = Properties::Parse(ss.str(), &error);
        ASSERT_TRUE(error.empty()) << name << ": " << error;
        auto clip = AnimationClip::Parse(doc, error);
        ASSERT_TRUE(clip) << name << ": " << error;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Duration(), 0.f);
        // A search from position 0 is a prefix test: the two Flag clips must loop and the other
        // three must not.
        EXPECT_EQ(clip->Loop(), std::string(name).rfind("Flag", 0) == 0) << name;
    }
}

namespace {
// A UI graphic and a group fading its subtree, as the framework's Image and CanvasGroup are.
struct FakeGraphic : Component, IAnimColorTarget {
    Color color{1, 1, 1, 1};
    Color AnimColor() const override { return color; }
    void SetAnimColor(const Color& c) override { color = c; }
};
struct FakeGroup : Component, IAnimColorTarget {
    float alpha = 1.f;
    Color AnimColor() const override { return {1, 1, 1, alpha}; }
    void SetAnimColor(const Color& c) override { alpha = c.a; }
    // This answer makes the animator choose the group over the graphic, even though the test adds
    // the graphic first.
    bool FadesSubtree() const override { return true; }
};
} // namespace

TEST_F(AnimatorTest, AnAlphaTrackFadesTheWholeGroupWhenTheObjectHasOne) {
    // A curtain with its text below it: the group fades both, not only the curtain's image.
    GameObject* curtain = GameObject::Create("Curtain");
    auto* image = curtain->AddComponent<FakeGraphic>();
    auto* group = curtain->AddComponent<FakeGroup>();
    ASSERT_TRUE(curtain->AddComponent<Animator>()->Play("Vanish"));
    for (int i = 0; i < 3; ++i) AnimSystem::Update(0.1f, 0.1f);
    EXPECT_NEAR(group->alpha, 0.4f, 1e-4f);
    // Fading both would count the alpha twice: 0.4 x 0.4 = 0.16 on screen.
    EXPECT_FLOAT_EQ(image->color.a, 1.f) << "the group's alpha already applies to the image";
    // Without a group the graphic takes the alpha, as before.
    GameObject* plain = GameObject::Create("Plain");
    auto* only = plain->AddComponent<FakeGraphic>();
    ASSERT_TRUE(plain->AddComponent<Animator>()->Play("Vanish"));
    for (int i = 0; i < 3; ++i) AnimSystem::Update(0.1f, 0.1f);
    EXPECT_NEAR(only->color.a, 0.4f, 1e-4f);
}
