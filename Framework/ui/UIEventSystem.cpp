/*
 * Runs one pointer through a fixed sequence each frame: hit test, exit/enter, press, move,
 * release, wheel. The state between frames sits in a PointerState, whose handles are turned into
 * plain pointers by Fill before events go out, because a handler may destroy the objects involved.
 * The helpers at the top find the receiver by climbing the parents and then call its components.
 * Fingers are only tracked for the over-UI and captured queries; they send no events.
 */
#include "Framework/ui/UIEventSystem.h"

#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Engine/scene/GameObject.h"
#include "Framework/ui/EventTrigger.h"
#include "Framework/ui/UICanvas.h"

namespace Framework {

using Engine::GameObject;
using Engine::Vector2;

namespace {

enum class Kind { Enter, Exit, Down, Up, Click, InitDrag, BeginDrag, Drag, EndDrag, Scroll };

// EventTrigger files its entries under its own enum, so a kind is translated before it is raised
// there.
EventTriggerType TriggerType(Kind k) {
    switch (k) {
    case Kind::Enter: return EventTriggerType::PointerEnter;
    case Kind::Exit: return EventTriggerType::PointerExit;
    case Kind::Down: return EventTriggerType::PointerDown;
    case Kind::Up: return EventTriggerType::PointerUp;
    case Kind::Click: return EventTriggerType::PointerClick;
    case Kind::InitDrag: return EventTriggerType::InitializePotentialDrag;
    case Kind::BeginDrag: return EventTriggerType::BeginDrag;
    case Kind::Drag: return EventTriggerType::Drag;
    case Kind::EndDrag: return EventTriggerType::EndDrag;
    case Kind::Scroll: return EventTriggerType::Scroll;
    }
    return EventTriggerType::PointerClick;
}

// The kinds for which a trigger is asked about its entries. Scroll is among them so that a trigger
// without a Scroll entry lets the wheel pass on to a parent.
bool IsDragKind(Kind k) {
    return k == Kind::InitDrag || k == Kind::BeginDrag || k == Kind::Drag || k == Kind::EndDrag || k == Kind::Scroll;
}

// Whether c implements the handler interface; calls its handler when e is given.
template <class Handler>
bool Call(Engine::Component* c, PointerEventData* e, void (Handler::*handler)(PointerEventData&)) {
    // A cast across to an interface unrelated to Component, resolved from the object's real type.
    auto* h = dynamic_cast<Handler*>(c);
    if (!h) return false;
    if (e) (h->*handler)(*e);
    return true;
}

// Whether component c handles kind k; calls it when e is given.
bool Dispatch(Engine::Component* c, Kind k, PointerEventData* e) {
    if (auto* t = dynamic_cast<EventTrigger*>(c); t && IsDragKind(k)) {
        // A trigger takes drags only for the kinds it has entries for; a drag is
        // one gesture, so any drag entry makes it the drag handler.
        bool any = t->HasEntry(EventTriggerType::BeginDrag) || t->HasEntry(EventTriggerType::Drag) ||
                   t->HasEntry(EventTriggerType::EndDrag);
        // A trigger with only an EndDrag entry is still found as the handler of Drag, and so gets
        // the whole gesture; it does not take the wheel. Returning here keeps triggers out of the
        // interface check below for these kinds.
        bool takes = k == Kind::Scroll ? t->HasEntry(EventTriggerType::Scroll) : any;
        if (takes && e) t->Raise(TriggerType(k), *e);
        return takes;
    }
    switch (k) {
    case Kind::Enter: return Call(c, e, &IPointerEnterHandler::OnPointerEnter);
    case Kind::Exit: return Call(c, e, &IPointerExitHandler::OnPointerExit);
    case Kind::Down: return Call(c, e, &IPointerDownHandler::OnPointerDown);
    case Kind::Up: return Call(c, e, &IPointerUpHandler::OnPointerUp);
    case Kind::Click: return Call(c, e, &IPointerClickHandler::OnPointerClick);
    case Kind::InitDrag: return Call(c, e, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    case Kind::BeginDrag: return Call(c, e, &IBeginDragHandler::OnBeginDrag);
    case Kind::Drag: return Call(c, e, &IDragHandler::OnDrag);
    case Kind::EndDrag: return Call(c, e, &IEndDragHandler::OnEndDrag);
    case Kind::Scroll: return Call(c, e, &IScrollHandler::OnScroll);
    }
    return false;
}

// Asks with a null event, so no handler runs and the live component list can be walked directly.
// Disabled components do not count, which lets the search go on to the parent.
bool Handles(GameObject* go, Kind k) {
    for (auto& c : go->Components())
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && Dispatch(c.get(), k, nullptr)) return true;
    return false;
}

// The first object from go up that handles k.
GameObject* HandlerOf(GameObject* go, Kind k) {
    for (Engine::Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
        if (Handles(t->GetGameObject(), k)) return t->GetGameObject();
    return nullptr;
}

// Sends k to every handling component of go. Components may destroy objects; the
// list is copied and each entry re-checked.
void Execute(GameObject* go, Kind k, PointerEventData& e) {
    if (!go || go->IsDestroyed()) return;
    std::vector<Engine::Handle<Engine::Component>> comps;
    for (auto& c : go->Components()) comps.emplace_back(c.get());
    // A component that a handler adds during the loop does not get this event.
    for (auto& h : comps) {
        Engine::Component* c = h.Get();
        if (!c || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        Dispatch(c, k, &e);
    }
}

// Only the nearest handling object receives the event, not its parents. Returns that object, or
// null if none handles k.
GameObject* ExecuteHierarchy(GameObject* go, Kind k, PointerEventData& e) {
    GameObject* h = HandlerOf(go, k);
    if (h) Execute(h, k, e);
    return h;
}

} // namespace

// Rebuilt first, so that the hits are tested against the canvas's present content.
std::vector<GameObject*> UIEventSystem::RaycastAll(Vector2 screen) const {
    m_canvas.Rebuild();
    return m_canvas.Hits(screen);
}

GameObject* UIEventSystem::RaycastTop(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

// A press that began on the UI and slid off it still counts: overUI is then false, but captured is
// true. Id 0 is the primary pointer; an unknown finger gives false.
bool UIEventSystem::IsPointerOverUI(int pointerId) const {
    if (pointerId == 0) return m_primary.overUI || m_primary.captured;
    auto it = m_fingers.find(pointerId);
    return it != m_fingers.end() && (it->second.overUI || it->second.captured);
}

bool UIEventSystem::IsPointerCaptured(int pointerId) const {
    if (pointerId == 0) return m_primary.captured;
    auto it = m_fingers.find(pointerId);
    return it != m_fingers.end() && it->second.captured;
}

// Sends no exit, up or end-drag events. With seen cleared, the next frame starts with a zero
// delta.
void UIEventSystem::Reset() {
    m_primary = PointerState{};
    m_fingers.clear();
}

// Returns the state's own data, so a reference a caller already holds sees the values of each
// later Fill. Called again between dispatches to refresh the pointers and clear used.
PointerEventData& UIEventSystem::Fill(PointerState& s, GameObject* hit) {
    PointerEventData& d = s.data;
    d.pointerEnter = s.enter.Get();
    d.pointerPress = s.press.Get();
    d.rawPointerPress = s.rawPress.Get();
    d.pointerDrag = s.drag.Get();
    (void)hit;
    d.used = false;
    return d;
}

// Moving from button A to its sibling B under one panel sends Exit to A and Enter to B; the panel,
// an ancestor of both, gets neither. With no new hit, the old chain is exited up to its root.
void UIEventSystem::UpdateEnter(PointerState& s, GameObject* hit) {
    GameObject* old = s.enter.Get();
    if (old == hit) return;
    PointerEventData& e = Fill(s, hit);
    // Exit the old chain below the common ancestor, enter the new one.
    for (Engine::Transform* t = old ? old->GetTransform() : nullptr; t; t = t->Parent()) {
        if (hit && hit->GetTransform()->IsChildOf(t)) break;
        Execute(t->GetGameObject(), Kind::Exit, e);
    }
    s.enter = hit;
    for (Engine::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent()) {
        if (old && old->GetTransform()->IsChildOf(t)) break;
        Execute(t->GetGameObject(), Kind::Enter, e);
    }
}

void UIEventSystem::Press(PointerState& s, GameObject* hit) {
    PointerEventData& e = Fill(s, hit);
    e.pressPosition = e.position;
    e.pressTime = static_cast<float>(Engine::Application::Instance().Time().unscaledTime);
    e.eligibleForClick = true;
    e.dragging = false;
    e.delta = {};
    s.rawPress = hit;
    s.down = true;
    // Any hit captures the pointer, even when nothing handles the press.
    s.captured = hit != nullptr;
    // Down goes to the nearest handler. If there is none, the nearest click handler becomes the
    // pressed object, so that it can still be clicked.
    GameObject* press = ExecuteHierarchy(hit, Kind::Down, e);
    if (!press) press = HandlerOf(hit, Kind::Click);
    s.press = press;
    // Looked up apart from the press: with a button inside a draggable list, the press belongs to
    // the button and the drag to the list.
    GameObject* drag = HandlerOf(hit, Kind::Drag);
    s.drag = drag;
    if (drag) {
        Fill(s, hit);
        Execute(drag, Kind::InitDrag, e);
    }
}

void UIEventSystem::Move(PointerState& s) {
    PointerEventData& e = Fill(s, s.enter.Get());
    GameObject* drag = s.drag.Get();
    if (!drag) return;
    // Measured from the press point, not per frame. With a threshold of 10, going from (100,100)
    // to (104,103) is 5 and stays a press; (106,108) is exactly 10 and starts the drag.
    if (!e.dragging && (e.position - e.pressPosition).Magnitude() >= dragThreshold) {
        e.dragging = true;
        Execute(drag, Kind::BeginDrag, e);
        // The press turns into a drag: a different press handler is released and
        // will not get a click.
        GameObject* press = s.press.Get();
        // An object that handles both keeps its press, and can still be clicked on release.
        if (press && press != drag) {
            Fill(s, s.enter.Get());
            Execute(press, Kind::Up, e);
            e.eligibleForClick = false;
            s.press.Reset();
        }
    }
    if (e.dragging && (e.delta.x != 0.f || e.delta.y != 0.f)) {
        Fill(s, s.enter.Get());
        // The handle is read again because the calls above may have destroyed the object; Execute
        // ignores null.
        Execute(s.drag.Get(), Kind::Drag, e);
    }
}

void UIEventSystem::Release(PointerState& s, GameObject* hit) {
    PointerEventData& e = Fill(s, hit);
    GameObject* press = s.press.Get();
    if (press) {
        Execute(press, Kind::Up, e);
        // A release over a button's label climbs to the button and clicks it. A release elsewhere
        // finds another handler or none, and there is no click.
        GameObject* clickHandler = HandlerOf(hit, Kind::Click);
        if (press == clickHandler && e.eligibleForClick && !press->IsDestroyed()) {
            Fill(s, hit);
            Execute(press, Kind::Click, e);
        }
    }
    if (e.dragging) {
        Fill(s, hit);
        Execute(s.drag.Get(), Kind::EndDrag, e);
    }
    // Cleared only after EndDrag, so its handlers still see dragging as true.
    e.dragging = false;
    e.eligibleForClick = false;
    s.press.Reset();
    s.drag.Reset();
    s.rawPress.Reset();
    s.down = false;
    // captured stays set until the next Process, so the game can still tell in this frame that the
    // release belonged to the UI.
    s.releasedThisFrame = true;
}

void UIEventSystem::Process() {
    using Engine::Input;
    PointerState& s = m_primary;
    if (s.releasedThisFrame) {
        // The frame after a release the pointer is free again.
        s.releasedThisFrame = false;
        s.captured = false;
    }
    Vector2 pos = Input::MousePosition();
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    // The first frame has no earlier position, and a difference from the origin would look like a
    // jump.
    s.data.delta = s.seen ? pos - s.data.position : Vector2{};
    s.data.position = pos;
    s.data.pointerId = 0;
    s.seen = true;

    GameObject* hit = RaycastTop(pos);
    s.overUI = hit != nullptr;
    UpdateEnter(s, hit);
    // Press, Move and Release run in this order, so a press and release within one frame still
    // make a full click. Release takes the object from the enter handle, as handlers may have
    // destroyed hit by then.
    if (pressed && !s.down) Press(s, hit);
    if (s.down) Move(s);
    if (released && s.down) Release(s, s.enter.Get());
    // A press we missed the end of (focus loss) must not hold the pointer forever.
    if (s.down && !Input::GetMouseButton(0) && !pressed) Release(s, s.enter.Get());

    Vector2 wheel = Input::MouseScrollDelta();
    if ((wheel.x != 0.f || wheel.y != 0.f) && hit) {
        PointerEventData& e = Fill(s, hit);
        e.scrollDelta = wheel;
        ExecuteHierarchy(hit, Kind::Scroll, e);
        // The event data lives on between frames, so the wheel value must not leak into later
        // events.
        e.scrollDelta = {};
    }
    ProcessFingers();
}

void UIEventSystem::ProcessFingers() {
    for (auto it = m_fingers.begin(); it != m_fingers.end();) {
        // Ended fingers are kept for one more round, so that queries in their last frame still
        // find them.
        if (it->second.ended) it = m_fingers.erase(it);
        else ++it;
    }
    for (const Engine::Touch& t : Engine::Input::Touches()) {
        if (t.fingerId < 1) continue;
        FingerState& f = m_fingers[t.fingerId];
        bool over = RaycastTop(t.position) != nullptr;
        f.overUI = over;
        // Decided once, at the start of the touch: a finger that began outside the UI and slides
        // onto it is over the UI but not captured.
        if (t.phase == Engine::TouchPhase::Began) f.captured = over;
        if (t.phase == Engine::TouchPhase::Ended || t.phase == Engine::TouchPhase::Canceled) f.ended = true;
    }
}

} // namespace Framework
