#pragma once
// BaseLogicSys<T>: an ILogicSys whose hooks do nothing by default, with a lazily
// created static instance of the concrete system T (owned by _instance).
#include "GameBase/ILogicSys.h"
#include "GameBase/TypeName.h"

#include <memory>
#include <string>

namespace GameBase {

template <class T>
class BaseLogicSys : public ILogicSys {
public:
    static bool HasInstance() { return _instance != nullptr; }
    static T& Instance() {
        if (!_instance) _instance.reset(new T());
        return *_instance;
    }

    bool OnInit() override {
        if (!_instance) _instance.reset(new T());
        return true;
    }
    void OnStart() override {}
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnFixedUpdate() override {}
    void OnRoleLogin() override {}
    void OnRoleLogout() override {}
    void OnDestroy() override {}
    void OnDrawGizmos() override {}
    void OnApplicationPause(bool) override {}
    virtual void OnMapChanged() {}

    const char* TypeName() const override {
        static const std::string name = ShortTypeName<T>();
        return name.c_str();
    }

protected:
    BaseLogicSys() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace GameBase
