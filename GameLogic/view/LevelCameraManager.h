#pragma once
// LevelCameraManager: the battle camera. One finger pans (clamped to the level's
// camera range), two fingers zoom; on desktop the mouse wheel zooms within the same
// bounds and a mouse drag pans like one finger. Also the scripted moves (the opening
// sweep to the home planet, tutorial moves). Drives the main camera and its child
// "EntityCamera", which always share one size.
// Owns no scene object: the cameras are found through handles at use.
#include "Engine/anim/Sequence.h"
#include "Engine/math/Vector.h"
#include "Engine/scene/Object.h"
#include "GameBase/BehaviourSingleton.h"

#include <functional>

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
    // Size change per wheel notch on desktop (the scroll-axis speed is far too fast
    // for a wheel that reports whole notches).
    static constexpr float kWheelZoomStep = 4.f;

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Called at the end of every level build: back to the start pose; finds the entity camera.
    void Launch();
    void MoveCameraToTarget(Engine::Vector3 pos, std::function<void()> callback);
    // Returned for the caller to append to its own sequence.
    Engine::Sequence MoveCameraToTarget(Engine::Vector3 pos, float time);
    bool IsZoom() const { return m_CurrentZoom != StartZoom; }
    Engine::Tween ZoomCamera(float targetZoom, float time);
    Engine::Tween MainCameraForces(float time);
    Engine::Tween EntityCameraForces(float time);

    void CameraMoveWithTouch();
    void CameraZoomWithTouch();
    void CameraZoomWithWheel();
    void UpdateCamera();

    float TargetZoom() const { return m_TargetZoom; }
    float CurrentZoom() const { return m_CurrentZoom; }
    Engine::Vector3 MoveTargetPos() const { return m_MoveTargetPos; }
    bool IsDragging() const { return isDragging; }
    Engine::Camera* GetEntityCamera() const;

    bool IsEnable = true;

private:
    friend class GameBase::BehaviourSingleton<LevelCameraManager>;
    LevelCameraManager() = default;
    bool Active() const;

    float m_TargetZoom = StartZoom;
    float m_CurrentZoom = StartZoom;
    Engine::Vector3 m_MoveTargetPos{0.f, 0.f, -10.f};
    bool isDragging = false;
    Engine::Vector3 initialCameraPosition;
    Engine::Handle<Engine::Camera> EntityCamera;
    Engine::Vector3 initialMousePosition;
    Engine::Vector3 initialTouchPosition;
    bool m_WheelActive = false;  // a wheel zoom is easing toward m_TargetZoom
};

} // namespace GameLogic
