#pragma once
// FsmState<TOwner>: base class of a state of a machine with owner TOwner. Override
// the hooks you need; each gets the machine (its Owner(), blackboard and changes).
//   OnInit    once, when the machine is built
//   OnEnter   on becoming current
//   OnUpdate  once per frame while current (game and real seconds of the frame)
//   OnLeave   on being left; isShutdown when the machine is being destroyed
//   OnDestroy once, when the machine is destroyed
#include "Framework/fsm/Fsm.h"
#include "Framework/fsm/FsmStateBase.h"

namespace Framework {

template <class TOwner>
class FsmState : public FsmStateBase {
public:
    using FsmType = Fsm<TOwner>;

protected:
    virtual void OnInit(Fsm<TOwner>& fsm) { (void)fsm; }
    virtual void OnEnter(Fsm<TOwner>& fsm) { (void)fsm; }
    virtual void OnUpdate(Fsm<TOwner>& fsm, float elapseSeconds, float realElapseSeconds) {
        (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    }
    virtual void OnLeave(Fsm<TOwner>& fsm, bool isShutdown) { (void)fsm, (void)isShutdown; }
    virtual void OnDestroy(Fsm<TOwner>& fsm) { (void)fsm; }

    template <class TState>
    bool ChangeState(Fsm<TOwner>& fsm) {
        return fsm.template ChangeState<TState>();
    }
    bool ChangeState(Fsm<TOwner>& fsm, const std::string& fullName) { return fsm.ChangeState(fullName); }

private:
    void DoInit(FsmBase& f) final { OnInit(static_cast<Fsm<TOwner>&>(f)); }
    void DoEnter(FsmBase& f) final { OnEnter(static_cast<Fsm<TOwner>&>(f)); }
    void DoUpdate(FsmBase& f, float e, float r) final { OnUpdate(static_cast<Fsm<TOwner>&>(f), e, r); }
    void DoLeave(FsmBase& f, bool s) final { OnLeave(static_cast<Fsm<TOwner>&>(f), s); }
    void DoDestroy(FsmBase& f) final { OnDestroy(static_cast<Fsm<TOwner>&>(f)); }
};

template <class TOwner>
Fsm<TOwner>::Fsm(std::string name, TOwner* owner, std::vector<std::unique_ptr<FsmStateBase>> states)
    : FsmBase(std::move(name), Utility::TypeFullName<TOwner>()), m_owner(owner) {
    InitStates(std::move(states));
}

template <class TOwner>
FsmState<TOwner>* Fsm<TOwner>::CurrentState() const {
    return static_cast<FsmState<TOwner>*>(CurrentStateBase());
}

} // namespace Framework
