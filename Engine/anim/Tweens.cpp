/*
 * Builds tweens that read and write one property of a scene object through a handle resolved again
 * on each call. The factories pass a getter and a setter to Bind, which makes the tween on the
 * shared TweenManager and links it to the component's GameObject. The start value is read when the
 * tween starts, not when it is made.
 */
#include "Engine/anim/Tweens.h"

#include "Engine/app/Logger.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"

namespace Engine {

namespace {

// A destroyed flag on the component or its GameObject is enough to end the tween, even while the
// handle still resolves.
template <class C>
bool Alive(const Handle<C>& h) {
    C* c = h.Get();
    return c && !c->IsDestroyed() && c->GetGameObject() && !c->GetGameObject()->IsDestroyed();
}

// A tween of one property of component c: get/set run only while c is alive.
template <class C, class T, class Get, class Set>
Tween Bind(C* c, T to, float duration, Get get, Set set) {
    TweenManager& tm = TweenManager::Instance();
    if (!c) {
        Logger::Write(LogLevel::Warning, "Tweens: no target; no tween made");
        // Chained setters on an empty handle do nothing, so call sites can go on with SetEase or
        // OnComplete after a null target.
        return Tween();
    }
    Handle<C> h(c);
    // Neither lambda checks the handle before using it; they rely on Goto asking the link below
    // before it applies a value.
    Tween t = tm.To([h, get] { return get(*h.Get()); }, [h, set](const T& v) { set(*h.Get(), v); }, to, duration);
    t.SetLink(Tweens::KeyOf(c->GetGameObject()), [h] { return Alive(h); });
    return t;
}

} // namespace

// Null gives 0, the key that KillTarget, PauseTarget and PlayTarget ignore.
uint64_t Tweens::KeyOf(const GameObject* go) { return go ? go->InstanceId() : 0; }

Tween Tweens::Move(Transform* t, Vector3 to, float d) {
    return Bind(
        t, to, d, [](Transform& x) { return x.Position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); });
}

// Writes y into the position read at that moment, so something else may move x and z while this
// runs.
Tween Tweens::MoveY(Transform* t, float y, float d) {
    return Bind(
        t, y, d, [](Transform& x) { return x.Position().y; },
        [](Transform& x, float v) {
            Vector3 p = x.Position();
            p.y = v;
            x.SetPosition(p);
        });
}

Tween Tweens::LocalMove(Transform* t, Vector3 to, float d) {
    return Bind(
        t, to, d, [](Transform& x) { return x.LocalPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); });
}

Tween Tweens::Scale(Transform* t, Vector3 to, float d) {
    return Bind(
        t, to, d, [](Transform& x) { return x.LocalScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}

// Interpolates the plain number and does not look for the shorter way round: from a reading of 350
// to a target of 10 it turns back through 180.
Tween Tweens::Rotate(Transform* t, float deg, float d) {
    return Bind(
        t, deg, d, [](Transform& x) { return x.LocalRotation(); }, [](Transform& x, float v) { x.SetLocalRotation(v); });
}

Tween Tweens::Color(SpriteRenderer* s, Engine::Color to, float d) {
    return Bind(
        s, to, d, [](SpriteRenderer& x) { return x.GetColor(); },
        [](SpriteRenderer& x, const Engine::Color& v) { x.SetColor(v); });
}

Tween Tweens::Fade(SpriteRenderer* s, float a, float d) {
    return Bind(
        s, a, d, [](SpriteRenderer& x) { return x.Alpha(); }, [](SpriteRenderer& x, float v) { x.SetAlpha(v); });
}

Tween Tweens::OrthoSize(Camera* c, float size, float d) {
    return Bind(
        c, size, d, [](Camera& x) { return x.OrthographicSize(); }, [](Camera& x, float v) { x.SetOrthographicSize(v); });
}

// The owner supplies the lifetime and the key; its component reference goes unused. Both functions
// are copied into the tween, so the caller's own may go away after this call.
Tween Tweens::Float(Component* owner, const std::function<float()>& get, const std::function<void(float)>& set,
                    float to, float d) {
    if (!get || !set) {
        Logger::Write(LogLevel::Warning, "Tweens::Float: getter and setter are required");
        return Tween();
    }
    return Bind(
        owner, to, d, [get](Component&) { return get(); }, [set](Component&, float v) { set(v); });
}

// Replaces an earlier link, so a tween made by Bind then follows go instead of its component. A
// null go leaves the tween as it was.
Tween Tweens::Link(Tween tween, GameObject* go) {
    if (!go) return tween;
    Handle<GameObject> h(go);
    tween.SetLink(KeyOf(go), [h] {
        GameObject* g = h.Get();
        return g && !g->IsDestroyed();
    });
    return tween;
}

void Tweens::Kill(const GameObject* go, bool complete) { TweenManager::Instance().KillTarget(KeyOf(go), complete); }
void Tweens::Pause(const GameObject* go) { TweenManager::Instance().PauseTarget(KeyOf(go)); }
void Tweens::Play(const GameObject* go) { TweenManager::Instance().PlayTarget(KeyOf(go)); }

} // namespace Engine
