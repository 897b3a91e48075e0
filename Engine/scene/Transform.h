#pragma once
// Transform: position, rotation about z (degrees, counter-clockwise) and scale of a
// GameObject, relative to its parent, with a cached world matrix rebuilt lazily
// (a change marks the node and its subtree dirty). The Transform also owns the
// child GameObjects, in sibling order.
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// 2D affine map plus a z offset/scale: world = M * local.
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f; // | a c tx |
    float tx = 0.f, ty = 0.f;                 // | b d ty |
    float tz = 0.f, sz = 1.f;
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
};

class Transform : public Component {
public:
    Transform();
    ~Transform() override;
    std::string TypeName() const override { return "Transform"; }

    // Local (relative to the parent).
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p);
    float LocalRotation() const { return m_localRotation; } // degrees about z
    void SetLocalRotation(float degrees);
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s);
    void SetLocalScale(float uniform) { SetLocalScale(Vector3{uniform, uniform, uniform}); }

    // World.
    Vector3 Position() const;
    void SetPosition(Vector3 worldPosition);
    float Rotation() const; // world degrees about z
    void SetRotation(float worldDegrees);
    Vector3 LossyScale() const; // world scale (exact without skew)
    void SetPositionAndRotation(Vector3 worldPosition, float worldDegrees);
    // The same, for callers that already hold the rotation's cosine and sine
    // (beings on their orbit): saves the trigonometry of the next rebuild.
    void SetPositionAndRotation(Vector3 worldPosition, float worldDegrees, float cosine, float sine);

    void Translate(Vector3 delta) { SetPosition(Position() + delta); } // world space
    void Rotate(float degrees) { SetLocalRotation(m_localRotation + degrees); }

    // Local axes in world space (unit length).
    Vector3 Up() const;    // local +y
    Vector3 Right() const; // local +x

    const Affine2D& LocalToWorld() const;
    const Affine2D& WorldToLocal() const; // cached until the world matrix changes
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }
    Vector2 TransformDirection(Vector2 v) const; // rotation only

    // Hierarchy.
    Transform* Parent() const { return m_parent; }
    Transform* Root();
    // Moves this object under parent (null: a root of the object's scene), last
    // sibling. worldPositionStays keeps the world pose. Refuses cycles (logged).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const; // null when out of range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const; // true for itself too

    // "A/B/C" below this transform, by object names, first match at each level.
    // A leading "/" is not used; an empty path returns this. Null when missing.
    Transform* Find(std::string_view path) const;
    // Depth-first search of the whole subtree (not this node) by name.
    Transform* FindDeep(std::string_view name) const;
    // "Root/Top/m_btnPause" from the root down to this object.
    std::string GetPath() const;

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    void MarkDescendantsDirty();
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    void DestroyChildren();

    Vector3 m_localPosition{};
    float m_localRotation = 0.f;
    Vector3 m_localScale{1.f, 1.f, 1.f};

    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;

    mutable Affine2D m_world{};
    mutable float m_worldRotation = 0.f;
    mutable bool m_dirty = true;
    // Every descendant is known dirty, so marking can skip the walk: beings
    // move every frame and their children are rarely rebuilt in between.
    // Cleared whenever a child rebuilds its world matrix.
    mutable bool m_descendantsDirty = false;
    mutable Affine2D m_worldInverse{};
    mutable bool m_inverseDirty = true; // m_worldInverse stale (set whenever m_world is rebuilt)
    // Cosine and sine of m_trigRotation: a rebuild whose rotation did not
    // change (a moved parent, a new position) skips cos and sin.
    mutable float m_trigRotation = 0.f;
    mutable float m_cos = 1.f, m_sin = 0.f;
};

} // namespace Engine
