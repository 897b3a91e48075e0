#pragma once
// Tweens: ready-made tweens of engine objects, on the process TweenManager.
// Each is linked to its target: it holds a handle, checks it before every step and
// is dropped, untouched, once the target or its GameObject is destroyed. The link
// key is the GameObject's InstanceId, so Kill/Pause/Play(gameObject) reach every
// tween of that object (its transform, sprite, camera, UI fill, ...).
#include "Engine/anim/TweenManager.h"
#include "Engine/math/Color.h"
#include "Engine/math/Vector.h"

#include <functional>

namespace Engine {

class Camera;
class Component;
class GameObject;
class SpriteRenderer;
class Transform;

class Tweens {
public:
    static Tween Move(Transform* t, Vector3 worldTo, float duration);
    static Tween MoveY(Transform* t, float worldY, float duration);
    static Tween LocalMove(Transform* t, Vector3 localTo, float duration);
    static Tween Scale(Transform* t, Vector3 to, float duration);
    static Tween Scale(Transform* t, float uniform, float duration) {
        return Scale(t, Vector3{uniform, uniform, uniform}, duration);
    }
    static Tween Rotate(Transform* t, float localDegrees, float duration);
    static Tween Color(SpriteRenderer* s, Engine::Color to, float duration);
    static Tween Fade(SpriteRenderer* s, float alpha, float duration);
    static Tween OrthoSize(Camera* c, float size, float duration);

    // Any float of an object (a UI fill amount, a canvas group's alpha): linked
    // to owner, a component whose death ends the tween. owner may not be null.
    static Tween Float(Component* owner, const std::function<float()>& get, const std::function<void(float)>& set,
                       float to, float duration);

    // Ties any tween or sequence to an object the same way (dropped, untouched,
    // once go is destroyed; reached by Kill/Pause/Play(go)).
    static Tween Link(Tween tween, GameObject* go);

    static uint64_t KeyOf(const GameObject* go);
    static void Kill(const GameObject* go, bool complete = false);
    static void Pause(const GameObject* go);
    static void Play(const GameObject* go);
};

} // namespace Engine
