#pragma once
// UICanvas: one pass over the UI tree that runs the layout components and lists
// what is visible, in draw order (layers, windows by show order, hierarchy order),
// each graphic with its clip rectangle and group alpha. Drawing and hit testing
// both read this list, so what the player sees is exactly what the pointer hits.
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}

namespace Framework {

class Graphic;

class UICanvas {
public:
    struct Item {
        Graphic* graphic = nullptr;
        Engine::Rect clip; // screen pixels
        bool clipped = false;
        float alpha = 1.f;     // CanvasGroup product
        bool hittable = false; // raycastTarget and every group above blocks raycasts
    };

    // Layout then list, from the UI root. Skips covered or hidden windows.
    void Rebuild();
    // Objects (window roots) left out of the list: covered windows.
    void SetSkipped(std::vector<const Engine::GameObject*> skipped) { m_skip = std::move(skipped); }
    // Window objects in an open or close transition: their alpha is multiplied in
    // and, when not hittable, the pointer passes through them.
    struct RootFade {
        const Engine::GameObject* root = nullptr;
        float alpha = 1.f;
        bool hittable = true;
    };
    void SetFades(std::vector<RootFade> fades) { m_fades = std::move(fades); }
    const std::vector<Item>& Items() const { return m_items; }
    // Draws the list (Rebuild first).
    void Draw();
    // Hits at a screen point, top-most first (from the last Rebuild).
    std::vector<Engine::GameObject*> Hits(Engine::Vector2 screen) const;

    // Layout of one subtree (layout groups, size fitters), for code that reads
    // positions right after changing a layout.
    static void LayoutSubtree(Engine::Transform* t);

private:
    void Walk(Engine::Transform* t, float alpha, bool blocks, bool clipped, Engine::Rect clip);
    std::vector<Item> m_items;
    std::vector<const Engine::GameObject*> m_skip;
    std::vector<RootFade> m_fades;
};

// UIDrawContext: the screen-space drawing a Graphic does (thin over the Renderer).
class UIDrawContext {
public:
    bool Ready() const;
    float CanvasScale() const; // screen pixels per canvas unit
};

} // namespace Framework
