#pragma once
// LevelCameraManager: the battle camera. One finger pans so that the world point
// under it stays under it (the camera kept within the level's camera range), two
// fingers zoom by the ratio of their distances about their midpoint; on desktop
// the mouse wheel zooms about the pointer within the same bounds and a mouse drag
// pans like one finger. Also the scripted moves: the opening sweep, which frames
// the home planet and its two nearest planets in the part of the screen the HUD
// leaves free (the HUD reports what it covers through HudCover), and the tutorial
// moves. Drives the main camera and its child "EntityCamera", which always share
// one size. Owns no scene object: the cameras are found through handles at use.
#include "Engine/anim/Sequence.h"
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"
#include "Engine/scene/Object.h"
#include "GameBase/BehaviourSingleton.h"
#include "GameLogic/view/CameraFraming.h"

#include <cmath>

#include <functional>
#include <vector>

namespace Engine {
class Camera;
}

namespace GameLogic {

class LevelCameraManager : public GameBase::BehaviourSingleton<LevelCameraManager>,
                           public GameBase::UpdateAttribute,
                           public GameBase::LateUpdateAttribute {
public:
    static constexpr float MinZoom = 20.f;
    static constexpr float MaxZoom = 70.f;
    static constexpr float StartZoom = 30.f;
    static constexpr float m_CameraMoveFactor = 4.f;
    static constexpr float m_CameraZoomFactor = 4.f;
    static constexpr float m_ZoomSpeed = 200.f;
    // Size ratio per wheel notch on desktop (the scroll-axis speed is far too fast
    // for a wheel that reports whole notches).
    static constexpr float kWheelZoomRatio = 0.88f;
    static constexpr float kOpeningTime = 1.f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Called at the end of every level build: back to the start pose; finds the entity camera.
    void Launch();
    void MoveCameraToTarget(Engine::Vector3 pos, std::function<void()> callback);
    // Returned for the caller to append to its own sequence.
    Engine::Sequence MoveCameraToTarget(Engine::Vector3 pos, float time);
    // The opening sweep: to the pose that frames the home planet and its two nearest
    // planets clear of the HUD. Without a HUD report yet it starts at once when a
    // callback waits for it, and otherwise waits for the report.
    void MoveCameraToOpening(std::function<void()> callback);
    struct Pose {
        Engine::Vector3 position;
        float zoom = StartZoom;
        bool fits = false;
    };
    Pose OpeningPose() const;
    // The screen rectangles (pixels, y down) the battle HUD covers; set by the HUD
    // while it is open.
    std::function<std::vector<Engine::Rect>()> HudCover;
    const void* HudCoverOwner = nullptr;
    std::vector<Engine::Rect> HudRects() const { return HudCover ? HudCover() : std::vector<Engine::Rect>{}; }

    // Zoomed away from the size of the last scripted pose (a tutorial step asks).
    bool IsZoom() const { return std::fabs(m_CurrentZoom - m_RestZoom) > 1e-3f; }
    Engine::Tween ZoomCamera(float targetZoom, float time);
    Engine::Tween MainCameraForces(float time);
    Engine::Tween EntityCameraForces(float time);

    // Sets the size at once (within the bounds), the position kept, as a scripted pose.
    void SetZoom(float size);

    void CameraMoveWithTouch();
    void CameraZoomWithTouch();
    void CameraZoomWithWheel();
    void UpdateCamera();

    // How far the camera may pan (from the level's centre) and zoom out on this screen:
    // the level's camera range and MaxZoom, widened where a planet could not otherwise
    // be brought clear of the HUD or the whole map would not fit (CameraFraming::MapBounds).
    // Worked out again when the level, the screen or the HUD changes.
    float PanRange() const;
    float WidestZoom() const;

    float TargetZoom() const { return m_TargetZoom; }
    float CurrentZoom() const { return m_CurrentZoom; }
    Engine::Vector3 MoveTargetPos() const { return m_MoveTargetPos; }
    bool IsDragging() const { return isDragging; }
    Engine::Camera* GetEntityCamera() const;

    bool IsEnable = true;

private:
    friend class GameBase::Singleton<LevelCameraManager>;
    LevelCameraManager() = default;
    bool IsLive() const;

    // The world point under a screen point with the camera at pos and size zoom.
    Engine::Vector2 WorldAt(Engine::Vector2 screen, Engine::Vector2 pos, float zoom) const;
    // The camera position that puts world under screen at size zoom, kept in range.
    Engine::Vector2 PlaceUnder(Engine::Vector2 world, Engine::Vector2 screen, float zoom, bool* clamped = nullptr) const;
    void StartOpeningSweep();
    const CameraFraming::Bounds& Bounds() const;

    float m_TargetZoom = StartZoom;
    float m_RestZoom = StartZoom;
    float m_CurrentZoom = StartZoom;
    Engine::Vector3 m_MoveTargetPos{0.f, 0.f, -10.f};
    bool isDragging = false;
    Engine::Vector3 initialCameraPosition;
    Engine::Handle<Engine::Camera> EntityCamera;
    Engine::Vector3 initialMousePosition;
    Engine::Vector3 initialTouchPosition;
    bool m_WheelActive = false;                  // a wheel zoom is easing toward m_TargetZoom
    Engine::Vector2 m_WheelWorld, m_WheelScreen; // the point kept under the pointer while it eases
    bool m_Pinching = false;                     // two fingers were down last frame
    bool m_OpeningPending = false;
    std::function<void()> m_OpeningDone;
    mutable CameraFraming::Bounds m_Bounds;
    mutable std::vector<float> m_BoundsKey; // level serial, screen size and HUD rectangles
};

} // namespace GameLogic
