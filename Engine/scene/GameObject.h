#pragma once
// GameObject: a named node of a scene. Owns its Transform (which owns its children)
// and its components. Create objects with GameObject::Create or by instancing a
// prefab; destroy them with GameObject::Destroy (deferred to the end of the frame)
// or DestroyImmediate. Refer to objects across frames with Handle<GameObject>.
#include "Engine/scene/Component.h"
#include "Engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class Scene;

class GameObject : public Object {
public:
    // New object, active, at the origin. parent null: a root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Deep copy of a live object (components that implement Clone). Awake/OnEnable
    // run on the copy as on an instanced prefab.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

    // Marks obj (and its subtree) for destruction at the end of the frame: it turns
    // inactive for callbacks at once (OnDisable), OnDestroy runs and memory is freed
    // at the end of the frame. Safe on null and on already-destroyed objects.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* component);
    // Destroys now. Never call it on an object whose callback is on the stack.
    static void DestroyImmediate(GameObject* obj);
    // Moves the object's root to the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* obj);
    // Makes obj a root of scene (detaching it from its parent first).
    static void MoveToScene(GameObject* obj, Scene* scene);

    // Finds an active object by path from the scene roots ("Root/Top/m_btnPause")
    // in the active scene, then the other loaded scenes.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; } // 0..31
    void SetLayer(int layer) { m_layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    Transform* GetTransform() { return m_transform; }
    const Transform* GetTransform() const { return m_transform; }
    Scene* GetScene() const;

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return m_destroyed; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // By registered type name; null (logged) when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    // Takes ownership; runs Awake/OnEnable when the object is active.
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : m_components)
            if (!c->IsDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Live behaviours without RTTI (see Component::AsBehaviour).
    void GetBehaviours(std::vector<Behaviour*>& out) const {
        for (auto& c : m_components)
            if (!c->IsDestroyed())
                if (Behaviour* b = c->AsBehaviour()) out.push_back(b);
    }
    // This object first, then its subtree depth-first. includeInactive false skips
    // objects inactive in the hierarchy.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || m_activeInHierarchy)
            if (auto* t = GetComponent<T>()) return t;
        for (int i = 0; i < m_transform->ChildCount(); ++i)
            if (auto* t = m_transform->GetChild(i)->GetGameObject()->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (includeInactive || m_activeInHierarchy) GetComponents<T>(out);
        for (int i = 0; i < m_transform->ChildCount(); ++i)
            m_transform->GetChild(i)->GetGameObject()->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = m_transform; t; t = t->Parent())
            if (auto* c = t->GetGameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Prefab;
    friend class Component;
    explicit GameObject(std::string name);
    static std::unique_ptr<GameObject> MakeDetached(std::string name); // not in any scene yet
    // Puts a built (detached) tree under parent or into the active scene, then wakes it.
    static GameObject* PlaceBuilt(std::unique_ptr<GameObject> owned, Transform* parent);
    void AdoptChild(std::unique_ptr<GameObject> child); // detached trees only

    void RefreshActive(bool parentActive); // recompute activeInHierarchy + callbacks
    void AwakeTree();                      // Awake+OnEnable for newly placed trees
    void MarkDestroyed();                  // OnDisable/OnDestroy for the subtree
    void RemoveDestroyedComponents();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false; // false until placed in a scene
    bool m_destroyed = false;
    Transform* m_transform = nullptr; // == m_components[0]
    std::vector<std::unique_ptr<Component>> m_components;
    Scene* m_scene = nullptr; // set on roots and inherited by lookups
};

} // namespace Engine
