/*
 * Follows plain singletons from first use through Init and registration to release, with a shared
 * log to check the order. The registry is process-wide and the expected counts are exact, so each
 * test releases everything before it ends.
 */
#include "GameBase/Singleton.h"
#include "GameBase/SingletonSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GameBase;

namespace {

std::vector<std::string> g_events;

// Each N is a type of its own with its own instance, and the number in the log tells which one
// acted.
template <int N>
class Numbered : public Singleton<Numbered<N>> {
public:
    void Release() override {
        g_events.push_back("release" + std::to_string(N));
        // The base call is what ends the instance; without it IsValid() would stay true after a
        // release.
        Singleton<Numbered<N>>::Release();
    }

protected:
    void Init() override { g_events.push_back("init" + std::to_string(N)); }
};

class SelfReferencing : public Singleton<SelfReferencing> {
protected:
    // Init may reach Instance() again without building a second object.
    void Init() override { self = &Instance(); }

public:
    // The address seen from inside Init, equal to the caller's reference only if both are one
    // object.
    SelfReferencing* self = nullptr;
};

} // namespace

TEST(SingletonSystem, ReleaseAllGoesLastCreatedFirstAndEmptiesTheRegistry) {
    SingletonSystem::Release();
    g_events.clear();
    Numbered<1>::Instance();
    Numbered<2>::Instance();
    Numbered<3>::Instance();
    Numbered<2>::Instance();  // already there: no second init
    EXPECT_EQ(SingletonSystem::SingletonCount(), 3u);
    EXPECT_NE(SingletonSystem::GetSingleton("Numbered<2>"), nullptr);
    EXPECT_EQ(SingletonSystem::GetSingleton("Numbered<9>"), nullptr);

    SingletonSystem::Release();
    EXPECT_EQ(g_events, (std::vector<std::string>{"init1", "init2", "init3", "release3", "release2", "release1"}));
    EXPECT_EQ(SingletonSystem::SingletonCount(), 0u);
    EXPECT_FALSE(Numbered<1>::IsValid());
    EXPECT_FALSE(Numbered<3>::IsValid());
}

TEST(SingletonSystem, ReleasedSingletonIsRecreatedOnNextUse) {
    g_events.clear();
    // Releasing one singleton directly takes it out of the registry too. The count reaches 0
    // because no other singleton is alive at this point.
    Numbered<4>::Instance().Release();
    EXPECT_FALSE(Numbered<4>::IsValid());
    EXPECT_EQ(SingletonSystem::SingletonCount(), 0u);
    Numbered<4>::Instance();
    EXPECT_EQ(g_events, (std::vector<std::string>{"init4", "release4", "init4"}));
    SingletonSystem::Release();
}

TEST(SingletonSystem, InitCanReachInstance) {
    SelfReferencing& s = SelfReferencing::Instance();
    EXPECT_EQ(s.self, &s);
    EXPECT_EQ(SingletonSystem::SingletonCount(), 1u);
    SingletonSystem::Release();
}
