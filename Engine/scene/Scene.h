#pragma once
// Scene: one loaded set of root GameObjects, which it owns. The SceneManager keeps
// the single active scene plus the scene of objects that survive scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_name; }
    int RootCount() const { return static_cast<int>(m_roots.size()); }
    GameObject* GetRoot(int index) const;
    std::vector<GameObject*> GetRootObjects() const;

    // "Root/Top/m_btnPause": first root named Root, then Transform::Find below it.
    GameObject* Find(std::string_view path) const;

    // Destroys every object now (OnDisable/OnDestroy, then memory).
    void Clear();

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    void AddRoot(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    int IndexOfRoot(const GameObject* obj) const;

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace Engine
