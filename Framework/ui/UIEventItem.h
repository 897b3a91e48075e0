/*
 * Hangs one listener per kind of event on a control of the widget's own object; the listener looks
 * up the stored callback when the event arrives, so a callback can be swapped without touching the
 * control. Each bind method hooks first, then stores the callback and the parameters. Clicks go
 * through a Button, drags and pointer down/up through an EventTrigger, long presses through a
 * LongPressButton, added if the object has none. Handles to these controls are kept so that the
 * destructor can take the listeners off again.
 */
#pragma once
// UIEventItem<T>: a widget whose click, press and drag events are bound to
// callbacks that get the item (as T) and up to three parameters. Rebinding replaces
// the callback; only the first binding of a kind hooks the object, so rebinding
// never adds a second listener. A callback that is empty when the event comes is
// skipped.
#include "Engine/scene/GameObject.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/EventTrigger.h"
#include "Framework/ui/LongPressButton.h"
#include "Framework/ui/UIWidget.h"

#include <any>
#include <functional>

namespace Framework {

// T must be the class deriving from UIEventItem<T>: Self() casts down to it unchecked. The
// listeners capture this, so a hooked item must stay at its address.
template <class T>
class UIEventItem : public UIWidget {
public:
    using ClickAction = std::function<void(T*)>;
    using PressAction = std::function<void(T*, bool)>;
    using DragAction = std::function<void(T*, PointerEventData&)>;

    ~UIEventItem() override { Unhook(); }

    void BindClickEvent(ClickAction clickAction, std::any eParam1 = {}, std::any eParam2 = {}, std::any eParam3 = {},
                        Selectable::Transition transition = Selectable::Transition::ColorTint) {
        // Without an object there is no hook, but the callback and parameters are stored all the
        // same and a later bind tries again.
        Button* b = HookClick();
        if (b) b->transition = transition;
        m_clickAction = std::move(clickAction);
        SetEventParam(std::move(eParam1), std::move(eParam2), std::move(eParam3));
    }
    // Leaves the button's transition alone, where BindClickEvent sets it to ColorTint by default.
    void BindClickEventEx(ClickAction clickAction, std::any eParam1 = {}, std::any eParam2 = {}, std::any eParam3 = {}) {
        HookClick();
        m_clickAction = std::move(clickAction);
        SetEventParam(std::move(eParam1), std::move(eParam2), std::move(eParam3));
    }
    void BindBeginDragEvent(DragAction a, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        HookTrigger(EventTriggerType::BeginDrag, m_beginDragHooked, [this](PointerEventData& e) {
            if (m_beginDragAction) m_beginDragAction(Self(), e);
        });
        m_beginDragAction = std::move(a);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
    }
    void BindDragEvent(DragAction a, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        HookTrigger(EventTriggerType::Drag, m_dragHooked, [this](PointerEventData& e) {
            if (m_dragAction) m_dragAction(Self(), e);
        });
        m_dragAction = std::move(a);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
    }
    void BindEndDragEvent(DragAction a, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        HookTrigger(EventTriggerType::EndDrag, m_endDragHooked, [this](PointerEventData& e) {
            if (m_endDragAction) m_endDragAction(Self(), e);
        });
        m_endDragAction = std::move(a);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
    }
    // Pointer down -> (item, true), pointer up -> (item, false).
    void BindPressEvent(PressAction pressAction, std::any p1 = {}, std::any p2 = {}, std::any p3 = {}) {
        // One flag covers both halves of a press. Its earlier state is kept so that the up hook is
        // added only by the call that added the down hook.
        bool first = !m_pressHooked;
        HookTrigger(EventTriggerType::PointerDown, m_pressHooked, [this](PointerEventData&) {
            if (m_pressAction) m_pressAction(Self(), true);
        });
        if (first && m_pressHooked) {
            // HookTrigger returns at once on a set flag, and m_pressHooked has just been set, so
            // the up hook needs a throwaway one.
            bool dummy = false;
            HookTrigger(EventTriggerType::PointerUp, dummy, [this](PointerEventData&) {
                if (m_pressAction) m_pressAction(Self(), false);
            });
        }
        m_pressAction = std::move(pressAction);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
    }
    // A long press of durationThreshold seconds -> (item, true).
    void BindPressEventEx(PressAction pressAction, std::any p1, std::any p2, std::any p3, float durationThreshold) {
        Engine::GameObject* go = gameObject();
        if (go) {
            auto* lp = go->GetComponent<LongPressButton>();
            if (!lp) lp = go->AddComponent<LongPressButton>();
            // Written on each bind, hooked or not: binding with 0.5 and then 1.0 leaves one
            // listener and a threshold of 1.0.
            lp->longThreshold = durationThreshold;
            if (!m_longPressHooked) {
                lp->onLongPress.AddListener(
                    [this] {
                        if (m_pressAction) m_pressAction(Self(), true);
                    },
                    this);
                m_longPress = lp;
                m_longPressHooked = true;
            }
        }
        // BindPressEvent fills the same slot, so the later bind of the two supplies the callback
        // for both kinds of press.
        m_pressAction = std::move(pressAction);
        SetEventParam(std::move(p1), std::move(p2), std::move(p3));
    }

