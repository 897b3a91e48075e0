/*
 * Keeps each node's local pose and derives its world matrix, angle and inverse only when somebody
 * asks for them. A setter stores local values and marks the node and its subtree dirty; the next
 * LocalToWorld call rebuilds the node, bringing its ancestors up to date first. World setters
 * convert through the parent's inverse and angle, then take the same path. Children are owned by
 * their parent's list and roots by the scene, so reparenting moves a unique_ptr between owners
 * before the pose is refitted.
 */
#include "Engine/scene/Transform.h"

#include "Engine/app/Logger.h"
#include "Engine/math/Mathf.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The right operand acts first, so parent * local yields the child's world matrix. With a parent
// at tx 10 turned 90 degrees (a 0, b 1, c -1, d 0), a child at local (2, 0) lands at (10, 2).
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.sz = sz * o.sz;
    r.tz = sz * o.tz + tz;
    return r;
}

// Inverts the 2x2 part by its determinant, then runs the translation through that result. For
// scale 2 and tx 10 the determinant is 4, a becomes 0.5 and tx becomes -5, so world 16 maps back
// to local 3. Depth is inverted separately, so a flat z scale does not spoil x and y.
Affine2D Affine2D::Inverse() const {
    Affine2D r;
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        // Degenerate (a zero scale): map everything onto the origin instead of inf/NaN.
        r.a = r.b = r.c = r.d = 0.f;
        r.tx = r.ty = 0.f;
    } else {
        float inv = 1.f / det;
        r.a = d * inv;
        r.b = -b * inv;
        r.c = -c * inv;
        r.d = a * inv;
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
    }
    if (std::fabs(sz) < 1e-12f) {
        r.sz = 0.f;
        r.tz = 0.f;
    } else {
        r.sz = 1.f / sz;
        r.tz = -tz / sz;
    }
    return r;
}

Transform::Transform() = default;
Transform::~Transform() { DestroyChildren(); }

void Transform::DestroyChildren() {
    // Last child first, each out of the list before it dies (see ~GameObject).
    while (!m_children.empty()) {
        std::unique_ptr<GameObject> last = std::move(m_children.back());
        m_children.pop_back();
    }
}

void Transform::MarkDirty() {
    // Invariant: a dirty node has only dirty descendants, so we can stop early.
    if (m_dirty) return;
    m_dirty = true;
    MarkDescendantsDirty();
}

// The flag is set only after the walk, when each child is either freshly marked or was dirty
// already. Repeated moves with no read in between therefore walk the subtree once and then stop
// here.
void Transform::MarkDescendantsDirty() {
    if (m_descendantsDirty) return;
    for (auto& c : m_children) c->GetTransform()->MarkDirty();
    m_descendantsDirty = true;
}

void Transform::SetLocalPosition(Vector3 p) {
    m_localPosition = p;
    m_dirty = false; // force the walk: children may be clean
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    m_localRotation = degrees;
    m_dirty = false;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    m_localScale = s;
    m_dirty = false;
    MarkDirty();
}

const Affine2D& Transform::LocalToWorld() const {
    if (!m_dirty) return m_world;
    // The cached pair starts as angle 0 with cosine 1 and sine 0, so a node that was never rotated
    // makes no trigonometric call.
    if (m_localRotation != m_trigRotation) {
        const float rad = m_localRotation * Mathf::Deg2Rad;
        m_cos = std::cos(rad);
        m_sin = std::sin(rad);
        m_trigRotation = m_localRotation;
    }
    const float cs = m_cos, sn = m_sin;
    Affine2D local;
    local.a = cs * m_localScale.x;
    local.b = sn * m_localScale.x;
    local.c = -sn * m_localScale.y;
    local.d = cs * m_localScale.y;
    local.tx = m_localPosition.x;
    local.ty = m_localPosition.y;
    local.tz = m_localPosition.z;
    local.sz = m_localScale.z;
    if (m_parent) {
        // Rebuilds dirty ancestors recursively before this node, so a clean node never sits under
        // a dirty one. It must run before the next line, which reads the parent's cached angle
        // directly.
        m_world = m_parent->LocalToWorld() * local;
        m_worldRotation = m_parent->m_worldRotation + m_localRotation;
        m_parent->m_descendantsDirty = false; // this one is clean now
    } else {
        m_world = local;
        m_worldRotation = m_localRotation;
    }
    m_dirty = false;
    m_inverseDirty = true;
    return m_world;
}

const Affine2D& Transform::WorldToLocal() const {
    const Affine2D& w = LocalToWorld(); // a rebuild here marks the inverse stale
    if (m_inverseDirty) {
        m_worldInverse = w.Inverse();
        m_inverseDirty = false;
    }
    return m_worldInverse;
}

Vector3 Transform::Position() const {
    const Affine2D& w = LocalToWorld();
    return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vector3 worldPosition) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal().Apply(worldPosition) : worldPosition);
}

// The call is made for its side effect of refreshing m_worldRotation. Angles are summed and not
// wrapped: 350 under a parent at 20 gives 370.
float Transform::Rotation() const {
    LocalToWorld();
    return m_worldRotation;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(m_parent ? worldDegrees - m_parent->Rotation() : worldDegrees);
}

// Multiplies scales per axis up the chain and ignores rotation: local (3, 1, 1) under a parent of
// (2, 2, 2) gives (6, 2, 2).
Vector3 Transform::LossyScale() const {
    Vector3 s = m_localScale;
    for (const Transform* p = m_parent; p; p = p->m_parent) s = Vector3::Scale(s, p->m_localScale);
    return s;
}

