#pragma once
// Singleton<T>: a plain manager created on first use of Instance() and retained by
// SingletonSystem for the life of the process (or until Release()).
// Owns the one T through _instance; SingletonSystem only lists it.
//
// T needs a default constructor reachable from Singleton<T> (public, or private
// with `friend class GameBase::Singleton<T>;`).
#include "GameBase/ISingleton.h"
#include "GameBase/SingletonSystem.h"

#include <memory>

namespace GameBase {

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        if (!_instance) {
            // Stored before Init() so that Init() may itself reach Instance().
            _instance.reset(new T());
            T* inst = _instance.get();
            static_cast<Singleton<T>*>(inst)->Init();
            SingletonSystem::Retain(static_cast<ISingleton*>(inst));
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
    virtual void Init() {}

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace GameBase
