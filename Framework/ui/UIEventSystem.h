#pragma once
// UIEventSystem: turns the frame's pointer and touch input into UI events: hit
// testing (top-most graphic first: layers, then windows, then hierarchy order;
// clipping and CanvasGroups honoured), enter/exit, press, release, click, drag with
// a threshold, the wheel. Remembers which pointers the UI took so the game can
// ignore them (IsPointerOverUI).
#include "Engine/math/Vector.h"
#include "Engine/scene/Object.h"
#include "Framework/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Framework {

class UICanvas;

class UIEventSystem {
public:
    explicit UIEventSystem(UICanvas& canvas) : m_canvas(canvas) {}

    float dragThreshold = 10.f; // screen pixels before a press becomes a drag

    // Reads Engine::Input for this frame and sends the events.
    void Process();
    // Top-most object hit at a screen point (null: none); all hits, top first.
    Engine::GameObject* RaycastTop(Engine::Vector2 screen) const;
    std::vector<Engine::GameObject*> RaycastAll(Engine::Vector2 screen) const;

    bool IsPointerOverUI(int pointerId) const;
    // Pointers that are down now and whose press began on the UI.
    bool IsPointerCaptured(int pointerId) const;
    void Reset(); // forget every pointer (focus loss, tests)

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        bool overUI = false;
        bool captured = false; // the current (or just released) press began on UI
        bool releasedThisFrame = false;
        Engine::Handle<Engine::GameObject> enter, press, rawPress, drag;
        bool seen = false;
    };
    struct FingerState {
        bool overUI = false;
        bool captured = false;
        bool ended = false;
    };
    void Press(PointerState& s, Engine::GameObject* hit);
    void Release(PointerState& s, Engine::GameObject* hit);
    void Move(PointerState& s);
    void UpdateEnter(PointerState& s, Engine::GameObject* hit);
    PointerEventData& Fill(PointerState& s, Engine::GameObject* hit);
    void ProcessFingers();

    UICanvas& m_canvas;
    PointerState m_primary;
    std::map<int, FingerState> m_fingers; // fingers >= 1, for IsPointerOverUI only
};

} // namespace Framework
