/*
 * Keeps a scene's root objects in order and owns them, handing out raw pointers for lookups.
 * AddRoot takes ownership and DetachRoot gives it back, both keeping the object's m_scene in step
 * with the list.
 */
#include "Engine/scene/Scene.h"

#include "Engine/scene/GameObject.h"

namespace Engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() { Clear(); }

GameObject* Scene::GetRoot(int index) const {
    if (index < 0 || index >= RootCount()) return nullptr;
    return m_roots[static_cast<size_t>(index)].get();
}

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (auto& r : m_roots) out.push_back(r.get());
    return out;
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "/Root/Top/Btn" splits into rootName "Root" and rest "Top/Btn"; without a slash, rest is
    // empty.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : m_roots) {
        if (r->Name() != rootName) continue;
        // When the rest of the path fails below this root, the loop goes on to later roots with
        // the same name.
        if (Transform* t = r->GetTransform()->Find(rest)) return t->GetGameObject();
    }
    return nullptr;
}

void Scene::Clear() {
    // Callbacks first for the whole scene, then memory, last root first.
    for (size_t i = m_roots.size(); i-- > 0;) m_roots[i]->MarkDestroyed();
    while (!m_roots.empty()) {
        // The root leaves the list before it is freed, so destructor code searching m_roots does
        // not meet a dying object.
        std::unique_ptr<GameObject> last = std::move(m_roots.back());
        m_roots.pop_back();
        last.reset();
    }
}

void Scene::AddRoot(std::unique_ptr<GameObject> obj) {
    if (!obj) return;
    obj->m_scene = this;
    obj->GetTransform()->m_parent = nullptr;
    m_roots.push_back(std::move(obj));
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it)
        if (it->get() == obj) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            m_roots.erase(it);
            owned->m_scene = nullptr;
            return owned;
        }
    return nullptr;
}

int Scene::IndexOfRoot(const GameObject* obj) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == obj) return static_cast<int>(i);
    return -1;
}

} // namespace Engine
