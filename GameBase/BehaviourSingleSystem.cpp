/*
 * Keeps unowned pointers to per-frame singletons in one full list, one list awaiting start and one
 * per tick kind, sorted at registration by the markers of the object's class. OnUpdate drains the
 * waiting list before it ticks, so an object registered beforehand gets OnStart and its first
 * OnUpdate in the same pass. Pause, gizmo and destroy calls use the full list, whatever the
 * markers.
 */
#include "GameBase/BehaviourSingleSystem.h"

#include "GameBase/BaseBehaviourSingleton.h"
#include "GameBase/BehaviourAttributes.h"
#include "GameBase/LogAssert.h"

#include "Engine/app/Logger.h"

#include <algorithm>

namespace GameBase {
namespace {

bool Holds(const std::vector<BaseBehaviourSingleton*>& list, const BaseBehaviourSingleton* inst) {
    return std::find(list.begin(), list.end(), inst) != list.end();
}

// Removes every copy of the pointer and leaves the list alone if there is none, so UnRegSingleton
// can run it on all five lists.
void Erase(std::vector<BaseBehaviourSingleton*>& list, const BaseBehaviourSingleton* inst) {
    list.erase(std::remove(list.begin(), list.end(), inst), list.end());
}

} // namespace

void BehaviourSingleSystem::RegSingleton(BaseBehaviourSingleton* inst) {
    LogAssert(inst != nullptr, "BehaviourSingleSystem.RegSingleton: instance is null");
    if (!inst) return;
    LogAssert(!Holds(_listInst, inst), "BehaviourSingleSystem.RegSingleton: instance already registered");
    _listInst.push_back(inst);
    _listStart.push_back(inst);
    // The marker test is a dynamic cast, so the object must be fully constructed before it is
    // registered.
    if (HadAttribute<UpdateAttribute>(inst)) _listUpdate.push_back(inst);
    if (HadAttribute<LateUpdateAttribute>(inst)) _listLateUpdate.push_back(inst);
    if (HadAttribute<FixedUpdateAttribute>(inst)) _listFixedUpdate.push_back(inst);
}

void BehaviourSingleSystem::UnRegSingleton(BaseBehaviourSingleton* inst) {
    if (!inst) {
        Engine::Logger::Write(Engine::LogLevel::Error, "BaseBehaviourSingleton Is Null");
        return;
    }
    LogAssert(Holds(_listInst, inst), "BehaviourSingleSystem.UnRegSingleton: instance not registered");
    Erase(_listInst, inst);
    Erase(_listStart, inst);
    Erase(_listUpdate, inst);
    Erase(_listLateUpdate, inst);
    Erase(_listFixedUpdate, inst);
    // Runs last, when no list here holds the object any more.
    inst->Destroy();
}

void BehaviourSingleSystem::OnUpdate() {
    // Indexed loops: a hook may create another per-frame singleton, which is
    // appended and so still started in this pass instead of being dropped by the
    // clear below.
    if (!_listStart.empty()) {
        for (size_t i = 0; i < _listStart.size(); ++i) {
            // The pointer is copied out because a registration during OnStart may reallocate the
            // vector.
            BaseBehaviourSingleton* inst = _listStart[i];
            LogAssert(!inst->IsStart, "BehaviourSingleSystem: singleton started twice");
            inst->IsStart = true;
            inst->OnStart();
        }
        _listStart.clear();
    }
    for (size_t i = 0; i < _listUpdate.size(); ++i) {
        BaseBehaviourSingleton* inst = _listUpdate[i];
        // Created by another's frame hook this tick: it starts (and ticks) next frame.
        if (inst->IsStart) inst->OnUpdate();
    }
}

void BehaviourSingleSystem::OnLateUpdate() {
    for (size_t i = 0; i < _listLateUpdate.size(); ++i) _listLateUpdate[i]->OnLateUpdate();
}

void BehaviourSingleSystem::OnFixedUpdate() {
    for (size_t i = 0; i < _listFixedUpdate.size(); ++i) _listFixedUpdate[i]->OnFixedUpdate();
}

void BehaviourSingleSystem::OnDestroy() {
    for (size_t i = 0; i < _listInst.size(); ++i) _listInst[i]->Destroy();
}

// Also reaches singletons still waiting for their OnStart.
void BehaviourSingleSystem::OnApplicationPause(bool pause) {
    for (size_t i = 0; i < _listInst.size(); ++i) {
        if (pause) _listInst[i]->OnPause();
        else _listInst[i]->OnResume();
    }
}

void BehaviourSingleSystem::OnDrawGizmos() {
    for (size_t i = 0; i < _listInst.size(); ++i) _listInst[i]->OnDrawGizmos();
}

} // namespace GameBase
