#pragma once
// PoolObject: base of every logic object the pool can park (beings, ships, abilities).
// The pool owns parked objects through this base, so nothing needs void* or casts on
// unknown types: a pool is keyed by the object's exact type name.
namespace GameLogic {

class PoolObject {
public:
    virtual ~PoolObject() = default;
};

} // namespace GameLogic
