#pragma once
// FsmStateBase: what every state of every machine shares, independent of the owner
// type. FsmBase drives states through it; game states derive from FsmState<TOwner>.
#include <string>

namespace Framework {

class FsmBase;

class FsmStateBase {
public:
    virtual ~FsmStateBase() = default;

    // The name the state is found by ("GameLogic.SelectPlanetState"). Default: the
    // dotted, namespace-qualified name of the state's class. Override to rename.
    virtual std::string StateName() const;
    // StateName() as cached when the machine was built.
    const std::string& FullName() const { return m_fullName; }

private:
    friend class FsmBase;
    virtual void DoInit(FsmBase& fsm) = 0;
    virtual void DoEnter(FsmBase& fsm) = 0;
    virtual void DoUpdate(FsmBase& fsm, float elapseSeconds, float realElapseSeconds) = 0;
    virtual void DoLeave(FsmBase& fsm, bool isShutdown) = 0;
    virtual void DoDestroy(FsmBase& fsm) = 0;

    std::string m_fullName;
};

} // namespace Framework
