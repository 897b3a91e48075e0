/*
 * Runs a set of owned states through their hooks: InitStates takes them in, StartAt enters the
 * first, ChangeTo swaps the current one, Update drives it and Shutdown ends them. The public Start
 * and ChangeState resolve a name and hand over to StartAt and ChangeTo. Hooks may call back into
 * the machine, so m_current, m_leaving and m_destroyed are set before the hooks that depend on
 * them run. Hooks run under a BusyScope, which IsBusy reports to whoever frees the machine.
 */
#include "Framework/fsm/FsmBase.h"

#include "Framework/core/Log.h"

#include <typeinfo>

namespace Framework {
namespace {
// Keeps the machine marked busy while a state hook runs, so that destroying it from
// inside the hook defers the free.
struct BusyScope {
    // A counter and not a flag, because hooks nest: when an OnUpdate changes state, the depth is 2
    // while OnLeave runs. The reference points into the machine, which must outlive the scope.
    int& depth;
    explicit BusyScope(int& d) : depth(d) { ++depth; }
    ~BusyScope() { --depth; }
};
} // namespace

FsmBase::FsmBase(std::string name, std::string ownerTypeName)
    : m_name(std::move(name)), m_fullName(std::move(ownerTypeName) + "." + m_name) {}

FsmBase::~FsmBase() { Shutdown(); }

void FsmBase::InitStates(std::vector<std::unique_ptr<FsmStateBase>> states) {
    for (auto& s : states) {
        if (!s) {
            Log::Error("FSM '{0}': a null state was given and is skipped", m_fullName);
            continue;
        }
        const FsmStateBase& state = *s;
        if (FindState(std::type_index(typeid(state)))) {
            Log::Error("FSM '{0}': state '{1}' is given twice; the second is skipped", m_fullName, s->StateName());
            continue;
        }
        s->m_fullName = s->StateName();
        m_states.push_back(std::move(s));
    }
    // Every state is stored before the first DoInit, so an OnInit can already find the others.
    BusyScope busy(m_busy);
    for (auto& s : m_states) s->DoInit(*this);
}

std::string FsmBase::CurrentStateName() const { return m_current ? m_current->FullName() : std::string(); }

FsmStateBase* FsmBase::FindState(const std::string& fullName) const {
    for (auto& s : m_states)
        if (s->FullName() == fullName) return s.get();
    return nullptr;
}

FsmStateBase* FsmBase::FindState(std::type_index type) const {
    for (auto& s : m_states) {
        const FsmStateBase& state = *s;
        if (std::type_index(typeid(state)) == type) return s.get();
    }
    return nullptr;
}

std::vector<FsmStateBase*> FsmBase::States() const {
    std::vector<FsmStateBase*> out;
    for (auto& s : m_states) out.push_back(s.get());
    return out;
}

bool FsmBase::Start(const std::string& fullName) { return StartAt(FindState(fullName), fullName); }

bool FsmBase::StartAt(FsmStateBase* state, const std::string& what) {
    if (m_destroyed) {
        Log::Error("FSM '{0}' is destroyed and cannot start", m_fullName);
        return false;
    }
    if (m_current) {
        Log::Error("FSM '{0}' is already running", m_fullName);
        return false;
    }
    if (!state) {
        Log::Error("FSM '{0}' has no state '{1}' to start in", m_fullName, what);
        return false;
    }
    BusyScope busy(m_busy);
    // Set before DoEnter, because OnEnter may call ChangeState, which needs a current state. The
    // result is true even if OnEnter has moved on to another state.
    m_current = state;
    m_currentTime = 0.f;
    state->DoEnter(*this);
    return true;
}

bool FsmBase::ChangeState(const std::string& fullName) {
    FsmStateBase* state = FindState(fullName);
    if (!state) return false; // the caller words the warning
    return ChangeTo(state, fullName);
}

bool FsmBase::ChangeTo(FsmStateBase* state, const std::string& what) {
    if (!state) {
        Log::Error("FSM '{0}' has no state '{1}'", m_fullName, what);
        return false;
    }
    if (m_destroyed || !m_current) {
        Log::Error("FSM '{0}' is not running; cannot change to '{1}'", m_fullName, state->FullName());
        return false;
    }
    if (m_leaving) {
        Log::Error("FSM '{0}': change to '{1}' from inside OnLeave is ignored", m_fullName, state->FullName());
        return false;
    }
    BusyScope busy(m_busy);
    m_leaving = true;
    m_current->DoLeave(*this, false);
    m_leaving = false;
    if (m_destroyed) return false; // the leave hook shut the machine down
    m_current = state;
    m_currentTime = 0.f;
    state->DoEnter(*this); // may change state again, at once
    return true;
}

void FsmBase::Update(float elapseSeconds, float realElapseSeconds) {
    if (!m_current || m_destroyed) return;
    BusyScope busy(m_busy);
    // Time is added first: a state 0.5 s old that gets an update of 0.02 reads 0.52 in its
    // OnUpdate.
    m_currentTime += elapseSeconds;
    m_current->DoUpdate(*this, elapseSeconds, realElapseSeconds);
}

void FsmBase::Shutdown() {
    if (m_destroyed) return;
    // Set first, so a hook that calls Shutdown again returns at once and no hook can start or
    // change state.
    m_destroyed = true;
    BusyScope busy(m_busy);
    if (FsmStateBase* current = m_current) {
        m_current = nullptr;
        m_leaving = true;
        current->DoLeave(*this, true);
        m_leaving = false;
    }
    for (auto& s : m_states) s->DoDestroy(*this);
    // Cleared last, so OnLeave and OnDestroy can still read the blackboard.
    m_data.clear();
}

const std::any* FsmBase::GetDataRaw(const std::string& key) const {
    auto it = m_data.find(key);
    return it == m_data.end() ? nullptr : &it->second;
}

} // namespace Framework
