#pragma once
// Singleton<T>: the one singleton kind. A manager created on first use of Instance()
// and owned by Singleton<T> through _instance until Release() (or the process end).
// A plain one runs its Init() right after construction and is retained by
// SingletonSystem, which can release every plain singleton at once, last created
// first. BehaviourSingleton<T> builds the per-frame managers on it.
//
// T needs a default constructor reachable from Singleton<T> (public, or private with
// `friend class GameBase::Singleton<T>;`). T may declare its own `void Init()`; it is
// found by name (no virtual: a per-frame manager's own Init is not a creation hook),
// so a private or protected one needs the same friend.
#include "GameBase/ISingleton.h"
#include "GameBase/SingletonSystem.h"

#include <memory>

namespace GameBase {

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) {
            // Stored before the creation steps so that they may reach Instance() again.
            _instance.reset(new T());
            T::OnSingletonCreated(*_instance);
        }
        return *_instance;
    }

    static bool IsValid() { return _instance != nullptr; }

    void Active() override {}

    // Forgets and deletes the instance; the next Instance() creates a new one.
    // An override that calls this must do so as its last statement.
    void Release() override {
        if (!_instance) return;
        SingletonSystem::Release(static_cast<ISingleton*>(_instance.get()));
        std::unique_ptr<T> dying = std::move(_instance);
        // `this` is deleted with `dying` at the end of this scope.
    }

protected:
    Singleton() = default;
    void Init() {}

    // The creation steps of a plain singleton (a derived kind declares its own).
    static void OnSingletonCreated(T& inst) {
        inst.Init();
        SingletonSystem::Retain(static_cast<ISingleton*>(&inst));
    }

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace GameBase
