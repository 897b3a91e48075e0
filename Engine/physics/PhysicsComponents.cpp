// Prefab type names of the physics components.
#include "Engine/physics/BeingCollider.h"
#include "Engine/physics/CircleCollider2D.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/RigidBody2D.h"
#include "Engine/scene/ComponentRegistry.h"

namespace Engine {

// Each string is the key prefab data uses for its type; the CircleCollider2D one also has to equal
// what that class returns from TypeName.
void RegisterPhysicsComponents() {
    ComponentRegistry::Register<RigidBody2D>("RigidBody2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<BeingCollider>("BeingCollider");
}

} // namespace Engine
