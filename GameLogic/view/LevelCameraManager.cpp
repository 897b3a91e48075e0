/*
 * Turns touch, wheel and scripted requests into one pose, m_MoveTargetPos plus m_CurrentZoom, and
 * puts that pose on the cameras. On a live frame OnUpdate lets pan, pinch and wheel change the
 * pose, and OnLateUpdate then writes it out through UpdateCamera. Pan, pinch and wheel share two
 * helpers: WorldAt finds the world point under a screen point, and PlaceUnder finds the camera
 * position that keeps such a point in place within the range given by Bounds. Scripted moves store
 * their end pose first and then tween the cameras toward it, so a late update during the tween
 * writes the end pose, not an old one. Launch has to find the entity camera before any input is
 * handled.
 */
#include "GameLogic/view/LevelCameraManager.h"

#include "Engine/anim/TweenManager.h"
#include "Engine/anim/Tweens.h"
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/view/CameraFraming.h"
#include "GameLogic/view/Entity.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
// Looked up on each call and null when there is no main camera, so callers test the result before
// using it.
Engine::Camera* MainCamera() { return Engine::Camera::Main(); }
Engine::Vector3 ToWorld(Engine::Camera* cam, Engine::Vector2 screen) {
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0.f});
}
} // namespace

// Takes over the size the main camera already has; without a camera the StartZoom defaults stay.
// Launch later sets all three zoom fields to StartZoom.
void LevelCameraManager::OnCreate() {
    if (Engine::Camera* cam = MainCamera()) m_TargetZoom = m_CurrentZoom = cam->OrthographicSize();
}

Engine::Camera* LevelCameraManager::GetEntityCamera() const { return EntityCamera.Get(); }

// Input and the per-frame camera write need a current level, a found entity camera and IsEnable.
// Clearing IsEnable therefore stops both, and leaves the cameras to whoever else moves them.
bool LevelCameraManager::IsLive() const { return Level::Current() && EntityCamera.Get() && IsEnable; }

void LevelCameraManager::OnUpdate() {
    // Tested before IsLive so that a waiting sweep starts even while IsEnable is false. It begins
    // on the first update that has both a HUD report and a level.
    if (m_OpeningPending && HudCover && Level::Current()) StartOpeningSweep();
    if (!IsLive()) return;
    CameraMoveWithTouch();
    CameraZoomWithTouch();
    CameraZoomWithWheel();
}

void LevelCameraManager::OnLateUpdate() {
    if (IsLive()) UpdateCamera();
}