// Both locals from the parent's (unchanged) pose, then one subtree walk
// instead of two: beings call this every frame.
void Transform::SetPositionAndRotation(Vector3 worldPosition, float worldDegrees) {
    if (m_parent) {
        m_localPosition = m_parent->WorldToLocal().Apply(worldPosition);
        m_localRotation = worldDegrees - m_parent->Rotation();
    } else {
        m_localPosition = worldPosition;
        m_localRotation = worldDegrees;
    }
    m_dirty = false;
    MarkDirty();
}

void Transform::SetPositionAndRotation(Vector3 worldPosition, float worldDegrees, float cosine, float sine) {
    SetPositionAndRotation(worldPosition, worldDegrees);
    // Local equals world only under an unrotated parent.
    if (m_localRotation == worldDegrees) {
        m_trigRotation = worldDegrees;
        m_cos = cosine;
        m_sin = sine;
    }
}

// Built from the angle and not from the matrix, so scale never changes the length.
Vector3 Transform::Up() const {
    float r = Rotation() * Mathf::Deg2Rad;
    return {-std::sin(r), std::cos(r), 0.f};
}

Vector3 Transform::Right() const {
    float r = Rotation() * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0.f};
}

Vector2 Transform::TransformDirection(Vector2 v) const {
    float r = Rotation() * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

// Hands ownership to the caller; dropping the result destroys the child. The cached world values
// are not marked stale here, which SetParent does once the new place is set.
std::unique_ptr<GameObject> Transform::DetachChild(GameObject* child) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it)
        if (it->get() == child) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            m_children.erase(it);
            owned->GetTransform()->m_parent = nullptr;
            return owned;
        }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    GameObject* self = GetGameObject();
    if (!self) return;
    // IsChildOf counts the node itself, so parenting to itself is refused too. A cycle would make
    // the subtree own itself and the upward loops endless.
    if (parent && parent->IsChildOf(this)) {
        Logger::Write(LogLevel::Error, "Transform.SetParent: '" + self->Name() +
                                           "' cannot become a child of its own descendant '" +
                                           parent->GetGameObject()->Name() + "'");
        return;
    }
    // The world pose has to be read while the old parent is still linked, since detaching clears
    // m_parent.
    Vector3 worldPos = Position();
    float worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    // Take ownership out of the old place.
    std::unique_ptr<GameObject> owned;
    Scene* scene = self->GetScene();
    if (m_parent) {
        owned = m_parent->DetachChild(self);
    } else if (self->m_scene) {
        owned = self->m_scene->DetachRoot(self);
    }
    if (!owned) {
        Logger::Write(LogLevel::Error, "Transform.SetParent: '" + self->Name() + "' has no owner");
        return;
    }
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(std::move(owned));
    } else {
        Scene* target = scene ? scene : SceneManager::Instance().GetActiveScene();
        target->AddRoot(std::move(owned));
    }

    if (worldPositionStays) {
        if (m_parent) {
            m_localPosition = m_parent->WorldToLocal().Apply(worldPos);
            m_localRotation = worldRot - m_parent->Rotation();
            Vector3 ps = m_parent->LossyScale();
            // A parent axis scaled to zero cannot be divided out, so the world value is kept as
            // the local one: 6 under 2 gives 3, 6 under 0 stays 6.
            auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
            m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        } else {
            m_localPosition = worldPos;
            m_localRotation = worldRot;
            m_localScale = worldScale;
        }
    }
    m_dirty = false;
    MarkDirty();
    // A root has no parent that could switch it off, hence true.
    self->RefreshActive(m_parent ? m_parent->GetGameObject()->ActiveInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return m_children[static_cast<size_t>(index)]->GetTransform();
}

// Zero is also the answer when the object is in no list, so it does not prove a first place.
int Transform::GetSiblingIndex() const {
    const GameObject* self = GetGameObject();
    if (m_parent) {
        for (size_t i = 0; i < m_parent->m_children.size(); ++i)
            if (m_parent->m_children[i].get() == self) return static_cast<int>(i);
        return 0;
    }
    if (self && self->m_scene) return self->m_scene->IndexOfRoot(self);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = GetGameObject();
    if (!self) return;
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (m_parent) list = &m_parent->m_children;
    else if (self->m_scene) list = &self->m_scene->m_roots;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == self; });
    if (it == list->end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    // Counted after removal, so index is the final position. In [A, B, C], moving A to 1 gives [B,
    // A, C], and anything above 2 puts it last.
    int n = static_cast<int>(list->size());
    index = std::clamp(index, 0, n);
    list->insert(list->begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (seg.empty()) continue; // tolerate "A//B" and a trailing '/'
        // The search does not backtrack: with two siblings named A where only the second holds B,
        // "A/B" returns null.
        const Transform* next = nullptr;
        for (auto& c : cur->m_children)
            if (c->Name() == seg) {
                next = c->GetTransform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
    for (auto& c : m_children) {
        if (c->Name() == name) return c->GetTransform();
        if (Transform* t = c->GetTransform()->FindDeep(name)) return t;
    }
    return nullptr;
}

std::string Transform::GetPath() const {
    std::string path;
    for (const Transform* t = this; t; t = t->m_parent) {
        const std::string& n = t->GetGameObject() ? t->GetGameObject()->Name() : std::string();
        // Names are prepended while climbing: "Pause", then "Top/Pause", then "Root/Top/Pause".
        path = path.empty() ? n : n + "/" + path;
    }
    return path;
}

} // namespace Engine
