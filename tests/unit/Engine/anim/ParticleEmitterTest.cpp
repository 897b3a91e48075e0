/*
 * Runs one emitter through AnimSystem::Update and checks its particle count, their motion, and how
 * it behaves when switched off, paused or full.
 */
#include "Engine/anim/AnimSystem.h"
#include "Engine/anim/ParticleEmitter.h"
#include "Engine/app/Random.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct ParticleEmitterTest : ::testing::Test {
    void TearDown() override { SceneManager::Instance().UnloadAll(); }
};
} // namespace

TEST_F(ParticleEmitterTest, EmitsAtItsRateMovesThemAndStopsWhenTurnedOff) {
    Random::Seed(42);
    // The first number a generator seeded with 42 gives; if the emitter drew from the shared one,
    // the comparison below would fail.
    const uint64_t expectedNext = Rng(42).Next();
    GameObject* ship = GameObject::Create("Ship");
    auto* jet = ship->AddComponent<ParticleEmitter>();
    jet->rate = 30.f;
    jet->lifetime = 10.f;
    jet->speed = 1.f;
    jet->spread = 0.f;
    jet->angle = 270.f; // straight down
    for (int i = 0; i < 60; ++i) AnimSystem::Update(1.f / 60, 1.f / 60);
    // One second at 30 per second, give or take one for rounding; none has reached its 10 s
    // lifetime.
    EXPECT_NEAR(int(jet->Particles().size()), 30, 1);
    // World space: moving the ship does not drag the old particles along.
    ship->GetTransform()->SetPosition({100, 0, 0});
    AnimSystem::Update(1.f / 60, 1.f / 60);
    EXPECT_LT(jet->Particles().front().position.x, 1.f);
    // The front particle is about a second old and has fallen about one unit.
    EXPECT_LT(jet->Particles().front().position.y, -0.5f);
    // The game's generator was not touched.
    EXPECT_EQ(Random::Engine().Next(), expectedNext);

    jet->lifetime = 0.5f;
    jet->SetEmitting(false);
    const size_t before = jet->Particles().size();
    // 12 s outlasts even the 10 s lifetime that the older particles were born with.
    for (int i = 0; i < 60 * 12; ++i) AnimSystem::Update(1.f / 60, 1.f / 60);
    EXPECT_GT(before, 0u);
    EXPECT_TRUE(jet->Particles().empty());

    // Paused game: particles freeze.
    jet->SetEmitting(true);
    jet->Emit(3);
    AnimSystem::Update(0.f, 1.f / 60);
    EXPECT_EQ(jet->Particles().size(), 3u);
    jet->maxParticles = 4;
    jet->Emit(10);
    // 3 + 10 is cut to the limit of 4.
    EXPECT_EQ(jet->Particles().size(), 4u);
}
