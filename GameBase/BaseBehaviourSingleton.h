#pragma once
// BaseBehaviourSingleton: the frame hooks of a per-frame manager, the untyped half of
// BehaviourSingleton<T> that BehaviourSingleSystem lists. BehaviourSingleSystem
// starts it in the first tick after it is created and, when its class carries the
// Update/LateUpdate/FixedUpdate markers, ticks it every frame. All hooks are empty.
// Derive managers from BehaviourSingleton<T>, not from this.
#include <string>

namespace GameBase {

class BaseBehaviourSingleton {
public:
    virtual ~BaseBehaviourSingleton() = default;

    bool IsStart = false;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void Destroy() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnDrawGizmos() {}

    std::string TypeName() const; // short name of the concrete class
};

} // namespace GameBase
