#pragma once
// Component: a piece of behaviour or data attached to one GameObject, which owns it.
// Lifecycle (driven by the scene):
//   Awake      once, when the object is first active in the hierarchy after creation
//              (prefab/scene instancing: after the whole tree and every field is set)
//   OnEnable   each time it becomes enabled and active in the hierarchy
//   OnDisable  each time it stops being so (also before OnDestroy)
//   OnDestroy  once, when the component or its object is destroyed
// Start/Update/LateUpdate and physics callbacks live in Behaviour.
#include "Engine/scene/Object.h"

#include <memory>
#include <string>

namespace Engine {

class GameObject;
class Transform;
class Properties;

class Component : public Object {
public:
    Component() = default;
    // Copies the fields only: the copy is detached, not awake, not enabled-live.
    Component(const Component& other);
    ~Component() override = default;

    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;
    const std::string& Name() const; // the object's name

    // The registered type name ("SpriteRenderer", "GameLogic.EntityPlanet").
    // Set by ComponentRegistry::Create; empty for components added by type in code
    // unless the class overrides it.
    virtual std::string TypeName() const { return m_typeName; }

    // Reads the component's fields from a prefab/scene entry (the {type, ...} object).
    // Runs before Awake. Unknown fields are ignored.
    virtual void Deserialize(const Properties& fields);

    // A copy for GameObject::Instantiate(original). Components that can be cloned
    // override this (usually `return std::make_unique<T>(*this);` after resetting
    // pointers into the old tree); the default returns null and the clone goes
    // without it (logged).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

    // Enabled flag (Behaviours, renderers and colliders honour it).
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, object active in hierarchy, not destroyed.
    bool IsActiveAndEnabled() const;

    bool IsDestroyed() const { return m_destroyed; }

    // This as a Behaviour, or null: the physics dispatch asks every component of
    // both objects on every contact, and a failed dynamic_cast compares type names.
    virtual class Behaviour* AsBehaviour() { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ComponentRegistry;
    void DoAwake();
    void DoEnableChanged(bool nowActive); // calls OnEnable/OnDisable on real changes
    void DoDestroy();

    GameObject* m_gameObject = nullptr;
    std::string m_typeName;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_live = false;      // OnEnable called and not yet OnDisable
    bool m_destroyed = false; // OnDestroy called (or pending removal)
};

} // namespace Engine
