#pragma once
// BehaviourSingleton<T>: a per-frame manager created on first use of Instance() and
// registered with BehaviourSingleSystem, which starts it on the next frame tick.
// Owns the one T through _instance; mark T with the markers of
// BehaviourAttributes.h to have it ticked. T's default constructor must be
// reachable from BehaviourSingleton<T> (public, or `friend class BehaviourSingleton<T>;`).
#include "GameBase/BaseBehaviourSingleton.h"
#include "GameBase/BehaviourAttributes.h"
#include "GameBase/BehaviourSingleSystem.h"
#include "GameBase/LogAssert.h"

#include <memory>

namespace GameBase {

template <class T>
class BehaviourSingleton : public BaseBehaviourSingleton {
public:
    static T& Instance() {
        if (!_instance) {
            _instance.reset(new T());
            LogAssert(_instance != nullptr, "BehaviourSingleton instance is null");
            _instance->OnCreate();
            RegSingleton(_instance.get());
        }
        return *_instance;
    }
    static bool HasInstance() { return _instance != nullptr; }

protected:
    BehaviourSingleton() = default;

private:
    static void RegSingleton(BaseBehaviourSingleton* inst) {
        BehaviourSingleSystem::Instance().RegSingleton(inst);
    }
    static inline std::unique_ptr<T> _instance;
};

} // namespace GameBase
