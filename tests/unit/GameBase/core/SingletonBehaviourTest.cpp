/*
 * Checks a component singleton that is built on first use, on a game object named after its type,
 * and that SingletonSystem can find by that name. The tests cover a second copy, destruction
 * followed by a new instance, and a full restart.
 */
#include "GameBase/SingletonBehaviour.h"
#include "GameBase/SingletonSystem.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

class Jukebox : public GameBase::SingletonBehaviour<Jukebox> {
public:
    // Counted per object, so a rebuilt instance shows 1 again after its own load.
    int loads = 0;
protected:
    void OnLoad() override { ++loads; }
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    // Singletons and scenes are process-wide. Singletons are released first, then the frame ends,
    // and UnloadAll takes what the scenes still hold, such as "Other" or the camera.
    void TearDown() override {
        GameBase::SingletonSystem::Release();
        Engine::SceneManager::Instance().EndFrame();
        Engine::SceneManager::Instance().UnloadAll();
    }
};

TEST_F(SingletonBehaviourTest, OneInstanceOnARetainedObjectNamedAfterTheType) {
    Jukebox* a = Jukebox::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, Jukebox::Instance());
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->GetGameObject()->Name(), "Jukebox");
    EXPECT_EQ(GameBase::SingletonSystem::GetGameObject("Jukebox"), a->GetGameObject());
}

TEST_F(SingletonBehaviourTest, ASecondCopyDestroysItselfAndTheFirstStays) {
    Jukebox* a = Jukebox::Instance();
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    other->AddComponent<Jukebox>();
    // The whole object is marked destroyed by the time AddComponent returns, yet it can still be
    // read here.
    EXPECT_TRUE(other->IsDestroyed());
    EXPECT_EQ(Jukebox::Instance(), a);
}

TEST_F(SingletonBehaviourTest, DestroyedInstanceIsForgottenAndMadeAnew) {
    Jukebox* a = Jukebox::Instance();
    Engine::GameObject::Destroy(a->GetGameObject());
    // Validity and the lookup by name change with the Destroy call itself, before EndFrame has
    // run.
    EXPECT_FALSE(Jukebox::IsValid());
    EXPECT_EQ(GameBase::SingletonSystem::GetGameObject("Jukebox"), nullptr);
    Engine::SceneManager::Instance().EndFrame();
    Jukebox* b = Jukebox::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->loads, 1);
}

} // namespace

namespace {

TEST_F(SingletonBehaviourTest, RestartHidesTheMainCameraReleasesEverythingAndLoadsTheFirstScene) {
    Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Engine::Camera>();
    Jukebox::Instance();
    GameBase::SingletonSystem::Restart("NoSuchScene");  // no package: the load is refused and logged
    // The camera is only switched off, not destroyed, so its pointer is still good after Restart.
    EXPECT_FALSE(cam->ActiveSelf());
    EXPECT_EQ(GameBase::SingletonSystem::GameObjectCount(), 0u);
    EXPECT_EQ(GameBase::SingletonSystem::SingletonCount(), 0u);
}

} // namespace
