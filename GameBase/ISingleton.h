#pragma once
// ISingleton: what SingletonSystem keeps of a plain singleton so that it can
// release every one of them at once, last created first.

namespace GameBase {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};

} // namespace GameBase
