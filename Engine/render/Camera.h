#pragma once
// Camera: an orthographic world camera. Its transform gives the view centre;
// OrthographicSize is half the view height in world units. Cameras draw in
// ascending depth; each clears (or not) and draws the renderables whose object
// layer is in its culling mask. Camera::Main() is the enabled camera tagged
// "MainCamera" (else the enabled one with the lowest depth).
// Prefab fields: orthographicSize, depth, backgroundColor, clearFlags
// ("solid" | "depth" | "nothing"), cullingMask (int bits or list of layer numbers).
#include "Engine/math/Color.h"
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"

#include <cstdint>

namespace Engine {

struct CameraView;

enum class CameraClear { SolidColor, DepthOnly, Nothing };

class Camera : public Component {
public:
    ~Camera() override;
    std::string TypeName() const override { return "Camera"; }
    void Deserialize(const Properties& fields) override;
    std::unique_ptr<Component> Clone() const override;

    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size > 1e-4f ? size : 1e-4f; }
    bool Orthographic() const { return true; }
    float Depth() const { return m_depth; }
    void SetDepth(float d) { m_depth = d; }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }
    CameraClear ClearFlags() const { return m_clear; }
    void SetClearFlags(CameraClear c) { m_clear = c; }
    uint32_t CullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    float NearClipPlane() const { return m_near; }

    // Screen pixels per world unit at the current screen size.
    float PixelsPerUnit() const;
    // screen.z = distance in front of the camera: world z = camera z + screen.z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // z of the result = world z - camera z.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Rect WorldViewRect() const; // x, y = bottom-left corner in world units
    CameraView View() const;

    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_orthographicSize = 5.f;
    float m_depth = 0.f;
    Color m_background{0.f, 0.f, 0.f, 1.f};
    CameraClear m_clear = CameraClear::SolidColor;
    uint32_t m_cullingMask = 0xFFFFFFFFu;
    float m_near = 0.3f;
};

} // namespace Engine
