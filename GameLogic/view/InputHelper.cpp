/*
 * Works out what lies under the pointer and where it falls in the world. Refresh builds a
 * FrameInfo record, and Frame rebuilds it when the application's frame count has moved on, so
 * queries within a frame agree. The click queries join that record with the live button state and
 * the input lock, while the ground and pointer positions are computed from the main camera on each
 * call. BattlePointer passes all this to the battle rules as planet UIDs and plain vectors.
 */
#include "GameLogic/view/InputHelper.h"

#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/GameObject.h"
#include "GameLogic/view/EntityPlanet.h"

#include <cmath>

namespace GameLogic {

namespace {

// The battle rules' pointer, answered from the helper's frame record.
class BattlePointer final : public IBattleInput {
public:
    bool GetPointerDown() override { return Engine::Input::GetMouseButtonDown(0); }
    bool GetPointerUp() override { return Engine::Input::GetMouseButtonUp(0); }
    bool GetMouseClickDown2DPlanet(int& planetUID) override {
        // Already refuses a press over UI or under the input lock, but not one over empty space,
        // so the object still has to be checked.
        if (!InputHelper::GetMouseClickDown2DObject()) return false;
        Engine::GameObject* go = InputHelper::Over2DGameobject();
        // Searches upward, so a collider on a child object still leads to its planet. The UID is
        // written only when the result is true.
        EntityPlanet* planet = go ? go->GetComponentInParent<EntityPlanet>() : nullptr;
        if (!planet || !planet->IsInit()) return false;
        planetUID = planet->UID;
        return true;
    }
    Vec3 GetPointerWorldPosition() override {
        const Engine::Vector3 p = InputHelper::PointerWorldPosition();
        return {p.x, p.y, 0.f};
    }
    bool GetBackDown() override { return InputHelper::BackDown(); }
    bool IsPointerOverUI() override { return InputHelper::Frame().OverUI; }
    bool GetPlanetUnderPointer(int& planetUID) override {
        // The same lookup without a press, so it works while dragging and ignores the input lock.
        // Over UI it finds nothing, because Refresh leaves the 2D object empty there.
        Engine::GameObject* go = InputHelper::Over2DGameobject();
        EntityPlanet* planet = go ? go->GetComponentInParent<EntityPlanet>() : nullptr;
        if (!planet || !planet->IsInit()) return false;
        planetUID = planet->UID;
        return true;
    }
};

Engine::Vector3 ScreenToWorld(Engine::Camera* cam, Engine::Vector2 screen, float depth) {
    // The camera must not be null; callers check it first.
    return cam->ScreenToWorldPoint({screen.x, screen.y, depth});
}

} // namespace

bool InputHelper::BackDown() {
    return Engine::Input::GetKeyDown("Escape") || Engine::Input::GetKeyDown("AC Back") ||
           Engine::Input::GetMouseButtonDown(1);
}

IBattleInput& InputHelper::Battle() {
    // Created on the first call and kept until the program ends. It holds no state, so one
    // instance serves every caller.
    static BattlePointer pointer;
    return pointer;
}

const FrameInfo& InputHelper::Frame() {
    const Engine::Application& app = Engine::Application::Instance();
    // Without a running application there are no frames to share a record between.
    if (!app.IsRunning() || m_LastFrame.Frame != static_cast<int64_t>(app.Time().frameCount)) Refresh();
    return m_LastFrame;
}

void InputHelper::Refresh() {
    ++s_Refreshes;
    const Engine::Application& app = Engine::Application::Instance();
    // Outside a running application the record is stamped -1, which matches no real frame count,
    // so the first frame after the start rebuilds it.
    m_LastFrame.Frame = app.IsRunning() ? static_cast<int64_t>(app.Time().frameCount) : -1;
    if (Engine::Input::TouchCount() > 0)
        m_LastFrame.OverUI = IsPointerOverUIObject(Engine::Input::GetTouch(0).position);
    // Emptied before the test, so that UI or a missing camera cannot leave last frame's object in
    // place.
    m_LastFrame.Over2DObject.Reset();
    m_LastFrame.Over3DObject.Reset();
    Engine::Camera* cam = Engine::Camera::Main();
    if (!m_LastFrame.OverUI && cam) {
        const Engine::Vector3 p = ScreenToWorld(cam, Engine::Input::MousePosition(), cam->NearClipPlane());
        // Solid colliders only: the beings' trigger circles hug the planets' edges and
        // would swallow taps meant for the planet.
        if (Engine::Collider2D* hit = Engine::PhysicsWorld::Instance().OverlapPoint({p.x, p.y}, false))
            m_LastFrame.Over2DObject = hit->GetGameObject();
    }
    m_LastFrame.CameraGroundPosition = {};
    if (cam) {
        // The view ray of an orthographic camera runs along +z from its centre.
        const Engine::Vector3 origin = cam->GetTransform()->Position();
        const GroundPlane plane = PlaneOf(Axis);
        // The ray's direction is (0, 0, 1), so its dot product with the normal is just the
        // normal's z.
        const float denom = plane.normal.z;
        // The planes for XZ and ZY have a z of zero and run parallel to the ray. They are never
        // met, and the position stays at zero.
        if (std::fabs(denom) > 1e-6f) {
            // For the XY plane with the camera at z = -10, the sum is 10 and the divisor -1, so t
            // is 10 and the point lands at z = 0.
            const float t = -(plane.normal.x * origin.x + plane.normal.y * origin.y + plane.normal.z * origin.z +
                              plane.distance) /
                            denom;
            // A negative t means the plane lies behind the camera.
            if (t >= 0.f) m_LastFrame.CameraGroundPosition = {origin.x, origin.y, origin.z + t};
        }
    }
}

GroundPlane InputHelper::PlaneOf(GameAxis axis) {
    switch (axis) {
    case GameAxis::XZ: return {{0.f, 1.f, 0.f}, 0.f};
    case GameAxis::ZY: return {{1.f, 0.f, 0.f}, 0.f};
    case GameAxis::XY: break;
    }
    // XY arrives here through its break, as would a value outside the enum, so there is always a
    // valid plane.
    return {{0.f, 0.f, -1.f}, 0.f};
}

// The first test matters because calling an empty std::function throws.
bool InputHelper::IsPointerOverUIObject(Engine::Vector2 screen) { return UIHitTest && UIHitTest(screen); }

bool InputHelper::IsPointerOverUIObject() {
    if (Engine::Input::TouchCount() == 0) return false;
    const Engine::Touch t = Engine::Input::GetTouch(0);
    // Later phases of the same touch give false, so a finger that slides onto UI does not count
    // here.
    return t.phase == Engine::TouchPhase::Began && IsPointerOverUIObject(t.position);
}

// Tells that a press may go to the 2D scene, not that it hit something: it is also true over empty
// space. Callers follow up with Over2DGameobject.
bool InputHelper::GetMouseClickDown2DObject() {
    const FrameInfo& f = Frame();
    return Engine::Input::GetMouseButtonDown(0) && !f.OverUI && !f.Over3DObject.Get() && !IsLockInput;
}

bool InputHelper::GetMouseClickUp2DObject() {
    const FrameInfo& f = Frame();
    return Engine::Input::GetMouseButtonUp(0) && !f.OverUI && !f.Over3DObject.Get() && !IsLockInput;
}

// The mirror of the 2D query: here a 2D object under the pointer blocks the press.
bool InputHelper::GetMouseClickDown3DObject() {
    const FrameInfo& f = Frame();
    return Engine::Input::GetMouseButtonDown(0) && !f.OverUI && !f.Over2DObject.Get() && !IsLockInput;
}

bool InputHelper::GetMouseClickUp3DObject() {
    const FrameInfo& f = Frame();
    return Engine::Input::GetMouseButtonUp(0) && !f.OverUI && !f.Over2DObject.Get() && !IsLockInput;
}

Engine::GameObject* InputHelper::Over2DGameobject() { return Frame().Over2DObject.Get(); }
Engine::GameObject* InputHelper::Over3DGameobject() { return Frame().Over3DObject.Get(); }
Engine::Vector3 InputHelper::CameraGroundPosition() { return Frame().CameraGroundPosition; }

Engine::Vector3 InputHelper::GroundPosition(const GroundPlane& plane) {
    Engine::Camera* cam = Engine::Camera::Main();
    if (!cam) return {};
    // Depth 0 puts the start of the ray on the camera's own plane, so t is measured from there.
    const Engine::Vector3 o = ScreenToWorld(cam, Engine::Input::MousePosition(), 0.f);
    const float denom = plane.normal.z;
    if (std::fabs(denom) <= 1e-6f) return {};
    const float t = -(plane.normal.x * o.x + plane.normal.y * o.y + plane.normal.z * o.z + plane.distance) / denom;
    // A miss returns the zero vector, just as a missing camera does, so callers cannot tell it
    // from a hit at the world's origin.
    if (t < 0.f) return {};
    return {o.x, o.y, o.z + t};
}

Engine::Vector3 InputHelper::GroundPositionOffset(const GroundPlane& plane) {
    Engine::Camera* cam = Engine::Camera::Main();
    const Engine::Vector3 g = GroundPosition(plane);
    // Reads a zero vector from GroundPosition as a miss.
    if (!cam || (g.x == 0.f && g.y == 0.f && g.z == 0.f)) return {};
    // A ground point of (3, 2, 0) seen from a camera at (1, 1, -10) gives (2, 1, 10).
    return g - cam->GetTransform()->Position();
}

Engine::Vector3 InputHelper::PointerWorldPosition(bool keepCameraDepth) {
    Engine::Camera* cam = Engine::Camera::Main();
    if (!cam) return {};
    Engine::Vector3 p = ScreenToWorld(cam, Engine::Input::MousePosition(), 0.f);
    // Flattening z leaves x and y right only because an orthographic ray runs straight along z.
    if (!keepCameraDepth) p.z = 0.f;
    return p;
}

} // namespace GameLogic
