#pragma once
// BehaviourSingleSystem: the game's single logic system. It lists every per-frame
// singleton (not owned: each BehaviourSingleton<T> is owned by its Singleton<T>),
// starts the newly registered ones on the next frame tick and forwards frame, late
// and fixed ticks to those whose class carries the matching marker.
#include "GameBase/BaseLogicSys.h"

#include <vector>

namespace GameBase {

class BaseBehaviourSingleton;

class BehaviourSingleSystem : public BaseLogicSys<BehaviourSingleSystem> {
public:
    void RegSingleton(BaseBehaviourSingleton* inst);
    void UnRegSingleton(BaseBehaviourSingleton* inst);

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
    void OnDrawGizmos() override;

    const std::vector<BaseBehaviourSingleton*>& Instances() const { return _listInst; }
    size_t PendingStartCount() const { return _listStart.size(); }
    size_t UpdateCount() const { return _listUpdate.size(); }
    size_t LateUpdateCount() const { return _listLateUpdate.size(); }
    size_t FixedUpdateCount() const { return _listFixedUpdate.size(); }

private:
    std::vector<BaseBehaviourSingleton*> _listInst;
    std::vector<BaseBehaviourSingleton*> _listStart;
    std::vector<BaseBehaviourSingleton*> _listUpdate;
    std::vector<BaseBehaviourSingleton*> _listLateUpdate;
    std::vector<BaseBehaviourSingleton*> _listFixedUpdate;
};

} // namespace GameBase
