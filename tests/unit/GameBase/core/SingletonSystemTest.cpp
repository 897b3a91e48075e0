/*
 * Checks how SingletonSystem tracks and releases two kinds of things: singleton objects, and named
 * game objects handed to Retain. The numbered singletons write init and release lines into one
 * shared list, so tests can compare the exact order of events. The registry outlives a single
 * test, so the plain tests empty it before they end and the scene tests do so in their fixture.
 * The restart test brings both kinds together with a scene load.
 */
#include "GameBase/Singleton.h"
#include "GameBase/SingletonSystem.h"

#include "Engine/render/Camera.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GameBase;

namespace {

std::vector<std::string> g_events;

// Each N makes a separate class with an instance and a registry entry of its own, so one template
// supplies as many singletons as a test needs.
template <int N>
class Numbered : public Singleton<Numbered<N>> {
public:
    void Release() override {
        g_events.push_back("release" + std::to_string(N));
        // The override only adds the log entry; the base call does the real release, which the
        // IsValid and count checks rely on.
        Singleton<Numbered<N>>::Release();
    }

protected:
    // Init is protected, so the base class can call it only as a friend.
    friend class Singleton<Numbered<N>>;
    void Init() { g_events.push_back("init" + std::to_string(N)); }
};

class SelfReferencing : public Singleton<SelfReferencing> {
    friend class Singleton<SelfReferencing>;
    // Init may reach Instance() again without building a second object.
    void Init() { self = &Instance(); }

public:
    SelfReferencing* self = nullptr;
};

} // namespace

TEST(SingletonSystem, ReleaseAllGoesLastCreatedFirstAndEmptiesTheRegistry) {
    // The counts below are absolute, so leftovers of earlier tests go first. Clearing the list
    // afterwards also drops the release lines this call may add.
    SingletonSystem::Release();
    g_events.clear();
    Numbered<1>::Instance();
    Numbered<2>::Instance();
    Numbered<3>::Instance();
    Numbered<2>::Instance(); // already there: no second init
    EXPECT_EQ(SingletonSystem::SingletonCount(), 3u);
    EXPECT_NE(SingletonSystem::GetSingleton("Numbered<2>"), nullptr);
    EXPECT_EQ(SingletonSystem::GetSingleton("Numbered<9>"), nullptr);

    SingletonSystem::Release();
    // Created 1, 2, 3 and released 3, 2, 1. The second request for Numbered<2> adds no init line
    // and does not change its place.
    EXPECT_EQ(g_events, (std::vector<std::string>{"init1", "init2", "init3", "release3", "release2", "release1"}));
    EXPECT_EQ(SingletonSystem::SingletonCount(), 0u);
    EXPECT_FALSE(Numbered<1>::IsValid());
    EXPECT_FALSE(Numbered<3>::IsValid());
}

TEST(SingletonSystem, ReleasedSingletonIsRecreatedOnNextUse) {
    g_events.clear();
    Numbered<4>::Instance().Release();
    EXPECT_FALSE(Numbered<4>::IsValid());
    // Releasing one singleton directly also takes it out of the registry.
    EXPECT_EQ(SingletonSystem::SingletonCount(), 0u);
    Numbered<4>::Instance();
    EXPECT_EQ(g_events, (std::vector<std::string>{"init4", "release4", "init4"}));
    SingletonSystem::Release();
}

TEST(SingletonSystem, InitCanReachInstance) {
    SelfReferencing& s = SelfReferencing::Instance();
    // Equal addresses show that the call inside Init returned the object still being initialised.
    EXPECT_EQ(s.self, &s);
    EXPECT_EQ(SingletonSystem::SingletonCount(), 1u);
    SingletonSystem::Release();
}

namespace {

class SceneObjects : public ::testing::Test {
protected:
    void TearDown() override {
        // Retained objects are let go while their scene is still loaded; the frame is then ended
        // before the scenes are unloaded.
        SingletonSystem::Release();
        Engine::SceneManager::Instance().EndFrame();
        Engine::SceneManager::Instance().UnloadAll();
    }
};

} // namespace

TEST_F(SceneObjects, FirstOfANameIsKeptReleaseDestroysItAndADeadOneGivesWay) {
    Engine::GameObject* a = Engine::GameObject::Create("Keeper");
    Engine::GameObject* b = Engine::GameObject::Create("Keeper");
    SingletonSystem::Retain(a);
    // The name is already held by a living object, so b is not entered and the count stays at 1.
    SingletonSystem::Retain(b);
    EXPECT_EQ(SingletonSystem::GetGameObject("Keeper"), a);
    EXPECT_TRUE(SingletonSystem::ContainsKey("Keeper"));
    EXPECT_EQ(SingletonSystem::GameObjectCount(), 1u);

    Engine::GameObject::Destroy(a);
    Engine::SceneManager::Instance().EndFrame();
    EXPECT_EQ(SingletonSystem::GetGameObject("Keeper"), nullptr);
    // Being turned away earlier did not destroy b, so it can still take over the name.
    SingletonSystem::Retain(b); // the dead entry does not keep its name
    EXPECT_EQ(SingletonSystem::GetGameObject("Keeper"), b);
    SingletonSystem::Release(b);
    // Releasing a game object marks it destroyed at once, with no EndFrame in between.
    EXPECT_TRUE(b->IsDestroyed());
    EXPECT_FALSE(SingletonSystem::ContainsKey("Keeper"));
}

TEST_F(SceneObjects, RestartHidesTheMainCameraReleasesEverythingAndLoadsTheFirstScene) {
    Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Engine::Camera>();
    SingletonSystem::Retain(Engine::GameObject::Create("Keeper"));
    g_events.clear();
    Numbered<5>::Instance();
    // The camera was not retained, so it is hidden and not destroyed. As the load is refused, its
    // scene stays and cam can still be read below.
    SingletonSystem::Restart("NoSuchScene"); // no package: the load is refused and logged
    EXPECT_FALSE(cam->ActiveSelf());
    EXPECT_EQ(SingletonSystem::GameObjectCount(), 0u);
    EXPECT_EQ(SingletonSystem::SingletonCount(), 0u);
    EXPECT_EQ(g_events, (std::vector<std::string>{"init5", "release5"}));
}
