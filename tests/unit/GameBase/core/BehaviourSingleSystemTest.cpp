/*
 * Checks the life of per-frame singletons by calling the tick functions of BehaviourSingleSystem
 * by hand, without an engine loop. The first Instance() call creates an object and registers it;
 * the next OnUpdate starts it and then ticks it, provided its class carries the matching
 * attribute. Release takes it out of the system again, and a later Instance() makes a new one. Two
 * tests build a system of their own on the stack, so their counts start from zero; the others use
 * the shared one.
 */
#include "GameBase/BehaviourSingleton.h"
#include "GameBase/SingletonSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace GameBase;

namespace {

// Hook names in the order they ran, written by TickedManager and Releasable; tests that compare it
// clear it first.
std::vector<std::string> g_calls;

// The attribute bases decide which ticks arrive. OnFixedUpdate is overridden without its
// attribute, so a "fixed" entry would mean that the marks are ignored.
class TickedManager : public BehaviourSingleton<TickedManager>, public UpdateAttribute, public LateUpdateAttribute {
public:
    void OnCreate() override { g_calls.push_back("create"); }
    void OnStart() override { g_calls.push_back("start"); }
    void OnUpdate() override { g_calls.push_back("update"); }
    void OnLateUpdate() override { g_calls.push_back("late"); }
    void OnFixedUpdate() override { g_calls.push_back("fixed"); }
};

// Has all three tick hooks but no attribute. They share one counter, so a stray tick of any kind
// shows.
class PlainManager : public BehaviourSingleton<PlainManager> {
public:
    void OnStart() override { ++starts; }
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++updates; }
    void OnFixedUpdate() override { ++updates; }
    int starts = 0;
    int updates = 0;
};

// Created from another singleton's start hook: still started in the same pass.
class LateComer : public BehaviourSingleton<LateComer>, public UpdateAttribute {
public:
    void OnStart() override { ++starts; }
    void OnUpdate() override { ++updates; }
    int starts = 0, updates = 0;
};
class Spawner : public BehaviourSingleton<Spawner> {
public:
    // The call is made for its side effect: first use creates LateComer and registers it in the
    // middle of the start pass.
    void OnStart() override { LateComer::Instance(); }
};

// Released on its own: leaves the system (which destroys it) and comes back anew.
class Releasable : public BehaviourSingleton<Releasable>, public UpdateAttribute {
public:
    void OnCreate() override { g_calls.push_back("create"); }
    void OnStart() override { g_calls.push_back("start"); }
    void OnUpdate() override { g_calls.push_back("update"); }
    void Destroy() override { g_calls.push_back("destroy"); }
};

} // namespace

TEST(BehaviourSingleSystem, MarkedSingletonStartsOnceInFirstTickAfterFirstUseThenTicks) {
    auto& sys = BehaviourSingleSystem::Instance();
    g_calls.clear();
    TickedManager::Instance();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create"})); // nothing before a tick

    // The first OnUpdate does two things, start and then update, so the log grows by both. The
    // second adds only an update, as the start happens once.
    sys.OnUpdate();
    sys.OnLateUpdate();
    sys.OnFixedUpdate(); // no FixedUpdateAttribute
    sys.OnUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create", "start", "update", "late", "update"}));
    EXPECT_EQ(&TickedManager::Instance(), &TickedManager::Instance());
}

TEST(BehaviourSingleSystem, UnmarkedSingletonIsRegisteredAndStartedButNeverTicked) {
    auto& sys = BehaviourSingleSystem::Instance();
    PlainManager& m = PlainManager::Instance();
    const auto& insts = sys.Instances();
    EXPECT_NE(std::find(insts.begin(), insts.end(), &m), insts.end());
    // Several rounds, so that a start repeated on a later tick would show as well.
    for (int i = 0; i < 3; ++i) {
        sys.OnUpdate();
        sys.OnLateUpdate();
        sys.OnFixedUpdate();
    }
    EXPECT_EQ(m.starts, 1);
    EXPECT_TRUE(m.IsStart);
    EXPECT_EQ(m.updates, 0);
}

