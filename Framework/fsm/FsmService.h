#pragma once
// FsmService: creates, updates and destroys the game's state machines. It owns every
// machine it created; a machine destroyed while one of its states is running (a
// level destroyed from its own state) is shut down at once and freed after the
// service's update, so no state is freed under its own feet.
#include "Framework/fsm/FsmState.h"

#include <memory>
#include <string>
#include <vector>

namespace Framework {

class FsmService {
public:
    static FsmService& Instance();

    FsmService() = default;
    ~FsmService();
    FsmService(const FsmService&) = delete;
    FsmService& operator=(const FsmService&) = delete;

    // A machine named `name` with this owner and these states (taken over; each
    // state's OnInit runs now). Several machines may share a name (two levels alive
    // during a reload); lookups by name find the oldest.
    template <class TOwner>
    Fsm<TOwner>* CreateFsm(const std::string& name, TOwner* owner, std::vector<std::unique_ptr<FsmState<TOwner>>> states) {
        std::vector<std::unique_ptr<FsmStateBase>> base;
        base.reserve(states.size());
        for (auto& s : states) base.push_back(std::move(s));
        auto fsm = std::make_unique<Fsm<TOwner>>(name, owner, std::move(base));
        auto* raw = fsm.get();
        m_fsms.push_back(std::move(fsm));
        return raw;
    }
    // CreateFsm("Level", this, std::make_unique<LevelStart>(), std::make_unique<LevelFinish>())
    template <class TOwner, class... TStates>
    requires(sizeof...(TStates) > 0) Fsm<TOwner>
    *CreateFsm(const std::string& name, TOwner* owner, std::unique_ptr<TStates>... states) {
        std::vector<std::unique_ptr<FsmState<TOwner>>> list;
        (list.push_back(std::move(states)), ...);
        return CreateFsm<TOwner>(name, owner, std::move(list));
    }

    // By the machine's full name (owner type + "." + name) or, typed, by name.
    FsmBase* GetFsm(const std::string& fullName) const;
    template <class TOwner>
    Fsm<TOwner>* GetFsm(const std::string& name) const {
        return static_cast<Fsm<TOwner>*>(GetFsm(Utility::TypeFullName<TOwner>() + "." + name));
    }
    template <class TOwner>
    bool HasFsm(const std::string& name) const {
        return GetFsm<TOwner>(name) != nullptr;
    }
    int Count() const;

    // Shuts the machine down and frees it (later, when it is busy). False when the
    // machine is not one of this service's.
    bool DestroyFsm(FsmBase* fsm);
    template <class TOwner>
    bool DestroyFsm(const std::string& name) {
        return DestroyFsm(GetFsm<TOwner>(name));
    }

    // Updates every running machine, in creation order. Machines created during the
    // update are first updated next frame.
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

private:
    void CollectGarbage();

    std::vector<std::unique_ptr<FsmBase>> m_fsms;
    std::vector<std::unique_ptr<FsmBase>> m_graveyard;
    int m_updating = 0;
};

} // namespace Framework
