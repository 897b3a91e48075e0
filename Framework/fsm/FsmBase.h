#pragma once
// FsmBase: one named state machine, whatever its owner type: its states (owned), the
// current state, the time in it and a blackboard of typed values by key.
//
// Changes of state happen at once, inside the call (also from an event handler or a
// state's own OnEnter): leave the current state, enter the new one. A machine shut
// down runs OnLeave(isShutdown = true) on its current state and OnDestroy on every
// state, then ignores updates and changes; its states stay allocated until the
// machine object itself is freed.
#include "Framework/fsm/FsmStateBase.h"

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Framework {

class FsmBase {
public:
    FsmBase(std::string name, std::string ownerTypeName);
    virtual ~FsmBase();
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return m_name; }
    // Owner type and name: "GameLogic.Level.Level".
    const std::string& FullName() const { return m_fullName; }

    bool IsRunning() const { return m_current != nullptr; }
    bool IsDestroyed() const { return m_destroyed; }
    int StateCount() const { return static_cast<int>(m_states.size()); }
    FsmStateBase* CurrentStateBase() const { return m_current; }
    std::string CurrentStateName() const; // "" when not running
    float CurrentStateTime() const { return m_currentTime; }
    FsmStateBase* FindState(const std::string& fullName) const;
    FsmStateBase* FindState(std::type_index type) const;
    bool HasState(const std::string& fullName) const { return FindState(fullName) != nullptr; }
    std::vector<FsmStateBase*> States() const;

    // Starts in the named state. False (and an error logged) when already running,
    // shut down, or the name resolves to no state.
    bool Start(const std::string& fullName);
    // False when the name resolves to no state (nothing logged: callers report it in
    // their own words), when the machine is not running, or during a state's OnLeave.
    bool ChangeState(const std::string& fullName);

    // OnUpdate of the current state, once.
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();
    bool IsBusy() const { return m_busy > 0; }

    // Blackboard. Text given as a C string is stored as std::string.
    template <class T>
    void SetData(const std::string& key, T&& value) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) m_data[key] = std::string(value);
        else m_data[key] = D(std::forward<T>(value));
    }
    // The value, or fallback when the key is missing or holds another type.
    template <class T>
    T GetData(const std::string& key, T fallback = T{}) const {
        T out;
        return TryGetData(key, out) ? out : fallback;
    }
    template <class T>
    bool TryGetData(const std::string& key, T& out) const {
        auto it = m_data.find(key);
        if (it == m_data.end()) return false;
        if (auto* p = std::any_cast<T>(&it->second)) {
            out = *p;
            return true;
        }
        return false;
    }
    const std::any* GetDataRaw(const std::string& key) const;
    void SetDataRaw(const std::string& key, std::any value) { m_data[key] = std::move(value); }
    bool HasData(const std::string& key) const { return m_data.count(key) != 0; }
    bool RemoveData(const std::string& key) { return m_data.erase(key) != 0; }

protected:
    // Takes the states and runs their OnInit. Called by the typed machine once it is
    // fully constructed. Null and repeated state types are dropped with an error.
    void InitStates(std::vector<std::unique_ptr<FsmStateBase>> states);
    bool StartAt(FsmStateBase* state, const std::string& what);
    bool ChangeTo(FsmStateBase* state, const std::string& what);

private:
    std::string m_name;
    std::string m_fullName;
    std::vector<std::unique_ptr<FsmStateBase>> m_states;
    FsmStateBase* m_current = nullptr;
    float m_currentTime = 0.f;
    std::unordered_map<std::string, std::any> m_data;
    int m_busy = 0;
    bool m_leaving = false;
    bool m_destroyed = false;
};

} // namespace Framework
