#pragma once
// Input: keyboard, primary pointer, touches and wheel for the current frame, filled
// from SDL events (and the injection API) at the start of each frame.
//
// Pointer model: the left mouse button is the primary pointer and also appears as
// touch 0 (fingerId 0) while pressed, so one-finger pan works with a mouse. Real
// finger touches have fingerId >= 1 and the first finger that goes down while the
// primary pointer is up drives the primary pointer as well. SDL's own touch<->mouse
// emulation is off so nothing arrives twice. Positions are screen pixels (origin
// top-left, y down, output pixels on HiDPI).
//
// Injection (automation scripts, tests) queues events that are applied at the next
// frame's poll exactly like device events. A platform may route injected pointer
// actions through its own input instead (the browser page sends them as touches on
// the canvas, so a script plays as a finger does).
#include "Engine/math/Vector.h"

#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

enum class PointerAction { Down, Move, Up };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Keys by SDL name: "Escape", "Space", "F11", "A", "Return", "Left"...
    // (case-insensitive).
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKeyDown();
    // True when name is a key SDL knows by that name (case-insensitive).
    static bool IsKeyName(std::string_view name);

    // Mouse buttons: 0 left (primary pointer), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta(); // wheel this frame; y > 0 away from the user

    static int TouchCount(); // touches in this frame's list
    // Whether the player plays with fingers (pinch to zoom) rather than a mouse and
    // its wheel: the kind of the last press or wheel turn; before any, whether the
    // device has a touch screen. Texts that name the player's input follow it.
    static bool UsesTouch();
    static Touch GetTouch(int index); // default Touch when out of range
    static const std::vector<Touch>& Touches();

    // Injection.
    static void InjectPointerDown(Vector2 screen);
    static void InjectPointerMove(Vector2 screen);
    static void InjectPointerUp(Vector2 screen);
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 screen); // fingerId >= 1
    static void InjectKey(std::string_view name, bool down);
    static void InjectKeyPress(std::string_view name); // down, then up on the next frame
    static void InjectWheel(Vector2 delta);
    // Injected pointer actions go to route first; when it returns false (or there is
    // none) they are queued as above. Kept across Reset.
    using PointerRoute = bool (*)(PointerAction action, Vector2 screen);
    static void SetPointerRoute(PointerRoute route);

    // Engine side: Application calls these once per frame, in order.
    static void BeginFrame(); // ends last frame's transitions, applies injected events
    static void HandleEvent(const SDL_Event& e);
    static void SetPointerScale(float sx, float sy); // window points -> output pixels
    static void Reset();                             // forget everything (tests, focus loss)
};

} // namespace Engine
