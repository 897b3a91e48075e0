#pragma once
// InputHelper: what the pointer is over this frame (user interface, a 2D object of
// the battle), answered from one record refreshed at most once per frame however
// many queries are made. Also the battle rules' pointer (InputHelper::Battle()).
#include "Engine/math/Vector.h"
#include "Engine/scene/Object.h"
#include "GameLogic/battle/IBattleEntities.h"

#include <cstdint>
#include <functional>

namespace Engine {
class GameObject;
}

namespace GameLogic {

enum class GameAxis { XZ = 0, XY = 1, ZY = 2 };

// A plane through a point with a normal, for the ground queries.
struct GroundPlane {
    Engine::Vector3 normal{0.f, 0.f, -1.f};
    float distance = 0.f; // plane: dot(normal, p) + distance = 0
};

struct FrameInfo {
    int64_t Frame = -1;
    bool OverUI = false;
    Engine::Handle<Engine::GameObject> Over2DObject;
    Engine::Handle<Engine::GameObject> Over3DObject; // no 3D physics here: always none
    Engine::Vector3 CameraGroundPosition;
};

class InputHelper {
public:
    static inline GameAxis Axis = GameAxis::XY;
    static inline bool IsLockInput = false;

    static bool GetMouseClickDown2DObject();
    static bool GetMouseClickUp2DObject();
    static bool GetMouseClickDown3DObject();
    static bool GetMouseClickUp3DObject();
    static Engine::GameObject* Over2DGameobject();
    static Engine::GameObject* Over3DGameobject();
    static Engine::Vector3 CameraGroundPosition();
    static Engine::Vector3 GroundPosition(const GroundPlane& plane);
    static Engine::Vector3 GroundPositionOffset(const GroundPlane& plane);
    static GroundPlane PlaneOf(GameAxis axis);
    // Whether a screen point hits user interface (through the installed test).
    static bool IsPointerOverUIObject(Engine::Vector2 screen);
    static bool IsPointerOverUIObject(); // the first touch when it has just begun

    // The primary pointer's world point through the main camera: z = 0, or with
    // keepCameraDepth the point on the camera's own plane (the camera's z).
    static Engine::Vector3 PointerWorldPosition(bool keepCameraDepth = false);

    // The UI hit test (installed by the UI module); none: nothing is UI.
    static inline std::function<bool(Engine::Vector2 screen)> UIHitTest;

    // The record of the current frame (refreshed on first use in a frame).
    static const FrameInfo& Frame();
    static int RefreshCount() { return s_Refreshes; } // how many times the record was rebuilt

    // The back action this frame: Esc, the system back (Android) or the right button.
    static bool BackDown();

    // The battle rules' pointer over this helper (installed by InstallViews).
    static IBattleInput& Battle();

private:
    static void Refresh();
    static inline FrameInfo m_LastFrame;
    static inline int s_Refreshes = 0;
};

} // namespace GameLogic
