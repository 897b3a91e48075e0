/*
 * Puts state machines and the procedure manager through re-entrant cases and compares the exact
 * order of callbacks: a state change from inside enter or an event handler, and a machine
 * destroyed or restarted from inside its own update. States write "Name.callback" into their
 * owner's log, while procedures write to a global list. Tests empty the log between steps, so a
 * comparison covers one step only. The owner is passed as a bare pointer, so it has to be declared
 * before the service whose machines use it.
 */
#include "Framework/event/EventDispatcher.h"
#include "Framework/fsm/FsmService.h"
#include "Framework/fsm/ProcedureManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Framework;

namespace FwFsmTest {

struct Owner {
    std::vector<std::string> log;
    EventDispatcher bus;
    // Set only by the test whose state destroys its own machine; null elsewhere.
    FsmService* service = nullptr;
};
constexpr int kLose = 1;

class Recording : public FsmState<Owner> {
protected:
    void OnInit(Fsm<Owner>& fsm) override { Log(fsm, "init"); }
    void OnEnter(Fsm<Owner>& fsm) override { Log(fsm, "enter"); }
    void OnLeave(Fsm<Owner>& fsm, bool shutdown) override { Log(fsm, shutdown ? "leave!" : "leave"); }
    void OnDestroy(Fsm<Owner>& fsm) override { Log(fsm, "destroy"); }
    // The name comes from the object's real type, so one body serves all derived states:
    // "FwFsmTest.Start" is logged as "Start.enter".
    void Log(Fsm<Owner>& fsm, const std::string& what) {
        fsm.Owner()->log.push_back(Utility::ShortName(FullName()) + "." + what);
    }
};

class Finish : public Recording {};

// Subscribes on enter, unsubscribes on leave, and changes state from the handler.
class RunState : public Recording {
protected:
    void OnEnter(Fsm<Owner>& fsm) override {
        Recording::OnEnter(fsm);
        // OnLose gets no machine from the event, so the one seen on enter is kept for it.
        m_fsm = &fsm;
        fsm.Owner()->bus.AddEventListener(kLose, this, &RunState::OnLose);
    }
    void OnLeave(Fsm<Owner>& fsm, bool shutdown) override {
        // Must name the same id, object and method as the subscription. If it stayed, a later
        // kLose would run OnLose for a state that is no longer current.
        fsm.Owner()->bus.RemoveEventListener(kLose, this, &RunState::OnLose);
        Recording::OnLeave(fsm, shutdown);
    }
    // Runs inside the bus's dispatch. ChangeState calls OnLeave, which removes this very listener
    // while it is being called, so the dispatcher has to cope with that. The data is set first so
    // that it is there when the next state enters.
    void OnLose() {
        m_fsm->SetData("isWin", false);
        ChangeState<Finish>(*m_fsm);
    }
    Fsm<Owner>* m_fsm = nullptr;
};

// Changes state from its own enter.
class Start : public Recording {
protected:
    void OnEnter(Fsm<Owner>& fsm) override {
        // Logged before the change, so "Start.enter" comes ahead of the leave it causes.
        Recording::OnEnter(fsm);
        ChangeState<RunState>(fsm);
    }
};

// Destroys its own machine from its update.
class SelfDestruct : public Recording {
protected:
    void OnUpdate(Fsm<Owner>& fsm, float, float) override {
        Log(fsm, "update");
        // Leave and destroy callbacks run within this call, yet the line below still uses both the
        // state and the machine. Their memory may be released only after the update has returned.
        fsm.Owner()->service->DestroyFsm(&fsm);
        Log(fsm, "after"); // the state must still be alive here
    }
};

} // namespace FwFsmTest

using namespace FwFsmTest;

TEST(Fsm, ChangeInsideEnterAndInsideAnEventHandler) {
    Owner owner; // outlives its machines
    FsmService service;
    auto* fsm = service.CreateFsm("Level", &owner, std::make_unique<Start>(), std::make_unique<RunState>(),
                                  std::make_unique<Finish>());
    ASSERT_NE(fsm, nullptr);
    // Every state is initialised at creation, in the order passed, before the machine is started.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Start.init", "RunState.init", "Finish.init"}));
    owner.log.clear();

    ASSERT_TRUE(fsm->Start<Start>());
    // One Start call passes through two states, and RunState is current by the time it returns.
    EXPECT_EQ(owner.log, (std::vector<std::string>{"Start.enter", "Start.leave", "RunState.enter"}));
    EXPECT_EQ(fsm->CurrentStateName(), "FwFsmTest.RunState");
    owner.log.clear();

    // A second listener after RunState's: still called (it is not RunState's), and RunState's handler,
    // removed by its own leave, is not called twice.
    int others = 0;
    owner.bus.AddEventListener<>(kLose, [&] { ++others; });
    owner.bus.Send(kLose);
    EXPECT_EQ(owner.log, (std::vector<std::string>{"RunState.leave", "Finish.enter"}));
    EXPECT_EQ(others, 1);
    // The fallback is true, so false can only be the value stored by OnLose.
    EXPECT_FALSE(fsm->GetData<bool>("isWin", true));
    // RunState has unsubscribed by now, so only the counting lambda hears this and the log keeps
    // its two entries.
    owner.bus.Send(kLose);
    EXPECT_EQ(owner.log.size(), 2u);

    owner.log.clear();
    service.DestroyFsm(fsm);
    // The "!" marks a leave with shutdown set. Only the current state is left, but all three are
    // destroyed, in creation order.
    EXPECT_EQ(owner.log,
              (std::vector<std::string>{"Finish.leave!", "Start.destroy", "RunState.destroy", "Finish.destroy"}));
    EXPECT_EQ(service.Count(), 0);
}

