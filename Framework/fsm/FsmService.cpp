/*
 * Keeps live machines in m_fsms and moves a destroyed one to m_graveyard while an update or one of
 * its own hooks is still running. Update raises m_updating, walks a snapshot and collects the
 * graveyard at the end; outside an update, DestroyFsm and Shutdown collect it too.
 */
#include "Framework/fsm/FsmService.h"

#include <algorithm>

namespace Framework {

FsmService& FsmService::Instance() {
    static FsmService service;
    return service;
}

FsmService::~FsmService() { Shutdown(); }

FsmBase* FsmService::GetFsm(const std::string& fullName) const {
    for (auto& f : m_fsms)
        if (!f->IsDestroyed() && f->FullName() == fullName) return f.get();
    return nullptr;
}

int FsmService::Count() const {
    return static_cast<int>(std::count_if(m_fsms.begin(), m_fsms.end(), [](auto& f) { return !f->IsDestroyed(); }));
}

bool FsmService::DestroyFsm(FsmBase* fsm) {
    if (!fsm) return false;
    auto it = std::find_if(m_fsms.begin(), m_fsms.end(), [fsm](auto& f) { return f.get() == fsm; });
    if (it == m_fsms.end()) return false;
    // Taken off the list before Shutdown, so its hooks no longer find it by name and a nested
    // DestroyFsm on it returns false.
    std::unique_ptr<FsmBase> owned = std::move(*it);
    m_fsms.erase(it);
    owned->Shutdown();
    if (m_updating || owned->IsBusy())
        m_graveyard.push_back(std::move(owned)); // a hook of it may still be on the stack
    CollectGarbage();
    return true;
}

void FsmService::CollectGarbage() {
    if (m_updating) return;
    std::erase_if(m_graveyard, [](auto& f) { return !f->IsBusy(); });
}

void FsmService::Update(float elapseSeconds, float realElapseSeconds) {
    ++m_updating;
    // Snapshot: machines may be created or destroyed by the states being updated.
    std::vector<FsmBase*> snapshot;
    snapshot.reserve(m_fsms.size());
    for (auto& f : m_fsms) snapshot.push_back(f.get());
    for (FsmBase* f : snapshot) {
        // Compares addresses only. The graveyard holds destroyed machines until the update ends,
        // so no new machine can reuse an address in the snapshot.
        bool alive = std::any_of(m_fsms.begin(), m_fsms.end(), [f](auto& p) { return p.get() == f; });
        if (alive) f->Update(elapseSeconds, realElapseSeconds);
    }
    --m_updating;
    CollectGarbage();
}

void FsmService::Shutdown() {
    while (!m_fsms.empty()) DestroyFsm(m_fsms.back().get());
    CollectGarbage();
}

} // namespace Framework
