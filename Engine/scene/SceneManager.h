#pragma once
// SceneManager: owns the loaded scenes, ticks Behaviours, runs deferred destruction
// and scene swaps. One active scene at a time ("StartMenu", "GamePlay"), loaded by
// asset name from content/scenes/*.json (same object-tree format as prefabs:
// {"name": ..., "objects": [tree, ...]}); objects given to DontDestroyOnLoad live in
// a separate scene that loads never touch.
//
// A load requested during a frame is applied at the end of that frame (after
// deferred destruction), so the code asking for it is never freed under its feet;
// outside a frame (tests, start-up) it is applied at once.
#include "Engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Scene;
class Behaviour;
class GameObject;

class SceneManager {
public:
    static SceneManager& Instance();

    // Created on first use (an empty scene named "Untitled") so objects always have a home.
    Scene* GetActiveScene();
    Scene* GetDontDestroyScene();

    // Replaces the active scene. False (logged, current scene kept) when the scene
    // asset is missing or broken; when deferred, the check happens on apply.
    bool LoadScene(const std::string& name);
    // Same, completion reported through done(ok) and IsLoadDone/LoadSucceeded.
    uint32_t LoadSceneAsync(const std::string& name, std::function<void(bool ok)> done = {});
    bool IsLoadDone(uint32_t operation) const;
    bool LoadSucceeded(uint32_t operation) const;
    // Called after every successful load with the new scene's name.
    int AddSceneLoadedListener(std::function<void(const std::string& name)> fn);
    void RemoveSceneLoadedListener(int id);

    // Frame driving (Application calls these in its phase order).
    void BeginFrame() { m_inFrame = true; }
    void UpdateBehaviours(); // Start (first time) then Update
    void LateUpdateBehaviours();
    void EndFrame(); // deferred destruction, then pending scene loads

    // Destroys every scene, including the surviving one (shutdown, tests).
    void UnloadAll();

    // Internal: component bookkeeping.
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void QueueDestroyed(GameObject* obj); // already marked; freed at EndFrame
    void QueueDestroyedComponent(GameObject* owner);
    size_t BehaviourCount() const;

private:
    SceneManager() = default;
    bool ApplyLoad(const std::string& name);
    void FreeDestroyed();
    // fn(b, i) for each live, wanted, active behaviour; ahead(i) says which to prefetch.
    template <class Fn, class Wanted, class Ahead>
    void Tick(Fn&& fn, Wanted&& wanted, Ahead&& ahead);

    struct Operation {
        uint32_t id = 0;
        std::string name;
        std::function<void(bool)> done;
        bool finished = false;
        bool ok = false;
    };

    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_dontDestroy;
    std::vector<Behaviour*> m_ticks; // null slots compacted now and then after a pass
    std::vector<uint8_t> m_noLate;   // beside m_ticks: known to have no late update
    size_t m_nullTicks = 0;
    bool m_ticking = false;
    std::vector<ObjectId> m_destroyQueue; // ids: a queued child may go with its parent
    std::vector<ObjectId> m_componentCleanup;
    std::vector<Operation> m_pending;  // loads waiting for the end of the frame
    std::vector<Operation> m_finished; // results kept for polling (bounded)
    std::vector<std::pair<int, std::function<void(const std::string&)>>> m_loadedListeners;
    uint32_t m_nextOp = 1;
    int m_nextListener = 1;
    bool m_inFrame = false;
};

} // namespace Engine
