#pragma once
// AnimSystem: the engine's anim step (frame step 10): tweens, then animators,
// then particles. Holds non-owning lists of the enabled Animators and
// ParticleEmitters (they add and remove themselves); removal during the step is
// safe (slots are cleared, then compacted).
namespace Engine {

class Animator;
class ParticleEmitter;

class AnimSystem {
public:
    // dt: game seconds (time scale applied); unscaledDt: real seconds.
    static void Update(float dt, float unscaledDt);

    static void Add(Animator* a);
    static void Remove(Animator* a);
    static void Add(ParticleEmitter* e);
    static void Remove(ParticleEmitter* e);
    static int AnimatorCount();
    static int EmitterCount();

    // Hooks Update into the Application's anim stage and registers the anim
    // components. Application::Init calls it once per run.
    static void Install();
};

// Registers Animator and ParticleEmitter with the ComponentRegistry.
void RegisterAnimComponents();

} // namespace Engine
