#pragma once
// ParticleEmitter: a simple particle effect (ship thrusters, small bursts). Owns
// its particles in one contiguous array (no allocation after warm-up). Particles
// live in world space, so a moving ship leaves a trail. Each emitter has its own
// generator seeded from its instance, so effects never draw from the game's
// random stream and a seeded run stays the same with or without them.
// Prefab fields: rate (per second), lifetime (s), speed (units/s), spread (degrees,
//   full cone), angle (local emission direction, degrees; 270 = local down),
//   startSize, endSize (world units), startColor, endColor, sprite (asset name;
//   none: round dots), emitting (bool), maxParticles, sortingLayer, sortingOrder.
#include "Engine/app/Random.h"
#include "Engine/math/Color.h"
#include "Engine/math/Vector.h"
#include "Engine/render/RenderComponent.h"
#include "Engine/render/Sprite.h"

#include <vector>

namespace Engine {

class ParticleEmitter : public RenderComponent {
public:
    struct Particle {
        Vector2 position, velocity;
        float age = 0.f, lifetime = 1.f;
    };

    ParticleEmitter() = default;
    ParticleEmitter(const ParticleEmitter& o);
    ~ParticleEmitter() override;
    std::string TypeName() const override { return "ParticleEmitter"; }
    void Deserialize(const Properties& fields) override;
    std::unique_ptr<Component> Clone() const override;

    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool on) { m_emitting = on; } // off: live particles fade out
    void Clear() {
        m_particles.clear();
        m_carry = 0.f;
    }
    void Emit(int count); // a burst now

    float rate = 40.f;
    float lifetime = 0.5f;
    float speed = 2.f;
    float spread = 20.f;
    float angle = 270.f;
    float startSize = 0.3f, endSize = 0.05f;
    Color startColor{1.f, 0.85f, 0.4f, 1.f};
    Color endColor{1.f, 0.3f, 0.1f, 0.f};
    int maxParticles = 200;
    void SetSprite(const std::string& assetName);

    const std::vector<Particle>& Particles() const { return m_particles; }

    // AnimSystem's step (game time).
    void Tick(float dt);
    bool Draw(Renderer& renderer, const CameraView& view) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn();

    std::vector<Particle> m_particles;
    float m_carry = 0.f; // fractional particles owed by the rate
    bool m_emitting = true;
    std::string m_spriteName;
    Sprite m_sprite;
    bool m_spriteTried = false;
    Rng m_rng;
};

} // namespace Engine