TEST(BehaviourSingleSystem, SingletonCreatedDuringStartPassIsNotLost) {
    auto& sys = BehaviourSingleSystem::Instance();
    Spawner::Instance();
    // A single tick has to do it all: Spawner starts and creates LateComer, which is then started
    // and updated before the call returns, hence 1 and 1 below.
    sys.OnUpdate();
    // Asked first, because Instance() would create a missing LateComer and hide the failure.
    ASSERT_TRUE(LateComer::IsValid());
    EXPECT_EQ(LateComer::Instance().starts, 1);
    EXPECT_EQ(LateComer::Instance().updates, 1);
    EXPECT_EQ(sys.PendingStartCount(), 0u);
}

TEST(BehaviourSingleSystem, UnRegRemovesFromEveryListAndDestroys) {
    struct Local : BaseBehaviourSingleton, UpdateAttribute, FixedUpdateAttribute {
        int destroyed = 0, updates = 0;
        void Destroy() override { ++destroyed; }
        void OnUpdate() override { ++updates; }
    } local;
    // Declared after local, so it is destroyed before the object whose pointer it was given.
    BehaviourSingleSystem sys;
    sys.RegSingleton(&local);
    // Registering sorts the object into the tick lists by its attributes straight away, before any
    // tick.
    EXPECT_EQ(sys.UpdateCount(), 1u);
    EXPECT_EQ(sys.FixedUpdateCount(), 1u);
    EXPECT_EQ(sys.LateUpdateCount(), 0u);
    // No tick has run, so the object is still waiting for its start and must leave that list too,
    // or the OnUpdate below would start it.
    sys.UnRegSingleton(&local);
    sys.UnRegSingleton(nullptr); // logs, no crash
    sys.OnUpdate();
    EXPECT_EQ(local.destroyed, 1);
    EXPECT_EQ(local.updates, 0);
    EXPECT_TRUE(sys.Instances().empty());
    EXPECT_EQ(sys.UpdateCount() + sys.FixedUpdateCount() + sys.PendingStartCount(), 0u);
}

TEST(BehaviourSingleSystem, PauseAndResumeReachEveryInstance) {
    struct Local : BaseBehaviourSingleton {
        std::string log;
        void OnPause() override { log += "p"; }
        void OnResume() override { log += "r"; }
    } a, b;
    BehaviourSingleSystem sys;
    sys.RegSingleton(&a);
    sys.RegSingleton(&b);
    // No OnUpdate came before, so pause and resume also reach instances that have not been
    // started.
    sys.OnApplicationPause(true);
    sys.OnApplicationPause(false);
    EXPECT_EQ(a.log, "pr");
    EXPECT_EQ(b.log, "pr");
}

TEST(BehaviourSingleSystem, PerFrameSingletonIsNotAPlainOneAndItsReleaseLeavesTheSystem) {
    auto& sys = BehaviourSingleSystem::Instance();
    // Empties the plain singletons first, so the count of 0 below shows that Releasable did not
    // join them.
    SingletonSystem::Release();
    g_calls.clear();
    Releasable* first = &Releasable::Instance();
    EXPECT_EQ(SingletonSystem::SingletonCount(), 0u);
    SingletonSystem::Release(); // releasing the plain singletons leaves it alone
    ASSERT_TRUE(Releasable::IsValid());
    sys.OnUpdate();

    // Compared as a difference, since the shared system may hold other singletons.
    const size_t registered = sys.Instances().size();
    Releasable::Instance().Release();
    EXPECT_FALSE(Releasable::IsValid());
    EXPECT_EQ(sys.Instances().size(), registered - 1);
    const auto& insts = sys.Instances();
    // Compares addresses only, as first may not be dereferenced after the release. The search has
    // to come before the next Instance(), whose new object could land at the same address.
    EXPECT_EQ(std::find(insts.begin(), insts.end(), static_cast<BaseBehaviourSingleton*>(first)), insts.end());
    sys.OnUpdate(); // nothing left to tick

    Releasable::Instance();
    sys.OnUpdate();
    // The second create and start show that a new object went through the whole cycle; the tick
    // between the release and the new Instance() adds nothing.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create", "start", "update", "destroy", "create", "start", "update"}));
}
