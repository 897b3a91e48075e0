#pragma once
// Fsm<TOwner>: a state machine whose states see a typed owner (the Level, the
// ProcedureManager). Lookups and changes by state type sit on top of FsmBase's.
#include "Framework/core/Utility.h"
#include "Framework/fsm/FsmBase.h"

#include <typeindex>

namespace Framework {

template <class TOwner>
class FsmState;

template <class TOwner>
class Fsm final : public FsmBase {
public:
    Fsm(std::string name, TOwner* owner, std::vector<std::unique_ptr<FsmStateBase>> states);

    TOwner* Owner() const { return m_owner; }
    FsmState<TOwner>* CurrentState() const;

    template <class TState>
    TState* GetState() const {
        return static_cast<TState*>(FindState(std::type_index(typeid(TState))));
    }
    template <class TState>
    bool HasState() const {
        return GetState<TState>() != nullptr;
    }

    using FsmBase::Start;
    template <class TState>
    bool Start() {
        return StartAt(GetState<TState>(), typeid(TState).name());
    }

    using FsmBase::ChangeState;
    // False (and an error logged) when the machine has no state of that type.
    template <class TState>
    bool ChangeState() {
        return ChangeTo(GetState<TState>(), typeid(TState).name());
    }

private:
    TOwner* m_owner;
};

} // namespace Framework

#include "Framework/fsm/FsmState.h"
