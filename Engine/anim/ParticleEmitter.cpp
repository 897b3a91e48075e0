/*
 * Simulates short-lived particles and draws them as sprites or dots. Each Tick ages and moves the
 * live particles, then spawns as many new ones as the rate has earned; Emit adds a burst through
 * the same Spawn, so both obey the particle cap. Draw stores nothing per particle: it derives
 * colour and size from age over lifetime. Disabling clears the particles, so an emitter enabled
 * again starts empty.
 */
#include "Engine/anim/ParticleEmitter.h"

#include "Engine/anim/AnimSystem.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr int kMaxParticlesCap = 5000; // a typo in data must not eat the frame
}

// Copies settings and sprite name but no live particles, generator state or loaded sprite; the
// copy seeds itself in Awake and loads its sprite when first drawn with particles.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : RenderComponent(o),
      rate(o.rate),
      lifetime(o.lifetime),
      speed(o.speed),
      spread(o.spread),
      angle(o.angle),
      startSize(o.startSize),
      endSize(o.endSize),
      startColor(o.startColor),
      endColor(o.endColor),
      maxParticles(o.maxParticles),
      m_emitting(o.m_emitting),
      m_spriteName(o.m_spriteName) {}

ParticleEmitter::~ParticleEmitter() { AnimSystem::Remove(this); }

void ParticleEmitter::Deserialize(const Properties& f) {
    RenderComponent::Deserialize(f);
    DeserializeSorting(f);
    // The current value serves as the default, here and below, so a field missing from the data
    // keeps it.
    rate = std::max(0.f, f.GetFloat("rate", rate));
    // The floor keeps age / lifetime in Draw from dividing by zero.
    lifetime = std::max(0.01f, f.GetFloat("lifetime", lifetime));
    speed = f.GetFloat("speed", speed);
    spread = std::clamp(f.GetFloat("spread", spread), 0.f, 360.f);
    angle = f.GetFloat("angle", angle);
    startSize = std::max(0.f, f.GetFloat("startSize", startSize));
    endSize = std::max(0.f, f.GetFloat("endSize", endSize));
    startColor = f.GetColor("startColor", startColor);
    endColor = f.GetColor("endColor", endColor);
    maxParticles = std::clamp(f.GetInt("maxParticles", maxParticles), 0, kMaxParticlesCap);
    m_emitting = f.GetBool("emitting", m_emitting);
    if (f.Has("sprite")) SetSprite(f.GetString("sprite"));
}

std::unique_ptr<Component> ParticleEmitter::Clone() const { return std::make_unique<ParticleEmitter>(*this); }

void ParticleEmitter::SetSprite(const std::string& name) {
    m_spriteName = name;
    m_sprite = Sprite();
    m_spriteTried = false;
}

void ParticleEmitter::Awake() {
    m_rng.Seed(InstanceId() * 0x9E3779B97F4A7C15ull + 1);
    // A negative maxParticles would turn into a huge size_t, hence the clamp before reserving.
    m_particles.reserve(size_t(std::clamp(maxParticles, 0, kMaxParticlesCap)));
}

void ParticleEmitter::OnEnable() {
    RenderComponent::OnEnable();
    AnimSystem::Add(this);
}

void ParticleEmitter::OnDisable() {
    RenderComponent::OnDisable();
    AnimSystem::Remove(this);
    Clear();
}

void ParticleEmitter::Spawn() {
    if (int(m_particles.size()) >= std::min(maxParticles, kMaxParticlesCap)) return;
    Transform* t = GetTransform();
    Particle p;
    const Vector3 origin = t ? t->Position() : Vector3{};
    p.position = origin.XY();
    // With angle 270, spread 20 and no rotation, the direction falls between 260 and 280 degrees.
    const float dir = (angle + (t ? t->Rotation() : 0.f) + m_rng.Range(-0.5f, 0.5f) * spread) * kDegToRad;
    const float s = speed * m_rng.Range(0.8f, 1.2f);
    p.velocity = {std::cos(dir) * s, std::sin(dir) * s};
    p.lifetime = lifetime * m_rng.Range(0.85f, 1.15f);
    m_particles.push_back(p);
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Tick(float dt) {
    if (dt <= 0.f) return; // paused game: the effect freezes with it
    // Age and move; remove the dead by swapping in the last (order is not drawn-on).
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, because the particle moved into this slot has not been aged
            // yet.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.position += p.velocity * dt;
        ++i;
    }
    if (!m_emitting || rate <= 0.f) {
        // Drops the owed fraction, so switching emission back on starts from zero.
        m_carry = 0.f;
        return;
    }
    // With rate 40 and dt 0.04, 1.6 is owed: one spawns and 0.6 carries over; the next step makes
    // 2.2 and spawns two.
    m_carry += rate * dt;
    int n = int(m_carry);
    m_carry -= float(n);
    for (int i = 0; i < n; ++i) Spawn();
}

bool ParticleEmitter::Draw(Renderer& renderer, const CameraView& view) {
    if (m_particles.empty()) return false;
    if (!m_spriteTried && !m_spriteName.empty()) {
        m_sprite = Sprite::Load(m_spriteName);
        m_spriteTried = m_sprite.IsValid(); // retry until the device can make textures
    }
    bool any = false;
    for (const Particle& p : m_particles) {
        const float u = std::clamp(p.age / p.lifetime, 0.f, 1.f);
        const Color c = Color::Lerp(startColor, endColor, u);
        if (c.a <= 0.f) continue;
        const float size = (startSize + (endSize - startSize) * u) * view.pixelsPerUnit;
        if (size < 0.5f) continue;
        const float x = view.ToScreenX(p.position.x), y = view.ToScreenY(p.position.y);
        // The test uses the full size although a dot reaches only half of it from its centre, so
        // nothing partly visible is culled.
        if (x + size < 0.f || y + size < 0.f || x - size > float(view.screenWidth) || y - size > float(view.screenHeight))
            continue;
        if (m_sprite.IsValid())
            renderer.DrawSprite(m_sprite, Rect(x - size * 0.5f, y - size * 0.5f, size, size), 0.f, c);
        else renderer.FillCircle({x, y}, size * 0.5f, c);
        any = true;
    }
    return any;
}

} // namespace Engine
