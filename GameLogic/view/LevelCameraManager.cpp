#include "GameLogic/view/LevelCameraManager.h"

#include "Engine/anim/TweenManager.h"
#include "Engine/anim/Tweens.h"
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/view/Entity.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
Engine::Camera* MainCamera() { return Engine::Camera::Main(); }
Engine::Vector3 ToWorld(Engine::Camera* cam, Engine::Vector2 screen) { return cam->ScreenToWorldPoint({screen.x, screen.y, 0.f}); }
float Length(Engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
} // namespace

void LevelCameraManager::OnCreate() {
    if (Engine::Camera* cam = MainCamera()) m_TargetZoom = m_CurrentZoom = cam->OrthographicSize();
}

Engine::Camera* LevelCameraManager::GetEntityCamera() const { return EntityCamera.Get(); }

bool LevelCameraManager::Active() const { return Level::Current() && EntityCamera.Get() && IsEnable; }

void LevelCameraManager::OnUpdate() {
    if (!Active()) return;
    CameraMoveWithTouch();
    CameraZoomWithTouch();
    CameraZoomWithWheel();
}

void LevelCameraManager::OnLateUpdate() {
    if (Active()) UpdateCamera();
}

void LevelCameraManager::Launch() {
    m_CurrentZoom = m_TargetZoom = StartZoom;
    m_MoveTargetPos = {0.f, 0.f, -10.f};
    isDragging = false;
    m_WheelActive = false;
    Engine::Camera* main = MainCamera();
    if (main) {
        main->GetTransform()->SetPosition(m_MoveTargetPos);
        main->SetOrthographicSize(StartZoom);
    }
    if (!EntityCamera.Get()) {
        Engine::Transform* t = main ? main->GetTransform()->FindDeep("EntityCamera") : nullptr;
        Engine::Camera* cam = t ? t->GetGameObject()->GetComponent<Engine::Camera>() : nullptr;
        if (!cam) {
            Framework::Log::Error("找不到关卡场景中的实体相机，请检查场景");
            return;
        }
        EntityCamera = cam;
    }
    EntityCamera->SetOrthographicSize(StartZoom);
}

void LevelCameraManager::UpdateCamera() {
    Engine::Camera* main = MainCamera();
    if (!main) return;
    main->GetTransform()->SetPosition({m_MoveTargetPos.x, m_MoveTargetPos.y, -10.f});
    main->SetOrthographicSize(m_CurrentZoom);
    if (Engine::Camera* e = EntityCamera.Get()) e->SetOrthographicSize(m_CurrentZoom);
}

// ---- touch ------------------------------------------------------------------------

void LevelCameraManager::CameraMoveWithTouch() {
    if (Engine::Input::TouchCount() != 1) return;
    Engine::Camera* main = MainCamera();
    Level* level = Level::Current();
    if (!main || !level) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        // No pan while crew is dragged out or a ship aimed.
        if (level->HasSelectedPlanet()) return;
        initialTouchPosition = ToWorld(main, touch.position);
        initialCameraPosition = main->GetTransform()->Position();
        initialMousePosition = {touch.position.x, touch.position.y, 0.f};
        isDragging = true;
        break;
    case Engine::TouchPhase::Moved: {
        if (!isDragging) return;
        // The camera runs before the level's states in a frame, so the press that
        // selects a planet has already started a pan: a selection ends it.
        if (level->HasSelectedPlanet()) {
            isDragging = false;
            return;
        }
        const Engine::Vector3 delta = ToWorld(main, touch.position) - initialTouchPosition;
        if (delta.x == 0.f && delta.y == 0.f && delta.z == 0.f) return;
        Engine::Vector3 target = initialCameraPosition - delta;
        const float range = level->CameraRange();
        const float len = Length(target);
        if (len * len > range * range) target = len > 1e-5f ? target * (range / len) : Engine::Vector3{};
        const float t = std::clamp(Entity::FrameTime() * m_CameraMoveFactor, 0.f, 1.f);
        const Engine::Vector3 from = main->GetTransform()->Position();
        m_MoveTargetPos = from + (target - from) * t;
        break;
    }
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled: isDragging = false; break;
    case Engine::TouchPhase::Stationary: break;
    }
}

