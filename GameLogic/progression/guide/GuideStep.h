#pragma once
// GuideStep: what every tutorial step shares. A step is a state of the level's
// machine; what it subscribes to and the one-shot timers it starts belong to the
// visit: both go when the step is left (also when the machine is destroyed), and a
// timer checks at firing that its level and its step are still the running ones,
// so nothing acts on a level that has ended or a step that is over.
#include "GameLogic/app/events/GuidePopupParam.h"
#include "GameLogic/app/events/GuideTarget.h"
#include "GameLogic/battle/flow/LevelState.h"

#include <functional>
#include <vector>

namespace GameLogic {

class Planet;

class GuideStep : public LevelState {
protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) override;

    // The player closed the popup of target (every closing; steps ignore the rest).
    virtual void OnCloseGuideTips(GuideTarget target) { (void)target; }

    // Subscriptions for this visit. The handler runs only while this step is current.
    // Returns the handle (for a handler that removes itself).
    template <class C, class... Args>
    int Listen(int eventId, void (C::*handler)(Args...)) {
        C* self = static_cast<C*>(this);
        return AddListener<std::decay_t<Args>...>(eventId, [self, handler](const std::decay_t<Args>&... a) {
            if (self->IsCurrent()) (self->*handler)(a...);
        });
    }
    void StopListening(int handle);

    // A one-shot timer of this visit (game time).
    void After(float seconds, std::function<void()> action);

    // The tutorial's helpers.
    void ShowPopup(GuideTarget target, const GuidePopupParam* overrideParam = nullptr);
    // The table's popup for target with planet as its subject (none: as ShowPopup).
    void ShowPopupOn(GuideTarget target, const Planet* planet);
    void SetCameraEnable(bool enable);
    // Sets "isWin" and hands over to LevelFinish.
    void FinishLevel(bool isWin);
    // Planet pick and crew drag while !stateFlag, aiming and launch while stateFlag
    // (set when a crew is loaded, cleared on launch; onLaunched runs after that).
    void PlayerAct(bool& stateFlag, const std::function<void()>& onLaunched = {});

private:
    template <class... D, class F>
    int AddListener(int eventId, F handler);
    void HandleClose(GuideTarget target);
    const void* OwnerKey() const { return static_cast<const GuideStep*>(this); }

    std::vector<int> m_Listeners;
};

} // namespace GameLogic

#include "Framework/event/EventBus.h"

namespace GameLogic {

template <class... D, class F>
int GuideStep::AddListener(int eventId, F handler) {
    int h = Framework::EventBus::Instance().AddEventListener<D...>(
        eventId, [fn = std::move(handler)](const D&... a) { fn(a...); }, OwnerKey());
    m_Listeners.push_back(h);
    return h;
}

} // namespace GameLogic
