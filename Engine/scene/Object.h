#pragma once
// Object: base of everything in a scene that can die during play (GameObjects and
// components). Each one takes a slot in a process-wide registry; a Handle<T> keeps
// slot index + generation and resolves to null once the object is gone, so game
// code never holds a dangling pointer across frames.
#include <cstdint>

namespace Engine {

struct ObjectId {
    uint32_t index = 0; // 0 = none
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    // A copy is a new object with its own id (lets Clone() use copy constructors).
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    // Unique per process; never reused (the generation makes reuse detectable).
    uint64_t InstanceId() const { return (uint64_t(m_id.generation) << 32) | m_id.index; }

    // Null when the id names no live object.
    static Object* Resolve(ObjectId id);
    static uint32_t LiveCount();
    // With no object alive, hands indices out again as a fresh process does (1, 2, ...,
    // a freed one reused first, last freed first), so code that orders by id plays
    // the same from here as after start-up. Generations go on counting: old handles
    // stay dead. False, and nothing changes, while any object lives.
    static bool RestartIds();

private:
    ObjectId m_id;
};

// Weak reference by generational id. Get() is a slot lookup plus a cast, O(1).
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* obj) : m_id(obj ? obj->Id() : ObjectId{}) {} // NOLINT: implicit on purpose
    T* Get() const { return static_cast<T*>(Object::Resolve(m_id)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return m_id; }
    void Reset() { m_id = {}; }
    bool operator==(const Handle& o) const { return m_id == o.m_id; }
private:
    ObjectId m_id;
};

} // namespace Engine
