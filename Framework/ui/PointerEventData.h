#pragma once
// PointerEventData: what the UI event system tells a control about one pointer
// (the mouse / first finger, or another finger). Object pointers are valid for the
// duration of the callback only; keep a Handle to refer to them later.
#include "Engine/math/Vector.h"

namespace Engine {
class GameObject;
}

namespace Framework {

struct PointerEventData {
    int pointerId = 0;        // 0: primary pointer; >= 1 other fingers
    Engine::Vector2 position; // screen pixels (origin top-left, y down)
    Engine::Vector2 delta;    // since the previous frame, screen pixels
    Engine::Vector2 pressPosition;
    float pressTime = 0.f;                      // unscaled seconds when pressed
    Engine::GameObject* pointerEnter = nullptr; // top-most UI object under the pointer
    Engine::GameObject* pointerPress = nullptr; // object handling the press
    Engine::GameObject* pointerDrag = nullptr;  // object handling the drag
    Engine::GameObject* rawPointerPress = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;           // a handler may mark it used
    Engine::Vector2 scrollDelta; // wheel

    void Use() { used = true; }
};

} // namespace Framework