    // One set of parameters serves all kinds of event. After BindClickEvent(a, 5),
    // BindDragEvent(b) without parameters leaves EventParam1() empty for the click callback too.
    void SetEventParam(std::any eParam1, std::any eParam2, std::any eParam3) {
        m_eventParam1 = std::move(eParam1);
        m_eventParam2 = std::move(eParam2);
        m_eventParam3 = std::move(eParam3);
    }
    const std::any& EventParam1() const { return m_eventParam1; }
    const std::any& EventParam2() const { return m_eventParam2; }
    const std::any& EventParam3() const { return m_eventParam3; }
    void SetEventParam1(std::any v) { m_eventParam1 = std::move(v); }
    void SetEventParam2(std::any v) { m_eventParam2 = std::move(v); }
    void SetEventParam3(std::any v) { m_eventParam3 = std::move(v); }

protected:
    std::any m_eventParam1, m_eventParam2, m_eventParam3;
    ClickAction m_clickAction;
    PressAction m_pressAction;
    DragAction m_beginDragAction, m_dragAction, m_endDragAction;

private:
    T* Self() { return static_cast<T*>(this); }
    Button* HookClick() {
        Engine::GameObject* go = gameObject();
        if (!go) return nullptr;
        auto* b = go->GetComponent<Button>();
        if (!b) b = go->AddComponent<Button>();
        if (!m_clickHooked) {
            b->onClick.AddListener(
                [this] {
                    if (m_clickAction) m_clickAction(Self());
                },
                this);
            m_button = b;
            m_clickHooked = true;
        }
        return b;
    }
    // hooked is the caller's flag for this kind of event. It is set only once the listener is in
    // place, so a call made without an object can be repeated later.
    void HookTrigger(EventTriggerType type, bool& hooked, const std::function<void(PointerEventData&)>& fn) {
        if (hooked) return;
        Engine::GameObject* go = gameObject();
        if (!go) return;
        auto* t = go->GetComponent<EventTrigger>();
        if (!t) t = go->AddComponent<EventTrigger>();
        t->AddListener(type, fn, this);
        m_trigger = t;
        hooked = true;
    }
    // The object may outlive this item (a pooled or recycled slot): its controls
    // must not call into a freed item.
    void Unhook() {
        // Removal goes by owner, the same this that was passed when hooking. A control that is
        // already gone gives null and is skipped.
        if (Button* b = m_button.Get()) b->onClick.RemoveListeners(this);
        if (LongPressButton* lp = m_longPress.Get()) lp->onLongPress.RemoveListeners(this);
        if (EventTrigger* t = m_trigger.Get()) t->RemoveListeners(this);
        m_button.Reset();
        m_longPress.Reset();
        m_trigger.Reset();
    }

    Engine::Handle<Button> m_button;
    Engine::Handle<LongPressButton> m_longPress;
    Engine::Handle<EventTrigger> m_trigger;
    bool m_clickHooked = false, m_pressHooked = false, m_longPressHooked = false;
    bool m_beginDragHooked = false, m_dragHooked = false, m_endDragHooked = false;
};

} // namespace Framework
