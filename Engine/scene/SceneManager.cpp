/*
 * Runs scene loads, the per-frame behaviour passes and the delayed freeing of destroyed objects.
 * Work that would pull objects out from under a running pass is queued: loads go to m_pending,
 * destroyed objects and component owners to two id lists, and EndFrame drains them all. ApplyLoad
 * builds the new scene completely before it clears the old one, so a file that cannot be read or
 * parsed leaves the current scene in place. Behaviours live in m_ticks with a parallel flag list
 * m_noLate; each knows its own index through m_tickSlot, and the three must change together.
 */
#include "Engine/scene/SceneManager.h"

#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/Scene.h"

#include <algorithm>

namespace Engine {
namespace {
// How many finished loads stay available to IsLoadDone and LoadSucceeded; beyond that the oldest
// goes first.
constexpr size_t kKeptResults = 64;
}

SceneManager& SceneManager::Instance() {
    // Never destroyed: components unregister from it during static teardown.
    static SceneManager* s = new SceneManager();
    return *s;
}

// Created on demand, so callers get a scene even before the first load or after UnloadAll.
Scene* SceneManager::GetActiveScene() {
    if (!m_active) m_active = std::make_unique<Scene>("Untitled");
    return m_active.get();
}

Scene* SceneManager::GetDontDestroyScene() {
    if (!m_dontDestroy) m_dontDestroy = std::make_unique<Scene>("DontDestroyOnLoad");
    return m_dontDestroy.get();
}

bool SceneManager::LoadScene(const std::string& name) {
    IAssetSource* src = GetAssetSource();
    if (!src || !src->Exists(name)) {
        Logger::Write(LogLevel::Error,
                      "LoadScene: scene '" + name + "' not found" + (src ? "" : " (no asset source installed)"));
        return false;
    }
    // Outside a frame the load happens here and the result is its real outcome. Inside a frame it
    // waits for EndFrame, and true means no more than that the scene exists and was queued.
    if (!m_inFrame) return ApplyLoad(name);
    LoadSceneAsync(name);
    return true;
}

// The name is not checked here; a missing scene shows up later as false in done and in
// LoadSucceeded.
uint32_t SceneManager::LoadSceneAsync(const std::string& name, std::function<void(bool)> done) {
    Operation op;
    op.id = m_nextOp++;
    op.name = name;
    op.done = std::move(done);
    m_pending.push_back(std::move(op));
    return m_pending.back().id;
}

bool SceneManager::IsLoadDone(uint32_t operation) const {
    for (auto& op : m_finished)
        if (op.id == operation) return true;
    for (auto& op : m_pending)
        if (op.id == operation) return false;
    // Unknown ids (or results aged out) count as done so pollers never hang.
    return true;
}

// False also covers loads still pending and results aged out, so ask soon after IsLoadDone turns
// true.
bool SceneManager::LoadSucceeded(uint32_t operation) const {
    for (auto& op : m_finished)
        if (op.id == operation) return op.ok;
    return false;
}

int SceneManager::AddSceneLoadedListener(std::function<void(const std::string&)> fn) {
    int id = m_nextListener++;
    m_loadedListeners.emplace_back(id, std::move(fn));
    return id;
}

// Empties the callback but leaves the entry, which ApplyLoad sweeps out after its next round of
// calls.
void SceneManager::RemoveSceneLoadedListener(int id) {
    for (auto& l : m_loadedListeners)
        if (l.first == id) l.second = nullptr;
}

// A slot of 0 or more means already registered, so a second call does nothing. Appending may move
// the vector's storage, which is why Tick goes by index and not by iterator.
void SceneManager::RegisterBehaviour(Behaviour* b) {
    if (b->m_tickSlot >= 0) return;
    b->m_tickSlot = static_cast<int32_t>(m_ticks.size());
    m_ticks.push_back(b);
    m_noLate.push_back(0);
}

void SceneManager::UnregisterBehaviour(Behaviour* b) {
    if (b->m_tickSlot < 0) return;
    // The slot is emptied, not erased: erasing would shift later behaviours during a pass and make
    // it skip one. Tick closes the gaps afterwards.
    m_ticks[static_cast<size_t>(b->m_tickSlot)] = nullptr;
    b->m_tickSlot = -1;
    ++m_nullTicks;
}

size_t SceneManager::BehaviourCount() const {
    return static_cast<size_t>(std::count_if(m_ticks.begin(), m_ticks.end(), [](Behaviour* b) { return b; }));
}

template <class Fn, class Wanted, class Ahead>
void SceneManager::Tick(Fn&& fn, Wanted&& wanted, Ahead&& ahead) {
    // A pass started from inside another one must not compact the list, since the outer pass still
    // relies on its indices.
    bool outer = !m_ticking;
    m_ticking = true;
    // Behaviours added during the pass are beyond n: they start next frame.
    size_t n = m_ticks.size();
    for (size_t i = 0; i < n; ++i) {
        // Behaviours and their objects lie all over the heap and a battle has
        // hundreds: fetch a few ahead, the object once the behaviour is in.
        if (i + 8 < n && m_ticks[i + 8] && ahead(i + 8)) __builtin_prefetch(m_ticks[i + 8]);
        // At i = 10 this fetches the object of behaviour 14, whose own memory was asked for at i =
        // 6, so reading its object pointer should no longer stall.
        if (i + 4 < n && m_ticks[i + 4] && ahead(i + 4)) __builtin_prefetch(m_ticks[i + 4]->GetGameObject());
        Behaviour* b = m_ticks[i];
        // The order matters: wanted may turn a slot down by its flag alone, before b's memory is
        // touched.
        if (b && wanted(b, i) && b->IsActiveAndEnabled()) fn(b, i);
    }
    if (!outer) return;
    m_ticking = false;
    // Compact null slots, keeping order, once they are an eighth of the list:
    // compacting rewrites every later behaviour's slot, a cache miss each.
    if (m_nullTicks <= 16 || m_nullTicks * 8 < m_ticks.size()) return;
    // With 200 slots, 24 gaps are left alone (192 < 200) and 25 are closed. Here r reads and w
    // writes: [A, null, B] becomes [A, B], and B's slot goes from 2 to 1. A stale m_tickSlot would
    // make a later unregister empty someone else's slot.
    size_t w = 0;
    for (size_t r = 0; r < m_ticks.size(); ++r) {
        if (!m_ticks[r]) continue;
        if (w != r) {
            m_ticks[w] = m_ticks[r];
            m_noLate[w] = m_noLate[r];
            m_ticks[w]->m_tickSlot = static_cast<int32_t>(w);
        }
        ++w;
    }
    m_ticks.resize(w);
    m_noLate.resize(w);
    m_nullTicks = 0;
}

void SceneManager::UpdateBehaviours() {
    Tick(
        [this](Behaviour* b, size_t i) {
            // Gives the behaviour two places on a chance to get ready. It is called without a look
            // at whether that one is enabled or started, so PrepareUpdate must not assume either,
            // nor that an Update follows.
            if (i + 2 < m_ticks.size())
                if (const Behaviour* next = m_ticks[i + 2]) next->PrepareUpdate();
            if (!b->m_started) {
                // Set before the call, so a pass nested inside Start does not start it twice.
                b->m_started = true;
                b->Start();
                // Start may disable or destroy it.
                if (m_ticks[i] != b || !b->IsActiveAndEnabled()) return;
            }
            b->Update();
        },
        [](Behaviour*, size_t) { return true; }, [](size_t) { return true; });
}

void SceneManager::LateUpdateBehaviours() {
    // Most behaviours have no late update: once one shows it, a flag beside the
    // list skips it without touching the behaviour.
    Tick(
        [this](Behaviour* b, size_t i) {
            // The flag is read after the call, so a behaviour runs its late update at least once
            // before its slot is skipped. Registering again gives it a new slot with the flag
            // cleared.
            b->LateUpdate();
            if (b->m_noLateUpdate && i < m_noLate.size() && m_ticks[i] == b) m_noLate[i] = 1;
        },
        [this](Behaviour* b, size_t i) { return !m_noLate[i] && b->m_started; },
        [this](size_t i) { return !m_noLate[i]; });
}

// Ids are queued, not pointers: an object queued twice, or freed before the queue is drained, then
// resolves to null and is skipped.
void SceneManager::QueueDestroyed(GameObject* obj) { m_destroyQueue.push_back(obj->Id()); }

void SceneManager::QueueDestroyedComponent(GameObject* owner) { m_componentCleanup.push_back(owner->Id()); }

void SceneManager::FreeDestroyed() {
    // Freeing may not queue more, but loop anyway for safety against re-entry.
    while (!m_destroyQueue.empty() || !m_componentCleanup.empty()) {
        std::vector<ObjectId> objs;
        // Swapped out first, so anything queued while freeing lands in the emptied member list and
        // is picked up by the next round of the loop.
        objs.swap(m_destroyQueue);
        for (ObjectId id : objs) {
            auto* obj = static_cast<GameObject*>(Object::Resolve(id));
            if (obj) GameObject::DestroyImmediate(obj);
        }
        std::vector<ObjectId> owners;
        // Owners come after objects, so one that was just freed resolves to null and needs no
        // cleanup.
        owners.swap(m_componentCleanup);
        for (ObjectId id : owners)
            if (auto* obj = static_cast<GameObject*>(Object::Resolve(id))) obj->RemoveDestroyedComponents();
    }
}

void SceneManager::EndFrame() {
    FreeDestroyed();
    std::vector<Operation> ops;
    // A load requested while these are being applied goes into the new m_pending and waits for the
    // next EndFrame. If several are queued, each is applied in turn and the last good one stays.
    ops.swap(m_pending);
    for (auto& op : ops) {
        op.ok = ApplyLoad(op.name);
        op.finished = true;
        // Taken out of the record before it is stored, so m_finished does not keep alive what the
        // callback captured.
        auto done = std::move(op.done);
        op.done = nullptr;
        m_finished.push_back(std::move(op));
        if (m_finished.size() > kKeptResults) m_finished.erase(m_finished.begin());
        if (done) done(m_finished.back().ok);
    }
    FreeDestroyed(); // anything a completion callback destroyed
    // Cleared last, so a LoadScene made from a callback above is queued and does not replace the
    // scene in the middle of this loop.
    m_inFrame = false;
}

bool SceneManager::ApplyLoad(const std::string& name) {
    IAssetSource* src = GetAssetSource();
    std::vector<uint8_t> bytes;
    std::string error;
    if (!src) {
        // Checked again because LoadSceneAsync does not look at the source at all.
        Logger::Write(LogLevel::Error, "LoadScene: no asset source installed for scene '" + name + "'");
        return false;
    }
    if (!src->ReadBytes(name, bytes, &error)) {
        Logger::Write(LogLevel::Error, "LoadScene: cannot read scene '" + name + "': " + error);
        return false;
    }
    Properties doc = Properties::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                       &error);
    if (!doc.IsObject()) {
        Logger::Write(LogLevel::Error, "LoadScene: scene '" + name + "' is not a valid scene file: " +
                                           (error.empty() ? "top level must be an object" : error));
        return false;
    }
    // {"name", "objects": [...]}; a file holding one bare tree is accepted as that tree.
    std::vector<std::unique_ptr<GameObject>> roots;
    // Find tells a missing key from a null one: without "objects" the file is taken as a bare
    // tree, while "objects": null is an error.
    const Properties* objects = doc.Find("objects");
    if (objects && !objects->IsArray()) {
        Logger::Write(LogLevel::Error, "LoadScene: scene '" + name + "': \"objects\" must be an array");
        return false;
    }
    if (objects) {
        // A malformed entry is logged and left out, and the load still succeeds with the remaining
        // roots.
        for (size_t i = 0; i < objects->Size(); ++i)
            if (auto obj = Prefab::BuildDetached(objects->At(i), "scene '" + name + "'"))
                roots.push_back(std::move(obj));
    } else if (auto obj = Prefab::BuildDetached(doc, "scene '" + name + "'")) {
        roots.push_back(std::move(obj));
    }

