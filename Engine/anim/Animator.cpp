/*
 * Drives an object's transform and colour from the clip it is playing. Play picks the clip, resets
 * the clock and applies the first pose at once; Tick then advances the clock and calls Apply,
 * which samples the clip and writes the tracks it has. The rest pose taken in Awake is the origin
 * for position offsets and the pose Play goes back to for transform tracks the next clip lacks.
 */
#include "Engine/anim/Animator.h"

#include "Engine/anim/AnimSystem.h"
#include "Engine/anim/AnimationClip.h"
#include "Engine/app/Logger.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <algorithm>

namespace Engine {

// Copies the setup alone: the copy starts with no clip, no rest pose and no finish callback, and
// takes its own rest pose in Awake.
Animator::Animator(const Animator& o)
    : Component(o), m_states(o.m_states), m_defaultState(o.m_defaultState), m_unscaled(o.m_unscaled) {}

Animator::~Animator() { AnimSystem::Remove(this); }

void Animator::Deserialize(const Properties& fields) {
    Component::Deserialize(fields);
    m_states = fields.GetStringList("states");
    m_defaultState = fields.GetString("defaultState");
    m_unscaled = fields.GetBool("unscaled");
}

std::unique_ptr<Component> Animator::Clone() const { return std::make_unique<Animator>(*this); }

void Animator::Awake() {
    if (Transform* t = GetTransform()) {
        m_basePosition = t->LocalPosition();
        m_baseScale = t->LocalScale();
        m_baseRotation = t->LocalRotation();
        m_hasBase = true;
    }
}

void Animator::OnEnable() {
    AnimSystem::Add(this);
    // Disabling does not clear m_playing, so a state cut off by it resumes where it was instead of
    // starting the default.
    if (!m_defaultState.empty() && !m_playing) Play(m_defaultState);
}

void Animator::OnDisable() { AnimSystem::Remove(this); }

bool Animator::HasState(const std::string& name) const {
    return m_states.empty() || std::find(m_states.begin(), m_states.end(), name) != m_states.end();
}

bool Animator::Play(const std::string& name) {
    if (!HasState(name)) {
        Logger::Write(LogLevel::Error, "Animator on \"" + Name() + "\": no state \"" + name + "\"");
        return false;
    }
    if (m_playing && m_state == name && m_clip && m_clip->Loop()) return true;
    const AnimationClip* clip = AnimationClip::Load(name);
    // On failure the current state plays on untouched.
    if (!clip) return false;
    Transform* t = GetTransform();
    if (m_clip && m_clip != clip && t && m_hasBase) {
        if (m_clip->HasPosition() && !clip->HasPosition()) t->SetLocalPosition(m_basePosition);
        if (m_clip->HasScale() && !clip->HasScale()) t->SetLocalScale(m_baseScale);
        if (m_clip->HasRotation() && !clip->HasRotation()) t->SetLocalRotation(m_baseRotation);
    }
    m_clip = clip;
    m_state = name;
    m_time = 0.f;
    m_playing = true;
    Apply();
    return true;
}

void Animator::Stop() { m_playing = false; }

void Animator::Tick(float dt, float unscaledDt) {
    if (!m_playing || !m_clip) return;
    m_time += m_unscaled ? unscaledDt : dt;
    const bool ended = !m_clip->Loop() && m_time >= m_clip->Duration();
    // Clamped before Apply, so the last pose shown is exactly the end even when the step
    // overshoots.
    if (ended) m_time = m_clip->Duration();
    Apply();
    if (ended) {
        // Cleared before the callback, so a Play made from inside it stays in effect.
        m_playing = false;
        if (m_onFinished) {
            auto fn = m_onFinished; // the callback may replace it or destroy us
            fn(m_state);
        }
    }
}

void Animator::Apply() {
    AnimSample s;
    m_clip->Sample(m_time, s);
    Transform* t = GetTransform();
    if (t) {
        // A rest position of (3, 1) and a key of (0, 0.15) give (3, 1.15); scale and rotation keys
        // replace the value instead.
        if (s.hasPosition) t->SetLocalPosition((m_hasBase ? m_basePosition : Vector3{}) + s.position);
        if (s.hasScale) t->SetLocalScale(s.scale);
        if (s.hasRotation) t->SetLocalRotation(s.rotation);
    }
    if (!s.hasColor && !s.hasAlpha) return;
    GameObject* go = GetGameObject();
    if (!go) return;
    if (auto* sr = go->GetComponent<SpriteRenderer>()) {
        Color c = s.hasColor ? s.color : sr->GetColor();
        if (s.hasAlpha) c.a = s.alpha;
        sr->SetColor(c);
        return;
    }
    std::vector<IAnimColorTarget*> targets;
    go->GetComponents<IAnimColorTarget>(targets);
    IAnimColorTarget* group = nullptr;
    IAnimColorTarget* graphic = nullptr;
    for (IAnimColorTarget* target : targets) {
        if (target->FadesSubtree()) {
            if (!group) group = target;
        } else if (!graphic) {
            graphic = target;
        }
    }
    if (group && s.hasAlpha) {
        Color c = group->AnimColor();
        c.a = s.alpha;
        group->SetAnimColor(c);
    }
    // With a group present the alpha track has gone to it; writing it to the graphic too would
    // fade that twice.
    if (graphic && (s.hasColor || (s.hasAlpha && !group))) {
        Color c = s.hasColor ? s.color : graphic->AnimColor();
        if (s.hasAlpha && !group) c.a = s.alpha;
        graphic->SetAnimColor(c);
    }
}

} // namespace Engine
