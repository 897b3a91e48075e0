/*
 * Builds trees of scene objects, places them, switches them on and off, and destroys them. New
 * trees are assembled detached, with no Awake or OnEnable, then PlaceBuilt links them under a
 * parent or into the active scene and RefreshActive walks down running those callbacks.
 * Destruction also has two stages: MarkDestroyed flags the subtree and notifies its components,
 * and the memory goes later through the SceneManager queue, or at once in DestroyImmediate. The
 * Transform stays at component index 0, which is why the lifecycle loops start at 1.
 */
#include "Engine/scene/GameObject.h"

#include "Engine/app/Logger.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SceneManager.h"

#include <unordered_set>

namespace Engine {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {
    auto t = std::make_unique<Transform>();
    m_transform = t.get();
    t->m_gameObject = this;
    // Marked awake by hand, since the lifecycle loops skip index 0 and never call DoAwake on it.
    t->m_awoken = true;
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components last-added first, then the children while the Transform (index 0) is
    // still listed, then the Transform. Each leaves the list before it is destroyed: a
    // destructor that looks up components (its own object's, or a child's its parent's)
    // must never meet the dying one, and the standard libraries differ in what a popped
    // slot holds while its element dies (libc++: an empty pointer, still in the list).
    while (m_components.size() > 1) {
        std::unique_ptr<Component> last = std::move(m_components.back());
        m_components.pop_back();
    }
    if (m_transform) m_transform->DestroyChildren();
    std::unique_ptr<Component> transform = std::move(m_components.front());
    m_components.clear();
}

std::unique_ptr<GameObject> GameObject::MakeDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

// Only the root's m_scene is read, so the walk goes up first. A detached tree yields null.
Scene* GameObject::GetScene() const {
    const Transform* t = m_transform;
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject()->m_scene;
}

GameObject* GameObject::PlaceBuilt(std::unique_ptr<GameObject> owned, Transform* parent) {
    GameObject* obj = owned.get();
    if (parent && parent->GetGameObject() && parent->GetGameObject()->m_destroyed) {
        Logger::Write(LogLevel::Warning, "'" + obj->Name() + "' placed under a destroyed parent; it goes with it");
    }
    if (parent) {
        obj->m_transform->m_parent = parent;
        obj->m_transform->m_dirty = false;
        obj->m_transform->MarkDirty();
        parent->m_children.push_back(std::move(owned));
        // Woken only after linking, so Awake and OnEnable already see the object in its place.
        // Under an inactive parent the flag stays false and no callback runs until that parent is
        // activated.
        obj->RefreshActive(parent->GetGameObject()->ActiveInHierarchy());
    } else {
        SceneManager::Instance().GetActiveScene()->AddRoot(std::move(owned));
        obj->RefreshActive(true);
    }
    return obj;
}

// Does not refresh the active state: the subtree stays asleep until PlaceBuilt wakes it from the
// root.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->m_transform->m_parent = m_transform;
    child->m_transform->m_dirty = false;
    child->m_transform->MarkDirty();
    m_transform->m_children.push_back(std::move(child));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return PlaceBuilt(MakeDetached(std::move(name)), parent);
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent) {
    // Shared by the whole recursion: a type that cannot be cloned is reported once per
    // Instantiate, even if it sits on fifty children.
    std::unordered_set<std::string> warned;
    // Built detached, placed, then woken like an instanced prefab.
    struct Builder {
        static std::unique_ptr<GameObject> Build(const GameObject& src, std::unordered_set<std::string>& warned) {
            auto copy = MakeDetached(src.m_name);
            copy->m_tag = src.m_tag;
            copy->m_layer = src.m_layer;
            copy->m_activeSelf = src.m_activeSelf;
            Transform* t = copy->m_transform;
            t->m_localPosition = src.m_transform->m_localPosition;
            t->m_localRotation = src.m_transform->m_localRotation;
            t->m_localScale = src.m_transform->m_localScale;
            // Starts at 1 because MakeDetached already created the copy's Transform; its local
            // values were copied above.
            for (size_t i = 1; i < src.m_components.size(); ++i) {
                const Component* c = src.m_components[i].get();
                if (c->IsDestroyed()) continue;
                std::unique_ptr<Component> cc = c->Clone();
                if (!cc) {
                    if (warned.insert(c->TypeName()).second)
                        Logger::Write(LogLevel::Warning, "Instantiate: component '" + c->TypeName() + "' on '" +
                                                             src.m_name + "' cannot be copied; left out");
                    continue;
                }
                // The copy is not active yet, so attaching runs no Awake or OnEnable here.
                copy->AttachComponent(std::move(cc));
            }
            for (int i = 0; i < src.m_transform->ChildCount(); ++i)
                copy->AdoptChild(Build(*src.m_transform->GetChild(i)->GetGameObject(), warned));
            return copy;
        }
    };
    return PlaceBuilt(Builder::Build(original, warned), parent);
}

