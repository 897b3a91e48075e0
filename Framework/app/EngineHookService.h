#pragma once
// EngineHookService: lets plain objects (GameApp) receive the engine's frame
// callbacks. Callbacks are registered per kind and removed by the returned id, also
// from inside a callback. Framework::Install() ties each kind to its engine phase.
#include "Framework/event/CallbackList.h"

#include <functional>
#include <unordered_map>

namespace Framework {

class EngineHookService {
public:
    enum class Hook { Update, FixedUpdate, LateUpdate, Destroy, DrawGizmos, ApplicationPause };

    static EngineHookService& Instance();

    int AddUpdateListener(std::function<void()> fn) { return Add(Hook::Update, std::move(fn)); }
    int AddFixedUpdateListener(std::function<void()> fn) { return Add(Hook::FixedUpdate, std::move(fn)); }
    int AddLateUpdateListener(std::function<void()> fn) { return Add(Hook::LateUpdate, std::move(fn)); }
    int AddDestroyListener(std::function<void()> fn) { return Add(Hook::Destroy, std::move(fn)); }
    int AddDrawGizmosListener(std::function<void()> fn) { return Add(Hook::DrawGizmos, std::move(fn)); }
    int AddApplicationPauseListener(std::function<void(bool pause)> fn);
    bool RemoveListener(int id);
    void Clear();
    int Count(Hook hook) const;

    // Called by the engine phases (or by tests).
    void Update() { m_update.Invoke(); }
    void FixedUpdate() { m_fixed.Invoke(); }
    void LateUpdate() { m_late.Invoke(); }
    void DrawGizmos() { m_gizmos.Invoke(); }
    void ApplicationPause(bool pause) { m_pause.Invoke(pause); }
    // Destroy callbacks run once; later calls do nothing until a callback is added.
    void Destroy();

    // Debug drawing is off unless asked for (developer mode).
    void SetDrawGizmosEnabled(bool on) { m_gizmosEnabled = on; }
    bool DrawGizmosEnabled() const { return m_gizmosEnabled; }

private:
    int Add(Hook hook, std::function<void()> fn);
    CallbackList<>& List(Hook hook);

    CallbackList<> m_update, m_fixed, m_late, m_destroy, m_gizmos;
    CallbackList<bool> m_pause;
    std::unordered_map<int, Hook> m_kinds;
    bool m_gizmosEnabled = false;
};

} // namespace Framework
