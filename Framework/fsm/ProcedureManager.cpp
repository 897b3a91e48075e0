/*
 * Holds one current procedure machine and the ones it replaced. Initialize retires the old machine
 * and builds the new one, which stays idle until it is started; RestartProcedure does both in one
 * call. Retired machines are freed only by Shutdown, so calling that from a running procedure
 * would free it.
 */
#include "Framework/fsm/ProcedureManager.h"

namespace Framework {

ProcedureManager& ProcedureManager::Instance() {
    static ProcedureManager manager;
    return manager;
}

ProcedureManager::~ProcedureManager() { Shutdown(); }

void ProcedureManager::Retire() {
    if (!m_fsm) return;
    // Shut down while m_fsm still holds it, so the leave hook can reach its machine through the
    // manager.
    m_fsm->Shutdown();
    m_retired.push_back(std::move(m_fsm));
}

void ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
    Retire();
    std::vector<std::unique_ptr<FsmStateBase>> states;
    states.reserve(procedures.size());
    for (auto& p : procedures) states.push_back(std::move(p));
    m_fsm = std::make_unique<ProcedureOwner>("Procedure", this, std::move(states));
}

void ProcedureManager::RestartProcedure(std::unique_ptr<ProcedureBase> procedure) {
    if (!procedure) return;
    // Copied now, because the procedure is moved away before Start needs the name.
    const std::string name = procedure->StateName();
    std::vector<std::unique_ptr<ProcedureBase>> one;
    one.push_back(std::move(procedure));
    Initialize(std::move(one));
    m_fsm->Start(name);
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    return m_fsm ? static_cast<ProcedureBase*>(m_fsm->CurrentStateBase()) : nullptr;
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
    // Hold the machine by raw pointer: a procedure may restart the chain from inside
    // its update, which moves m_fsm into m_retired (still allocated).
    if (ProcedureOwner* fsm = m_fsm.get()) fsm->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
    Retire();
    m_retired.clear();
}

} // namespace Framework
