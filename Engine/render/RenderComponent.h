#pragma once
// RenderComponent: base of world-space drawables (sprites, text labels, particles).
// While enabled and active it is in the renderer's list; each world camera whose
// culling mask has the object's layer draws it, ordered by sorting layer, then
// sorting order, then z (farther first), then creation order.
#include "Engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace Engine {

class Camera;
class Renderer;

// What a drawable needs from the camera drawing it.
struct CameraView {
    const Camera* camera = nullptr;
    float centreX = 0.f, centreY = 0.f; // camera position in world units
    float pixelsPerUnit = 1.f;          // screen pixels per world unit
    int screenWidth = 0, screenHeight = 0;
    // World to screen pixels (y down).
    float ToScreenX(float wx) const { return screenWidth * 0.5f + (wx - centreX) * pixelsPerUnit; }
    float ToScreenY(float wy) const { return screenHeight * 0.5f - (wy - centreY) * pixelsPerUnit; }
};

class RenderComponent : public Component {
public:
    RenderComponent() = default;
    RenderComponent(const RenderComponent& o)
        : Component(o), m_sortingLayer(o.m_sortingLayer), m_sortingOrder(o.m_sortingOrder) {}
    ~RenderComponent() override;

    int SortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(int value) { m_sortingLayer = value; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int value) { m_sortingOrder = value; }

    // Named sorting layers: "Default" 0, "Background" -100, "Foreground" 100,
    // "UI" 1000; games may define more. Unknown names read as 0 (logged).
    static int SortingLayerValue(std::string_view name);
    static void DefineSortingLayer(std::string_view name, int value);

    // Draws itself; returns false when culled (nothing drawn).
    virtual bool Draw(Renderer& renderer, const CameraView& view) = 0;
    // Drawn at the output's full resolution, after the rest of the world, when the world
    // is drawn scaled (text, which would blur).
    virtual bool KeepsSharp() const { return false; }

    uint64_t Sequence() const { return m_sequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Reads sortingLayer (name or number) and sortingOrder.
    void DeserializeSorting(const Properties& fields);

private:
    friend class Renderer;
    int m_sortingLayer = 0;
    int m_sortingOrder = 0;
    uint64_t m_sequence = 0;
    int32_t m_renderIndex = -1; // slot in the renderer's list, -1 when not registered
};

} // namespace Engine
