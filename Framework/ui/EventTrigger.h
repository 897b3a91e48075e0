#pragma once
// EventTrigger: forwards any pointer event of its object to callbacks, one entry
// per event kind. Drag events it has no entry for go on to the objects above it,
// so a trigger for clicks inside a scroll view does not stop the scrolling.
#include "Framework/ui/UIEvent.h"
#include "Framework/ui/UIEventHandlers.h"
#include "Engine/scene/Component.h"

#include <deque>

namespace Framework {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll
};

class EventTrigger : public Engine::Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    std::string TypeName() const override { return "EventTrigger"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<EventTrigger>(*this); }

    struct Entry {
        EventTriggerType eventID;
        UIEvent<PointerEventData&> callback;
    };
    // A deque: entries never move, so their listeners stay put as entries are added.
    std::deque<Entry> triggers;

    // Adds an entry for type (a new one each call) and returns its listener id.
    // owner (identity only) lets RemoveListeners(owner) take its callbacks away.
    int AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn, const void* owner = nullptr);
    int RemoveListeners(const void* owner);
    bool HasEntry(EventTriggerType type) const;
    // Raises every entry of type.
    void Raise(EventTriggerType type, PointerEventData& e);

    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
};

} // namespace Framework
