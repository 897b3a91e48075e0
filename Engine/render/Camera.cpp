/*
 * Converts between world units and screen pixels for an orthographic view, and keeps the camera in
 * the renderer's list while it is enabled. The conversions start from View, a snapshot of the
 * transform's position and the screen size taken on each call, so results follow a move or a
 * resize at once. Without a transform the view centre is the origin.
 */
#include "Engine/render/Camera.h"

#include "Engine/render/RenderComponent.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

namespace Engine {

Camera::~Camera() { Renderer::Instance().RemoveCamera(this); }

void Camera::Deserialize(const Properties& fields) {
    Component::Deserialize(fields);
    // Goes through the setter, whose lower bound of 1e-4 keeps PixelsPerUnit from dividing by
    // zero.
    SetOrthographicSize(fields.GetFloat("orthographicSize", m_orthographicSize));
    m_depth = fields.GetFloat("depth", m_depth);
    m_background = fields.GetColor("backgroundColor", m_background);
    std::string clear = fields.GetString("clearFlags", "solid");
    m_clear = clear == "depth"     ? CameraClear::DepthOnly
              : clear == "nothing" ? CameraClear::Nothing
                                   : CameraClear::SolidColor;
    const Properties& mask = fields["cullingMask"];
    if (mask.IsNumber()) {
        // Goes through int64_t so that -1 becomes all 32 bits; converting a negative
        // floating-point value straight to unsigned is undefined.
        m_cullingMask = static_cast<uint32_t>(static_cast<int64_t>(mask.AsNumber()));
    } else if (mask.IsArray()) {
        m_cullingMask = 0;
        for (const auto& l : mask.Items())
            if (l.IsNumber() && l.AsInt() >= 0 && l.AsInt() < 32) m_cullingMask |= 1u << l.AsInt();
    }
}

std::unique_ptr<Component> Camera::Clone() const { return std::make_unique<Camera>(*this); }

void Camera::OnEnable() { Renderer::Instance().AddCamera(this); }
void Camera::OnDisable() { Renderer::Instance().RemoveCamera(this); }

// A screen height of 1080 with size 5 gives 1080 / 10 = 108.
float Camera::PixelsPerUnit() const { return float(Screen::Height()) / (2.f * m_orthographicSize); }

CameraView Camera::View() const {
    CameraView v;
    v.camera = this;
    Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3{};
    v.centreX = p.x;
    v.centreY = p.y;
    v.pixelsPerUnit = PixelsPerUnit();
    v.screenWidth = Screen::Width();
    v.screenHeight = Screen::Height();
    return v;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    CameraView v = View();
    Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3{};
    // The inverse of CameraView::ToScreenX and ToScreenY; y is subtracted because screen y grows
    // downwards.
    return {v.centreX + (screen.x - v.screenWidth * 0.5f) / v.pixelsPerUnit,
            v.centreY - (screen.y - v.screenHeight * 0.5f) / v.pixelsPerUnit, p.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    CameraView v = View();
    Vector3 p = GetTransform() ? GetTransform()->Position() : Vector3{};
    return {v.ToScreenX(world.x), v.ToScreenY(world.y), world.z - p.z};
}

Rect Camera::WorldViewRect() const {
    CameraView v = View();
    float hw = v.screenWidth * 0.5f / v.pixelsPerUnit, hh = m_orthographicSize;
    return {v.centreX - hw, v.centreY - hh, 2.f * hw, 2.f * hh};
}

Camera* Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* c : Renderer::Instance().Cameras()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->GetGameObject()->Tag() == "MainCamera") return c;
        // Strictly lower, so of equal depths the first in the list wins; the result is null when
        // no camera is enabled.
        if (!lowest || c->Depth() < lowest->Depth()) lowest = c;
    }
    return lowest;
}

} // namespace Engine
