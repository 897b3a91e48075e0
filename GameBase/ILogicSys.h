#pragma once
// ILogicSys: a logic system ticked by GameApp in registration order. The game has
// exactly one (BehaviourSingleSystem); the interface keeps the host open.

namespace GameBase {

class ILogicSys {
public:
    virtual ~ILogicSys() = default;
    virtual bool OnInit() = 0;
    virtual void OnDestroy() = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnRoleLogin() = 0;
    virtual void OnRoleLogout() = 0;
    virtual void OnDrawGizmos() = 0;
    virtual void OnApplicationPause(bool pause) = 0;
    // Short type name for log lines ("BehaviourSingleSystem").
    virtual const char* TypeName() const = 0;
};

} // namespace GameBase