TEST(Fsm, ByNameLookupsAndBlackboard) {
    Owner owner; // outlives its machines
    FsmService service;
    auto* fsm = service.CreateFsm("Level", &owner, std::make_unique<RunState>(), std::make_unique<Finish>());
    EXPECT_EQ(service.GetFsm<Owner>("Level"), fsm);
    // The full key is the owner's type name, a dot, then the machine's name.
    EXPECT_EQ(service.GetFsm("FwFsmTest.Owner.Level"), fsm);
    EXPECT_FALSE(fsm->ChangeState("FwFsmTest.Finish")) << "not running yet";
    ASSERT_TRUE(fsm->Start("FwFsmTest.RunState"));
    EXPECT_FALSE(fsm->ChangeState("FwFsmTest.Nowhere"));
    EXPECT_EQ(fsm->CurrentStateName(), "FwFsmTest.RunState") << "an unknown name leaves the machine where it is";
    EXPECT_TRUE(fsm->ChangeState("FwFsmTest.Finish"));
    EXPECT_TRUE(fsm->HasState<RunState>());

    fsm->SetData("CacheStateName", "SelectPlanetState");
    fsm->SetData("isWin", true);
    // The literal was stored as a std::string, so it is read back under that type.
    EXPECT_EQ(fsm->GetData<std::string>("CacheStateName"), "SelectPlanetState");
    EXPECT_TRUE(fsm->GetData<bool>("isWin"));
    EXPECT_EQ(fsm->GetData<int>("isWin", -1), -1) << "wrong type gives the fallback";
    EXPECT_EQ(fsm->GetData<int>("missing", 4), 4);
}

TEST(Fsm, MachineDestroyedFromItsOwnStateUpdate) {
    Owner owner; // outlives its machines
    FsmService service;
    owner.service = &service;
    auto* fsm = service.CreateFsm("Level", &owner, std::make_unique<SelfDestruct>());
    fsm->Start<SelfDestruct>();
    // Drops the init and enter entries so the comparison below starts at the update.
    owner.log.clear();
    service.Update(0.1f, 0.1f); // ASan: the state object outlives its own update
    EXPECT_EQ(owner.log, (std::vector<std::string>{"SelfDestruct.update", "SelfDestruct.leave!", "SelfDestruct.destroy",
                                                   "SelfDestruct.after"}));
    EXPECT_EQ(service.Count(), 0);
    // A further update with the machine gone must not reach for it again.
    service.Update(0.1f, 0.1f);
}

namespace FwFsmTest {
// The owner of a procedure is the manager, which has no log of the test's, so entries go here. It
// outlives a single test and has to be cleared first.
std::vector<std::string> g_proc;

class GameEntry : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner&) override { g_proc.push_back("game.enter"); }
};
class LoadAssembly : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner&) override { g_proc.push_back("load.enter"); }
    // RestartProcedure runs this procedure's leave and destroy and GameEntry's enter before it
    // returns, so the lines after it execute in an object that has already been shut down.
    void OnUpdate(ProcedureOwner& owner, float, float) override {
        // The hand-over restarts the machine from inside this very update.
        owner.Owner()->RestartProcedure(std::make_unique<GameEntry>());
        m_after = true; // still allocated: ASan checks
        g_proc.push_back("load.after");
    }
    void OnLeave(ProcedureOwner&, bool shutdown) override { g_proc.push_back(shutdown ? "load.leave!" : "load.leave"); }
    void OnDestroy(ProcedureOwner&) override { g_proc.push_back("load.destroy"); }
    bool m_after = false;
};
// Logs nothing, so its own steps do not show up in g_proc.
class Launch : public ProcedureBase {
protected:
    void OnUpdate(ProcedureOwner& owner, float, float) override { ChangeState<LoadAssembly>(owner); }
};
} // namespace FwFsmTest

TEST(ProcedureManager, ChainThenRestartWithASingleProcedure) {
    g_proc.clear();
    ProcedureManager pm;
    pm.Initialize(std::make_unique<Launch>(), std::make_unique<LoadAssembly>());
    ASSERT_TRUE(pm.StartProcedure<Launch>());
    // Launch switches to LoadAssembly here, but the new procedure gets its first update only with
    // the next call.
    pm.Update(0.f, 0.f);
    EXPECT_EQ(pm.CurrentProcedureName(), "FwFsmTest.LoadAssembly");
    pm.Update(0.f, 0.f);
    // "load.after" comes last because the whole restart happens inside the call made by
    // LoadAssembly's update.
    EXPECT_EQ(g_proc,
              (std::vector<std::string>{"load.enter", "load.leave!", "load.destroy", "game.enter", "load.after"}));
    EXPECT_EQ(pm.CurrentProcedureName(), "FwFsmTest.GameEntry");
    // The restart replaces the set of procedures instead of adding to it.
    EXPECT_FALSE(pm.HasProcedure<LoadAssembly>());
    EXPECT_NE(pm.GetProcedure<GameEntry>(), nullptr);
}
