#pragma once
// BehaviourSingleton<T>: a per-frame manager, built on Singleton<T> (one instance,
// made on first use of Instance(), owned there). Instead of Init() and the retain of
// a plain singleton, a new one gets OnCreate() and is registered with
// BehaviourSingleSystem, which starts it on the next frame tick and, when T carries
// the markers of BehaviourAttributes.h, ticks it. SingletonSystem does not list it,
// so releasing all plain singletons leaves it alone; its own Release() unregisters
// it (the system calls Destroy()) before it goes. T's default constructor must be
// reachable from Singleton<T> (public, or `friend class GameBase::Singleton<T>;`).
#include "GameBase/BaseBehaviourSingleton.h"
#include "GameBase/BehaviourAttributes.h"
#include "GameBase/BehaviourSingleSystem.h"
#include "GameBase/LogAssert.h"
#include "GameBase/Singleton.h"

namespace GameBase {

template <class T>
class BehaviourSingleton : public Singleton<T>, public BaseBehaviourSingleton {
public:
    void Release() override {
        if (!Singleton<T>::IsValid()) return;
        BehaviourSingleSystem::Instance().UnRegSingleton(this);
        Singleton<T>::Release();
    }

protected:
    BehaviourSingleton() = default;

private:
    friend class Singleton<T>;
    // Hides Singleton<T>'s: the creation steps of a per-frame manager.
    static void OnSingletonCreated(T& inst) {
        BaseBehaviourSingleton* created = &inst;
        LogAssert(created != nullptr, "BehaviourSingleton instance is null");
        created->OnCreate();
        RegSingleton(created);
    }
    static void RegSingleton(BaseBehaviourSingleton* inst) { BehaviourSingleSystem::Instance().RegSingleton(inst); }
};

} // namespace GameBase