// Resets the pose, ends a pan, pinch or wheel zoom in progress and drops a waiting opening sweep
// together with its callback, which is not called. The entity camera is searched for only when the
// handle is empty; if the search fails, IsLive stays false and input has no effect.
void LevelCameraManager::Launch() {
    m_CurrentZoom = m_TargetZoom = m_RestZoom = StartZoom;
    m_MoveTargetPos = {0.f, 0.f, -10.f};
    isDragging = false;
    m_WheelActive = false;
    m_Pinching = false;
    m_OpeningPending = false;
    m_OpeningDone = nullptr;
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

// Works out the pan range and widest zoom, caching them under a key of level serial, screen size,
// planet count and HUD rectangles. The HUD is asked for its rectangles on every call, but
// MapBounds runs only when some key value differs. The returned reference is to the cached member,
// so a later call can change what it shows.
const CameraFraming::Bounds& LevelCameraManager::Bounds() const {
    const Level* level = Level::Current();
    if (!level) {
        // A range of 0 means no limit to PlaceUnder. The emptied key makes the next call with a
        // level compute afresh.
        m_Bounds = {0.f, MaxZoom};
        m_BoundsKey.clear();
        return m_Bounds;
    }
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    const std::vector<Engine::Rect> hud = HudRects();
    std::vector<float> key{static_cast<float>(level->Serial()), w, h, static_cast<float>(level->PlanetSet().Size())};
    for (const Engine::Rect& r : hud) key.insert(key.end(), {r.x, r.y, r.width, r.height});
    if (key == m_BoundsKey) return m_Bounds;
    m_BoundsKey = std::move(key);
    m_Bounds = CameraFraming::MapBounds(CameraFraming::PlanetCircles(*level), w, h, hud, MinZoom, MaxZoom,
                                        level->CameraRange());
    // Reached only after a key change, so the widening is logged once per change and not each
    // frame. The 0.02 keeps tiny differences in range out of the log.
    if (m_Bounds.range > level->CameraRange() + 0.02f || m_Bounds.maxZoom > MaxZoom)
        Framework::Log::Info("关卡 {0} 镜头范围放宽到 {1}，最远缩放 {2}（屏幕 {3}x{4}）", level->ConfigID,
                             m_Bounds.range, m_Bounds.maxZoom, w, h);
    return m_Bounds;
}

float LevelCameraManager::PanRange() const { return Bounds().range; }
float LevelCameraManager::WidestZoom() const { return Bounds().maxZoom; }

// Also sets m_RestZoom, so IsZoom() is false afterwards, and stops a wheel zoom that would
// otherwise go on easing from the new size. The cameras are written at once, even when IsLive is
// false. std::clamp needs WidestZoom() to be no less than MinZoom, here and in the pinch and wheel
// code.
void LevelCameraManager::SetZoom(float size) {
    m_CurrentZoom = m_TargetZoom = m_RestZoom = std::clamp(size, MinZoom, WidestZoom());
    m_WheelActive = false;
    UpdateCamera();
}

// Overwrites whatever position and size the cameras had. The entity camera gets only the size,
// because as a child of the main camera it follows the position.
void LevelCameraManager::UpdateCamera() {
    Engine::Camera* main = MainCamera();
    if (!main) return;
    main->GetTransform()->SetPosition({m_MoveTargetPos.x, m_MoveTargetPos.y, -10.f});
    main->SetOrthographicSize(m_CurrentZoom);
    if (Engine::Camera* e = EntityCamera.Get()) e->SetOrthographicSize(m_CurrentZoom);
}

// ---- touch ------------------------------------------------------------------------

Engine::Vector2 LevelCameraManager::WorldAt(Engine::Vector2 screen, Engine::Vector2 pos, float zoom) const {
    Engine::Camera* main = MainCamera();
    if (!main) return pos;
    // The camera's own mapping, moved to pos and scaled to zoom.
    const Engine::Vector3 at = main->GetTransform()->Position();
    const Engine::Vector3 w = ToWorld(main, screen);
    // An orthographic view grows in proportion to its size, so the offset from the camera centre
    // is scaled by zoom over the present size. A point 15 units right of a camera of size 30 is 30
    // units right at size 60. Working from an offset lets pos and zoom differ from what the camera
    // shows now, as they do before the late update has written them.
    const float k = zoom / main->OrthographicSize();
    return {pos.x + (w.x - at.x) * k, pos.y + (w.y - at.y) * k};
}

Engine::Vector2 LevelCameraManager::PlaceUnder(Engine::Vector2 world, Engine::Vector2 screen, float zoom,
                                               bool* clamped) const {
    // With the camera at the origin, WorldAt gives just the offset of the screen point from the
    // centre; subtracting it from world gives the camera position that puts world under that
    // point.
    const Engine::Vector2 off = WorldAt(screen, {0.f, 0.f}, zoom);
    Engine::Vector2 pos{world.x - off.x, world.y - off.y};
    const float range = PanRange();
    const float len = std::hypot(pos.x, pos.y);
    const bool out = range > 0.f && len > range;
    // Pulls the position back along its own direction onto the range circle: with range 10, (12,
    // 16) has length 20 and becomes (6, 8). The length test avoids dividing by almost zero when
    // the range itself is tiny.
    if (out) pos = len > 1e-5f ? Engine::Vector2{pos.x * range / len, pos.y * range / len} : Engine::Vector2{};
    if (clamped) *clamped = out;
    return pos;
}

// Pans with exactly one touch. The start of a pan stores the world point under the finger, and
// each move asks PlaceUnder for the camera position that brings this point back under it. Only
// m_MoveTargetPos changes here; the camera itself moves in UpdateCamera.
void LevelCameraManager::CameraMoveWithTouch() {
    if (Engine::Input::TouchCount() != 1) return;
    Engine::Camera* main = MainCamera();
    Level* level = Level::Current();
    if (!main || !level) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const Engine::Vector2 cam{m_MoveTargetPos.x, m_MoveTargetPos.y};
    // The finger left after a pinch carries on as a pan from where it is.
    const bool afterPinch = m_Pinching && touch.phase != Engine::TouchPhase::Ended &&
                            touch.phase != Engine::TouchPhase::Canceled;
    m_Pinching = false;
    if (touch.phase == Engine::TouchPhase::Began || afterPinch) {
        // No pan while crew is dragged out or a ship aimed.
        if (level->HasSelectedPlanet()) return;
        const Engine::Vector2 w = WorldAt(touch.position, cam, m_CurrentZoom);
        initialTouchPosition = {w.x, w.y, 0.f};
        initialCameraPosition = m_MoveTargetPos;
        initialMousePosition = {touch.position.x, touch.position.y, 0.f};
        isDragging = true;
        return;
    }
    switch (touch.phase) {
    case Engine::TouchPhase::Moved: {
        if (!isDragging) return;
        // The camera runs before the level's states in a frame, so the press that
        // selects a planet has already started a pan: a selection ends it.
        if (level->HasSelectedPlanet()) {
            isDragging = false;
            return;
        }
        // The world point first touched goes back under the finger. At the range
        // circle the finger slides over the map and holds the point it is over
        // now, so dragging back moves the camera back at once.
        bool clamped = false;
        const Engine::Vector2 pos = PlaceUnder({initialTouchPosition.x, initialTouchPosition.y}, touch.position,
                                               m_CurrentZoom, &clamped);
        m_MoveTargetPos = {pos.x, pos.y, -10.f};
        if (clamped) {
            const Engine::Vector2 w = WorldAt(touch.position, pos, m_CurrentZoom);
            initialTouchPosition = {w.x, w.y, 0.f};
        }
        break;
    }
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled: isDragging = false; break;
    default: break;
    }
}

void LevelCameraManager::CameraZoomWithTouch() {
    if (Engine::Input::TouchCount() != 2) return;
    // Done before the test for movement, so two resting fingers also end the pan. The old pan
    // anchor is then not used again after the pinch has moved the camera.
    isDragging = false;
    m_Pinching = true;
    const Engine::Touch a = Engine::Input::GetTouch(0), b = Engine::Input::GetTouch(1);
    if (a.phase != Engine::TouchPhase::Moved && b.phase != Engine::TouchPhase::Moved) return;
    // The positions before this frame's movement are rebuilt from the deltas, so no finger
    // position has to be stored between frames.
    const Engine::Vector2 pa = a.position - a.deltaPosition, pb = b.position - b.deltaPosition;
    const float before = std::hypot(pa.x - pb.x, pa.y - pb.y);
    const float now = std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
    // Fingers less than a pixel apart would make the ratio meaningless, or divide by zero.
    if (before < 1.f || now < 1.f) return;
    // The size goes by the ratio of the finger distances; the world point under the
    // old midpoint goes under the new one (a moving pair pans too).
    const Engine::Vector2 cam{m_MoveTargetPos.x, m_MoveTargetPos.y};
    const Engine::Vector2 midBefore{(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f};
    const Engine::Vector2 midNow{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    const Engine::Vector2 anchor = WorldAt(midBefore, cam, m_CurrentZoom);
    // Spreading the fingers from 100 to 200 pixels halves the size, say from 60 to 30. The clamped
    // size is the one passed to PlaceUnder, so the anchor also holds at the zoom limits.
    m_TargetZoom = m_CurrentZoom = std::clamp(m_CurrentZoom * before / now, MinZoom, WidestZoom());
    const Engine::Vector2 pos = PlaceUnder(anchor, midNow, m_CurrentZoom);
    m_MoveTargetPos = {pos.x, pos.y, -10.f};
    // The pinch takes over from a wheel zoom that is still easing, which would otherwise move size
    // and position again later in this same update.
    m_WheelActive = false;
}

// Each notch sets a new target size and anchor; the easing below then runs every frame until the
// target is reached, with or without further notches. It comes after the pan in OnUpdate, so while
// it eases, its position replaces the one the pan set.
void LevelCameraManager::CameraZoomWithWheel() {
    const float notches = Engine::Input::MouseScrollDelta().y;
    if (notches != 0.f && Engine::Input::TouchCount() < 2) {
        // Wheel away from the user comes closer (a smaller size), as spreading fingers does.
        m_TargetZoom = std::clamp((m_WheelActive ? m_TargetZoom : m_CurrentZoom) * std::pow(kWheelZoomRatio, notches),
                                  MinZoom, WidestZoom());
        m_WheelScreen = Engine::Input::MousePosition();
        m_WheelWorld = WorldAt(m_WheelScreen, {m_MoveTargetPos.x, m_MoveTargetPos.y}, m_CurrentZoom);
        m_WheelActive = true;
    }
    if (!m_WheelActive) return;
    // Covers a share of the remaining distance, FrameTime times 4. The clamp to 1 keeps a long
    // frame from overshooting: from a frame time of 0.25 on, the size lands on the target.
    m_CurrentZoom += (m_TargetZoom - m_CurrentZoom) * std::clamp(Entity::FrameTime() * m_CameraZoomFactor, 0.f, 1.f);
    // Easing by shares only creeps toward the target, so the last 0.01 is jumped to end it.
    if (std::fabs(m_TargetZoom - m_CurrentZoom) < 0.01f) {
        m_CurrentZoom = m_TargetZoom;
        m_WheelActive = false;
    }
    // The point under the pointer stays there at every size on the way.
    const Engine::Vector2 pos = PlaceUnder(m_WheelWorld, m_WheelScreen, m_CurrentZoom);
    m_MoveTargetPos = {pos.x, pos.y, -10.f};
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
        .OnComplete([cb = std::move(callback)] {
            if (cb) cb();
        });
}

// Without a level this returns the default pose, StartZoom with fits false. Otherwise the framing
// is limited to the same widest zoom and pan range as the player's own input.
LevelCameraManager::Pose LevelCameraManager::OpeningPose() const {
    Pose pose;
    const Level* level = Level::Current();
    if (!level) return pose;
    const CameraFraming::Pose p = CameraFraming::Frame(
        CameraFraming::OpeningCircles(*level), static_cast<float>(Engine::Screen::Width()),
        static_cast<float>(Engine::Screen::Height()), HudRects(), StartZoom, MinZoom, WidestZoom(), PanRange());
    pose.position = {p.position.x, p.position.y, -10.f};
    pose.zoom = p.zoom;
    pose.fits = p.fits;
    return pose;
}

void LevelCameraManager::MoveCameraToOpening(std::function<void()> callback) {
    // Someone waiting for the arrival is not kept waiting for a HUD that may never
    // come; a sweep nobody waits for (the lessons' opening) waits for the HUD.
    const bool now = HudCover || callback;
    m_OpeningDone = std::move(callback);
    m_OpeningPending = true;
    if (now) StartOpeningSweep();
}

void LevelCameraManager::StartOpeningSweep() {
    m_OpeningPending = false;
    const Pose pose = OpeningPose();
    Framework::Log::Info("开场镜头 ({0}, {1}) 大小 {2}", pose.position.x, pose.position.y, pose.zoom);
    if (!pose.fits)
        Framework::Log::Warning("开场镜头放不下家园星球和最近的两颗星球 (关卡 {0})",
                                Level::Current() ? Level::Current()->ConfigID : 0);
    m_MoveTargetPos = pose.position;
    // The framed size becomes the rest size, so IsZoom() reports only zooming done after the
    // sweep.
    m_CurrentZoom = m_TargetZoom = m_RestZoom = pose.zoom;
    // The member is emptied before the callback can run, so a callback that asks for another
    // opening does not have its new request wiped.
    std::function<void()> done = std::move(m_OpeningDone);
    m_OpeningDone = nullptr;
    Engine::Camera* main = MainCamera();
    if (!main) {
        if (done) done();
        return;
    }
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    seq.Append(Engine::Tweens::Move(main->GetTransform(), m_MoveTargetPos, kOpeningTime).SetEase(Engine::Ease::OutExpo));
    seq.Join(Engine::Tweens::OrthoSize(main, pose.zoom, kOpeningTime).SetEase(Engine::Ease::OutExpo));
    if (Engine::Camera* e = EntityCamera.Get())
        seq.Join(Engine::Tweens::OrthoSize(e, pose.zoom, kOpeningTime).SetEase(Engine::Ease::OutExpo));
    seq.OnComplete([cb = std::move(done)] {
        Framework::Log::Info("开场镜头到位");
        if (cb) cb();
    });
}

// Returns to StartZoom while moving. Without a main camera the caller still gets a sequence, an
// empty one, to append.
Engine::Sequence LevelCameraManager::MoveCameraToTarget(Engine::Vector3 pos, float time) {
    m_MoveTargetPos = {pos.x, pos.y, -10.f};
    m_CurrentZoom = m_RestZoom = StartZoom;
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    Engine::Camera* main = MainCamera();
    if (!main) return seq;
    seq.Append(Engine::Tweens::Move(main->GetTransform(), m_MoveTargetPos, time).SetEase(Engine::Ease::OutExpo));
    seq.Join(Engine::Tweens::OrthoSize(main, StartZoom, time));
    if (Engine::Camera* e = EntityCamera.Get()) seq.Join(Engine::Tweens::OrthoSize(e, StartZoom, time));
    return seq;
}

// Changes only the cameras' sizes. m_CurrentZoom and m_RestZoom stay as they were, so IsZoom()
// does not react, and a live UpdateCamera writes the stored size again.
Engine::Tween LevelCameraManager::ZoomCamera(float targetZoom, float time) {
    Engine::Sequence seq = Engine::TweenManager::Instance().CreateSequence();
    if (Engine::Camera* main = MainCamera()) seq.Join(Engine::Tweens::OrthoSize(main, targetZoom, time));
    if (Engine::Camera* e = EntityCamera.Get()) seq.Join(Engine::Tweens::OrthoSize(e, targetZoom, time));
    return seq;
}

// Tweens the main camera alone, and EntityCameraForces does the same for the other one; run both
// over the same time to keep the two sizes equal. Each returns an empty tween when its camera is
// absent.
Engine::Tween LevelCameraManager::MainCameraForces(float time) {
    m_CurrentZoom = m_RestZoom = StartZoom;
    Engine::Camera* main = MainCamera();
    return main ? Engine::Tweens::OrthoSize(main, StartZoom, time) : Engine::Tween{};
}

Engine::Tween LevelCameraManager::EntityCameraForces(float time) {
    m_CurrentZoom = m_RestZoom = StartZoom;
    Engine::Camera* e = EntityCamera.Get();
    return e ? Engine::Tweens::OrthoSize(e, StartZoom, time) : Engine::Tween{};
}

} // namespace GameLogic