void GameObject::MarkDestroyed() {
    if (m_destroyed) return;
    // Set before any callback, so a callback that destroys this object again returns at once.
    m_destroyed = true;
    // OnDisable for everything live (children first so parents outlive their
    // children's callbacks), then OnDestroy.
    for (int i = m_transform->ChildCount() - 1; i >= 0; --i) m_transform->GetChild(i)->GetGameObject()->MarkDestroyed();
    for (size_t i = m_components.size(); i-- > 1;) m_components[i]->DoDestroy();
    m_activeInHierarchy = false;
}

void GameObject::Destroy(GameObject* obj) {
    if (!obj || obj->m_destroyed) return;
    // The subtree is marked now, but only obj is queued: its Transform owns the descendants, so
    // they are freed with it.
    obj->MarkDestroyed();
    SceneManager::Instance().QueueDestroyed(obj);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->IsDestroyed()) return;
    GameObject* owner = component->GetGameObject();
    // m_transform and the loops from index 1 rely on the Transform staying in slot 0, so removing
    // it is refused.
    if (owner && component == owner->m_transform) {
        Logger::Write(LogLevel::Error, "Destroy: a Transform cannot be removed from '" + owner->Name() + "'");
        return;
    }
    component->DoDestroy();
    if (owner) SceneManager::Instance().QueueDestroyedComponent(owner);
}

void GameObject::DestroyImmediate(GameObject* obj) {
    if (!obj) return;
    // Callbacks run while obj is still linked, so they can reach its parent and scene; only then
    // is ownership taken back.
    obj->MarkDestroyed();
    std::unique_ptr<GameObject> owned;
    if (Transform* p = obj->m_transform->Parent()) owned = p->DetachChild(obj);
    else if (obj->m_scene) owned = obj->m_scene->DetachRoot(obj);
    // owned goes out of scope here; a detached object not owned by anyone is the
    // caller's (MakeDetached) and never reaches this function.
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj || obj->m_destroyed) return;
    GameObject* root = obj->m_transform->Root()->GetGameObject();
    if (root != obj)
        Logger::Write(LogLevel::Warning,
                      "DontDestroyOnLoad: '" + obj->Name() + "' is not a root; keeping its root '" + root->Name() + "'");
    Scene* keep = SceneManager::Instance().GetDontDestroyScene();
    if (root->m_scene == keep || !root->m_scene) return;
    // Ownership passes straight from one scene to the other. The active state is not refreshed
    // here.
    keep->AddRoot(root->m_scene->DetachRoot(root));
}

void GameObject::MoveToScene(GameObject* obj, Scene* scene) {
    if (!obj || obj->m_destroyed || !scene) return;
    if (obj->m_transform->Parent()) obj->m_transform->SetParent(nullptr, true);
    // Checked after the unparenting above, because m_scene is set on roots.
    if (obj->m_scene == scene || !obj->m_scene) return;
    scene->AddRoot(obj->m_scene->DetachRoot(obj));
}

