#pragma once
// Collision2D: what a solid contact hands to OnCollisionEnter2D/Exit2D. Built
// from the queued contact after the physics step; the pointers are valid for
// the duration of the callback only (hold Handles to keep them).
#include "Engine/math/Vector.h"

namespace Engine {

class Collider2D;
class RigidBody2D;
class GameObject;

struct Collision2D {
    Collider2D* collider = nullptr;      // the other object's collider
    Collider2D* otherCollider = nullptr; // this object's collider
    RigidBody2D* rigidbody = nullptr;    // the other collider's body, if any
    GameObject* gameObject = nullptr;    // the other object
    Vector2 point;                       // contact point (world), first manifold point
    Vector2 normal;                      // from this object toward the other
    Vector2 relativeVelocity;            // other minus this, at the moment of contact
    int contactCount = 0;
};

} // namespace Engine