void LevelCameraManager::CameraZoomWithTouch() {
    if (Engine::Input::TouchCount() != 2) return;
    const Engine::Touch a = Engine::Input::GetTouch(0), b = Engine::Input::GetTouch(1);
    if (a.phase != Engine::TouchPhase::Moved && b.phase != Engine::TouchPhase::Moved) return;
    const Engine::Vector2 pa = a.position - a.deltaPosition, pb = b.position - b.deltaPosition;
    const float before = std::hypot(pa.x - pb.x, pa.y - pb.y);
    const float now = std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
    m_TargetZoom = std::clamp(m_CurrentZoom + before - now, MinZoom, MaxZoom);
    m_CurrentZoom += (m_TargetZoom - m_CurrentZoom) *
                     std::clamp(Entity::FrameTime() * m_CameraZoomFactor * 0.5f, 0.f, 1.f);
    m_WheelActive = false;
}

void LevelCameraManager::CameraZoomWithWheel() {
    const float notches = Engine::Input::MouseScrollDelta().y;
    if (notches != 0.f && Engine::Input::TouchCount() < 2) {
        // Wheel away from the user comes closer (a smaller size), as spreading fingers does.
        m_TargetZoom = std::clamp((m_WheelActive ? m_TargetZoom : m_CurrentZoom) - notches * kWheelZoomStep, MinZoom,
                                  MaxZoom);
        m_WheelActive = true;
    }
    if (!m_WheelActive) return;
    m_CurrentZoom += (m_TargetZoom - m_CurrentZoom) * std::clamp(Entity::FrameTime() * m_CameraZoomFactor, 0.f, 1.f);
    if (std::fabs(m_TargetZoom - m_CurrentZoom) < 0.01f) {
        m_CurrentZoom = m_TargetZoom;
        m_WheelActive = false;
    }
}

// ---- scripted moves ---------------------------------------------------------------

void LevelCameraManager::MoveCameraToTarget(Engine::Vector3 pos, std::function<void()> callback) {
    m_MoveTargetPos = {pos.x, pos.y, -10.f};
    Engine::Camera* main = MainCamera();
    if (!main) {
        if (callback) callback();
        return;
    }
    Engine::Tweens::Move(main->GetTransform(), m_MoveTargetPos, 1.f)
        .SetEase(Engine::Ease::OutExpo)
        .OnComplete([cb = std::move(callback)] { if (cb) cb(); });
}

Engine::Sequence LevelCameraManager::MoveCameraToTarget(Engine::Vector3 pos, float time) {
    m_MoveTargetPos = {pos.x, pos.y, -10.f};
    m_CurrentZoom = StartZoom;
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    Engine::Camera* main = MainCamera();
    if (!main) return seq;
    seq.Append(Engine::Tweens::Move(main->GetTransform(), m_MoveTargetPos, time).SetEase(Engine::Ease::OutExpo));
    seq.Join(Engine::Tweens::OrthoSize(main, StartZoom, time));
    if (Engine::Camera* e = EntityCamera.Get()) seq.Join(Engine::Tweens::OrthoSize(e, StartZoom, time));
    return seq;
}

Engine::Tween LevelCameraManager::ZoomCamera(float targetZoom, float time) {
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    if (Engine::Camera* main = MainCamera()) seq.Join(Engine::Tweens::OrthoSize(main, targetZoom, time));
    if (Engine::Camera* e = EntityCamera.Get()) seq.Join(Engine::Tweens::OrthoSize(e, targetZoom, time));
    return seq;
}

Engine::Tween LevelCameraManager::MainCameraForces(float time) {
    m_CurrentZoom = StartZoom;
    Engine::Camera* main = MainCamera();
    return main ? Engine::Tweens::OrthoSize(main, StartZoom, time) : Engine::Tween{};
}

Engine::Tween LevelCameraManager::EntityCameraForces(float time) {
    m_CurrentZoom = StartZoom;
    Engine::Camera* e = EntityCamera.Get();
    return e ? Engine::Tweens::OrthoSize(e, StartZoom, time) : Engine::Tween{};
}

} // namespace GameLogic
