/*
 * Keeps one frame's view of keys, mouse, wheel and touches, fed from two sides: HandleEvent
 * applies SDL events at once, while the Inject calls queue theirs for the next BeginFrame. Both
 * end in the same helpers, which keep held state and one-frame down and up edges in a single
 * State. Mouse and touch mirror each other: the left button also appears as touch 0, and the first
 * finger also drives the pointer. BeginFrame clears the previous edges, so it has to run before
 * the frame's SDL events are handled, or their edges are lost unread.
 */
#include "Engine/input/Input.h"

#include "Engine/render/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace Engine {
namespace {

enum class EvType { PointerDown, PointerMove, PointerUp, Touch, Key, Wheel };
// One queued input; which fields count depends on type. For Wheel, pos holds the scroll delta, not
// a position.
struct Injected {
    EvType type;
    Vector2 pos;
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    std::string key;
    bool down = false;
    bool releaseNextFrame = false; // a key press: up again one frame after the down
    Injected(EvType t, Vector2 p) : type(t), pos(p) {}
};

struct FingerSlot {
    SDL_FingerID sdlId;
    int id;
};

struct State {
    // Names are stored in lower case. A name stays in held until its release, while down and up
    // hold only the changes since BeginFrame.
    std::set<std::string, std::less<>> held, down, up;
    bool mouseHeld[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    Vector2 mouse;
    Vector2 wheel;
    std::vector<Touch> touches;
    int primaryFinger = -1; // finger id driving the primary pointer, -1: none/mouse
    std::vector<Injected> queue;
    // Keys from InjectKeyPress whose down has been applied, waiting for the next BeginFrame to
    // release them.
    std::vector<std::string> releaseNextFrame;
    std::vector<FingerSlot> fingers; // SDL finger ids -> our ids (>= 1)
    // Applied to mouse events only: finger positions are scaled by the Screen size, and injected
    // ones are used as given.
    float scaleX = 1.f, scaleY = 1.f;
};
State& S() {
    // Allocated once and not deleted, so input can still be queried while other static objects are
    // destroyed at exit.
    static State* s = new State();
    return *s;
}

// Which hand the player last used, kept across Reset (a focus loss): fingers, or a
// mouse and its wheel. Unknown until the first press: then whether a touch screen exists.
enum class Hand { Unknown, Touch, Mouse };
Hand g_hand = Hand::Unknown;

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of non-ASCII names can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Ended touches stay listed until the next BeginFrame but are skipped here, so a finger that lifts
// and lands within one frame gets a second entry. The pointer holds only until touches next grows
// or shrinks.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

void PrimaryDown(Vector2 p) {
    State& s = S();
    s.mouse = p;
    // The edge is set only on a real change. A tap that starts and ends within one frame leaves
    // both mouseDown and mouseUp set, with mouseHeld false.
    if (!s.mouseHeld[0]) s.mouseDown[0] = true;
    s.mouseHeld[0] = true;
}
void PrimaryUp(Vector2 p) {
    State& s = S();
    s.mouse = p;
    if (s.mouseHeld[0]) s.mouseUp[0] = true;
    s.mouseHeld[0] = false;
}

// A touch event for our id; the first finger down while the pointer is up also
// drives the primary pointer (as on a phone).
void TouchEvent(int id, TouchPhase phase, Vector2 p, bool drivesPointer) {
    State& s = S();
    Touch* t = FindTouch(id);
    switch (phase) {
    case TouchPhase::Began:
        if (t) { // a repeated down: treat as a move
            t->deltaPosition += p - t->position;
            t->position = p;
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        } else {
            s.touches.push_back({id, p, {}, TouchPhase::Began});
        }
        // Checked only on a down: if fingers 1 and 2 are held and 1 lifts, 2 does not inherit the
        // pointer. Id 0 is the mouse, which has already moved the pointer itself.
        if (drivesPointer && id != 0 && s.primaryFinger < 0 && !s.mouseHeld[0]) {
            s.primaryFinger = id;
            PrimaryDown(p);
        }
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (!t) break;
        // Deltas add up over a frame's events: x going from 10 to 14 to 20 gives 10.
        t->deltaPosition += p - t->position;
        t->position = p;
        // A touch that began this frame keeps the phase Began even if it moves, so readers still
        // see its start.
        if (t->phase == TouchPhase::Stationary && (t->deltaPosition.x != 0.f || t->deltaPosition.y != 0.f))
            t->phase = TouchPhase::Moved;
        if (id == s.primaryFinger) s.mouse = p;
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (!t) break;
        t->deltaPosition += p - t->position;
        t->position = p;
        t->phase = phase;
        if (id == s.primaryFinger) {
            s.primaryFinger = -1;
            PrimaryUp(p);
        }
        break;
    }
}

void MouseButton(int button, bool down, Vector2 p) {
    State& s = S();
    // HandleEvent passes -1 for buttons other than left, right and middle; those end here, before
    // the position changes.
    if (button < 0 || button > 2) return;
    if (button == 0) {
        if (down) {
            PrimaryDown(p);
            // drivesPointer is false because PrimaryDown has already run; this only adds the
            // mirrored touch.
            TouchEvent(0, TouchPhase::Began, p, false);
        } else {
            PrimaryUp(p);
            TouchEvent(0, TouchPhase::Ended, p, false);
        }
        return;
    }
    s.mouse = p;
    if (down) {
        if (!s.mouseHeld[button]) s.mouseDown[button] = true;
        s.mouseHeld[button] = true;
    } else {
        if (s.mouseHeld[button]) s.mouseUp[button] = true;
        s.mouseHeld[button] = false;
    }
}

void MouseMove(Vector2 p) {
    State& s = S();
    if (s.primaryFinger >= 0) return; // a finger owns the pointer
    s.mouse = p;
    // A hovering mouse is no touch, so touch 0 moves only while the left button is held.
    if (s.mouseHeld[0]) TouchEvent(0, TouchPhase::Moved, p, false);
}

// A second down for a held key gives no new edge, and neither does an up for a key that is not
// held.
void Key(const std::string& lowerName, bool down) {
    State& s = S();
    if (down) {
        if (!s.held.count(lowerName)) s.down.insert(lowerName);
        s.held.insert(lowerName);
    } else {
        if (s.held.erase(lowerName)) s.up.insert(lowerName);
    }
}

// Hands out the smallest free id from 1 up: with 1 and 2 down, lifting 1 makes the next finger 1
// again. Without create, an unknown finger gives -1, as when Reset emptied the table under a
// finger still down.
int OurFingerId(SDL_FingerID sdlId, bool create) {
    State& s = S();
    for (auto& f : s.fingers)
        if (f.sdlId == sdlId) return f.id;
    if (!create) return -1;
    int id = 1;
    while (std::any_of(s.fingers.begin(), s.fingers.end(), [&](const FingerSlot& f) { return f.id == id; })) ++id;
    s.fingers.push_back({sdlId, id});
    return id;
}

void ReleaseFingerId(SDL_FingerID sdlId) {
    auto& f = S().fingers;
    f.erase(std::remove_if(f.begin(), f.end(), [&](const FingerSlot& x) { return x.sdlId == sdlId; }), f.end());
}

} // namespace

bool Input::GetKey(std::string_view name) { return S().held.count(Lower(name)) != 0; }
bool Input::GetKeyDown(std::string_view name) { return S().down.count(Lower(name)) != 0; }
bool Input::GetKeyUp(std::string_view name) { return S().up.count(Lower(name)) != 0; }
bool Input::AnyKeyDown() { return !S().down.empty() || S().mouseDown[0] || S().mouseDown[1] || S().mouseDown[2]; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
Vector2 Input::MousePosition() { return S().mouse; }
Vector2 Input::MouseScrollDelta() { return S().wheel; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}
const std::vector<Touch>& Input::Touches() { return S().touches; }

namespace {
Input::PointerRoute g_pointerRoute = nullptr;
} // namespace

void Input::SetPointerRoute(PointerRoute route) { g_pointerRoute = route; }
void Input::InjectPointerDown(Vector2 p) {
    // A route that returns true has consumed the event, so it is not queued and does not reach the
    // mouse state.
    if (!g_pointerRoute || !g_pointerRoute(PointerAction::Down, p)) S().queue.push_back({EvType::PointerDown, p});
}
void Input::InjectPointerMove(Vector2 p) {
    if (!g_pointerRoute || !g_pointerRoute(PointerAction::Move, p)) S().queue.push_back({EvType::PointerMove, p});
}
void Input::InjectPointerUp(Vector2 p) {
    if (!g_pointerRoute || !g_pointerRoute(PointerAction::Up, p)) S().queue.push_back({EvType::PointerUp, p});
}
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 p) {
    Injected e{EvType::Touch, p};
    // Id 0 belongs to the mouse, so anything below 1 is raised to 1.
    e.finger = fingerId < 1 ? 1 : fingerId;
    e.phase = phase;
    S().queue.push_back(e);
}
void Input::InjectKey(std::string_view name, bool down) {
    Injected e{EvType::Key, {}};
    e.key = Lower(name);
    e.down = down;
    S().queue.push_back(e);
}
bool Input::IsKeyName(std::string_view name) {
    return !name.empty() && SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
}

void Input::InjectKeyPress(std::string_view name) {
    InjectKey(name, true);
    // Marks the entry InjectKey has just appended, so nothing may be queued between these two
    // lines.
    S().queue.back().releaseNextFrame = true;
}
void Input::InjectWheel(Vector2 delta) { S().queue.push_back({EvType::Wheel, delta}); }

void Input::BeginFrame() {
    State& s = S();
    s.down.clear();
    s.up.clear();
    for (int i = 0; i < 3; ++i) s.mouseDown[i] = s.mouseUp[i] = false;
    s.wheel = {};
    // Ended touches were reported last frame; the others start the frame still.
    s.touches.erase(
        std::remove_if(s.touches.begin(), s.touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Key presses applied last frame are released now, before new injections.
    std::vector<std::string> release;
    // Swapped out first, because the loop below refills s.releaseNextFrame with this frame's
    // presses, which must stay down until the next call.
    release.swap(s.releaseNextFrame);
    std::vector<Injected> queue;
    queue.swap(s.queue);
    for (auto& k : release) {
        Injected e{EvType::Key, {}};
        e.key = k;
        e.down = false;
        // Goes to the front so that releases are applied first: a key pressed last frame and
        // injected again now goes up and then down, giving a fresh down edge.
        queue.insert(queue.begin(), e);
    }
    for (const Injected& e : queue) {
        switch (e.type) {
        case EvType::PointerDown:
            g_hand = Hand::Mouse;
            MouseButton(0, true, e.pos);
            break;
        case EvType::PointerMove: MouseMove(e.pos); break;
        case EvType::PointerUp: MouseButton(0, false, e.pos); break;
        case EvType::Touch:
            if (e.phase == TouchPhase::Began) g_hand = Hand::Touch;
            TouchEvent(e.finger, e.phase, e.pos, true);
            break;
        case EvType::Key:
            Key(e.key, e.down);
            if (e.releaseNextFrame) s.releaseNextFrame.push_back(e.key);
            break;
        case EvType::Wheel:
            g_hand = Hand::Mouse;
            s.wheel += e.pos;
            break;
        }
    }
}

void Input::HandleEvent(const SDL_Event& e) {
    State& s = S();
    switch (e.type) {
    case SDL_KEYDOWN:
        // Key already ignores repeats of a held key, but after Reset the key no longer counts as
        // held, and a repeat would look like a new press.
        if (!e.key.repeat) Key(Lower(SDL_GetKeyName(e.key.keysym.sym)), true);
        break;
    case SDL_KEYUP: Key(Lower(SDL_GetKeyName(e.key.keysym.sym)), false); break;
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. The finger events below already drive the
        // pointer, so these would count a touch twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        MouseMove({float(e.motion.x) * s.scaleX, float(e.motion.y) * s.scaleY});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) g_hand = Hand::Mouse;
        int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                : e.button.button == SDL_BUTTON_RIGHT  ? 1
                : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                       : -1;
        MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, {float(e.button.x) * s.scaleX, float(e.button.y) * s.scaleY});
        break;
    }
    case SDL_MOUSEWHEEL: {
        g_hand = Hand::Mouse;
        // A flipped wheel reports reversed signs; this undoes it, so -1 counts as 1.
        float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        s.wheel += Vector2{e.wheel.preciseX * sign, e.wheel.preciseY * sign};
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions from 0 to 1, so 0.5 on a screen 1080 wide
        // becomes 540.
        Vector2 p{e.tfinger.x * float(Screen::Width()), e.tfinger.y * float(Screen::Height())};
        int id = OurFingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN) g_hand = Hand::Touch;
        TouchPhase ph = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                        : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                 : TouchPhase::Moved;
        TouchEvent(id, ph, p, true);
        // Freed only after TouchEvent has used the id to end the touch; from here a new finger may
        // get it.
        if (e.type == SDL_FINGERUP) ReleaseFingerId(e.tfinger.fingerId);
        break;
    }
    default: break;
    }
}

void Input::SetPointerScale(float sx, float sy) {
    // Zero or a negative scale falls back to 1. With a scale of 2, a mouse event at x 100 becomes
    // 200.
    S().scaleX = sx > 0.f ? sx : 1.f;
    S().scaleY = sy > 0.f ? sy : 1.f;
}

bool Input::UsesTouch() {
    if (g_hand != Hand::Unknown) return g_hand == Hand::Touch;
    return SDL_GetNumTouchDevices() > 0;
}

void Input::Reset() {
    State& s = S();
    float sx = s.scaleX, sy = s.scaleY;
    // Whatever was held vanishes without an up edge, and queued injections are dropped too. The
    // scale is carried over because nothing here would set it again.
    s = State();
    s.scaleX = sx;
    s.scaleY = sy;
}

} // namespace Engine