    // The file is good: now the old scene goes.
    if (m_active) m_active->Clear();
    FreeDestroyed();
    m_active = std::make_unique<Scene>(doc.GetString("name", name));
    // Handles and not pointers, because AwakeTree runs game code that can destroy objects. All
    // roots are added before the first one wakes, so an Awake can find roots that come later in
    // the file.
    std::vector<Handle<GameObject>> placed;
    for (auto& r : roots) {
        placed.emplace_back(r.get());
        m_active->AddRoot(std::move(r));
    }
    for (auto& h : placed)
        if (GameObject* g = h.Get()) g->AwakeTree(); // an earlier Awake may have freed a later root
    Logger::Write(LogLevel::Info, "Scene '" + name + "' loaded (" + std::to_string(placed.size()) + " root objects)");
    auto listeners = m_loadedListeners; // listeners may change while we call them
    for (auto& l : listeners)
        if (l.second) l.second(name);
    m_loadedListeners.erase(
        std::remove_if(m_loadedListeners.begin(), m_loadedListeners.end(), [](auto& l) { return !l.second; }),
        m_loadedListeners.end());
    return true;
}

// Pending loads are dropped without calling done; IsLoadDone then reports them as done and
// LoadSucceeded as false. Both scenes are cleared before either is reset, so OnDestroy code can
// still reach them. Listeners and finished results stay.
void SceneManager::UnloadAll() {
    m_pending.clear();
    if (m_active) m_active->Clear();
    if (m_dontDestroy) m_dontDestroy->Clear();
    FreeDestroyed();
    m_active.reset();
    m_dontDestroy.reset();
    m_destroyQueue.clear();
    m_componentCleanup.clear();
}

} // namespace Engine
