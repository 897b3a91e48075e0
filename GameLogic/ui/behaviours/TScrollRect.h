#pragma once
// TScrollRect: a scroll view that, after its own drag handling and its three
// notifications, hands the same pointer event to the scroll views around it (set
// in the asset by the names of ancestor objects carrying one), so a drag inside a
// nested list also moves the lists that contain it. Does not own the parents.
#include "Framework/event/Notification.h"
#include "Framework/ui/ScrollRect.h"

#include <string>
#include <vector>

namespace GameLogic {

class TScrollRect : public Framework::ScrollRect {
public:
    using Action = Framework::Notification<>;

    TScrollRect() = default;
    // A copy keeps the asset's settings, not this view's listeners or parents.
    TScrollRect(const TScrollRect& o) : Framework::ScrollRect(o), parentScrollRectList(o.parentScrollRectList) {}

    std::string TypeName() const override { return "TScrollRect"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void Awake() override;

    int AddBeginDragListener(Action::Handler action) { return ActionBeginDrag.Add(std::move(action)); }
    void RemoveBeginDragListener(int handle) { ActionBeginDrag.Remove(handle); }
    int AddOnDragListener(Action::Handler action) { return ActionOnDrag.Add(std::move(action)); }
    void RemoveOnDragListener(int handle) { ActionOnDrag.Remove(handle); }
    int AddEndDragListener(Action::Handler action) { return ActionEndDrag.Add(std::move(action)); }
    void RemoveEndDragListener(int handle) { ActionEndDrag.Remove(handle); }

    void OnBeginDrag(Framework::PointerEventData& e) override;
    void OnDrag(Framework::PointerEventData& e) override;
    void OnEndDrag(Framework::PointerEventData& e) override;

    const std::vector<Engine::Handle<Framework::ScrollRect>>& ParentScrollRects() const {
        return m_listParentScrollRect;
    }

    Action ActionBeginDrag;
    Action ActionOnDrag;
    Action ActionEndDrag;
    // From the asset: names of ancestors whose scroll view gets the events too.
    std::vector<std::string> parentScrollRectList;

private:
    std::vector<Engine::Handle<Framework::ScrollRect>> m_listParentScrollRect;
};

} // namespace GameLogic