GameObject* GameObject::Find(std::string_view path) {
    auto search = [&](Scene* s) -> GameObject* {
        if (!s) return nullptr;
        GameObject* g = nullptr;
        // A path with '/', such as "Root/Top", is resolved by the scene. A bare name such as "Top"
        // is compared with each root and then searched for in that root's subtree, in root order.
        if (path.find('/') != std::string_view::npos) {
            g = s->Find(path);
        } else {
            for (int i = 0; i < s->RootCount() && !g; ++i) {
                GameObject* r = s->GetRoot(i);
                if (r->Name() == path) g = r;
                else if (Transform* t = r->GetTransform()->FindDeep(path)) g = t->GetGameObject();
            }
        }
        return g && g->ActiveInHierarchy() ? g : nullptr;
    };
    SceneManager& sm = SceneManager::Instance();
    if (GameObject* g = search(sm.GetActiveScene())) return g;
    return search(sm.GetDontDestroyScene());
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    Transform* p = m_transform->Parent();
    // A root counts as having an active parent only when it is in a scene, so SetActive on a
    // detached tree changes m_activeSelf and wakes nothing.
    bool parentActive = p ? p->GetGameObject()->ActiveInHierarchy() : (GetScene() != nullptr);
    RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
    // Example: when a parent is switched off, an active child gets false here and runs OnDisable,
    // while a child whose own m_activeSelf was already false sees no change and returns, leaving
    // its subtree untouched.
    bool now = parentActive && m_activeSelf && !m_destroyed;
    if (now == m_activeInHierarchy) return; // children depend only on this flag
    m_activeInHierarchy = now;
    // Index loops: a callback may add components or children.
    for (size_t i = 1; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (now) c->DoAwake();
        if (m_activeInHierarchy != now) return; // a callback flipped us; that call did the rest
        c->DoEnableChanged(now);
        if (m_activeInHierarchy != now) return;
    }
    for (int i = 0; i < m_transform->ChildCount(); ++i)
        m_transform->GetChild(i)->GetGameObject()->RefreshActive(m_activeInHierarchy);
}

void GameObject::AwakeTree() {
    Transform* p = m_transform->Parent();
    // Without a parent the object is taken as active, so this suits only roots that are already
    // placed in a scene.
    RefreshActive(p ? p->GetGameObject()->ActiveInHierarchy() : true);
}

Component* GameObject::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> c = ComponentRegistry::Create(typeName);
    if (!c) {
        Logger::Write(LogLevel::Error,
                      "AddComponent: unknown component type '" + std::string(typeName) + "' on '" + m_name + "'");
        return nullptr;
    }
    return AttachComponent(std::move(c));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* c = component.get();
    // Owner and list entry are set before the callbacks, so Awake can use GetGameObject and find
    // this component by lookup. On an active object Awake runs before the caller gets the pointer,
    // so fields set through it come too late for Awake.
    c->m_gameObject = this;
    m_components.push_back(std::move(component));
    if (auto* b = dynamic_cast<Behaviour*>(c)) SceneManager::Instance().RegisterBehaviour(b);
    if (m_activeInHierarchy) {
        c->DoAwake();
        // Reads the flag again instead of passing true, since Awake may have deactivated the
        // object.
        c->DoEnableChanged(m_activeInHierarchy);
    }
    return c;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : m_components)
        if (!c->IsDestroyed() && c->TypeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::RemoveDestroyedComponents() {
    // Runs backwards so that erasing shifts only slots already checked: with 2 and 3 of 1..4
    // destroyed, erasing 3 moves 4 down and the loop goes on to 2. It stops at 1, so the Transform
    // is never removed.
    for (size_t i = m_components.size(); i-- > 1;)
        if (m_components[i]->IsDestroyed()) {
            // Out of the list first, destroyed after (see ~GameObject).
            std::unique_ptr<Component> dead = std::move(m_components[i]);
            m_components.erase(m_components.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

} // namespace Engine
