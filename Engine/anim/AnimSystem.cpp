/*
 * Runs one animation step over two process-wide lists of raw pointers, one of animators and one of
 * emitters, after the tween manager has updated. Objects may join or leave a list from inside a
 * callback of that very step, so a list never shifts its slots while a loop is running over it.
 */
#include "Engine/anim/AnimSystem.h"

#include "Engine/anim/Animator.h"
#include "Engine/anim/ParticleEmitter.h"
#include "Engine/anim/TweenManager.h"
#include "Engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

template <class T>
struct List {
    std::vector<T*> items;
    int iterating = 0;
    bool holes = false;

    void Add(T* p) {
        if (std::find(items.begin(), items.end(), p) == items.end()) items.push_back(p);
    }
    void Remove(T* p) {
        auto it = std::find(items.begin(), items.end(), p);
        if (it == items.end()) return;
        // Erasing here would shift later items under the running index and skip one, so the slot
        // is only cleared.
        if (iterating) {
            *it = nullptr;
            holes = true;
        } else items.erase(it);
    }
    template <class F>
    void ForEach(F f) {
        // A counter rather than a flag, so a nested loop that ends first does not compact the list
        // under the outer one.
        ++iterating;
        const size_t n = items.size(); // added during the step: next frame
        for (size_t i = 0; i < n; ++i)
            if (T* p = items[i]) f(*p);
        --iterating;
        if (!iterating && holes) {
            items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
            holes = false;
        }
    }
    int Count() const {
        return int(std::count_if(items.begin(), items.end(), [](T* p) { return p != nullptr; }));
    }
};

List<Animator>& Animators() {
    static List<Animator> l;
    return l;
}
List<ParticleEmitter>& Emitters() {
    static List<ParticleEmitter> l;
    return l;
}

} // namespace

void AnimSystem::Update(float dt, float unscaledDt) {
    TweenManager::Instance().Update(dt, unscaledDt);
    Animators().ForEach([&](Animator& a) { a.Tick(dt, unscaledDt); });
    // Emitters go last so new particles start from the pose the animators have just set.
    Emitters().ForEach([&](ParticleEmitter& e) { e.Tick(dt); });
}

void AnimSystem::Add(Animator* a) { Animators().Add(a); }
void AnimSystem::Remove(Animator* a) { Animators().Remove(a); }
void AnimSystem::Add(ParticleEmitter* e) { Emitters().Add(e); }
void AnimSystem::Remove(ParticleEmitter* e) { Emitters().Remove(e); }
int AnimSystem::AnimatorCount() { return Animators().Count(); }
int AnimSystem::EmitterCount() { return Emitters().Count(); }

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
}

} // namespace Engine
