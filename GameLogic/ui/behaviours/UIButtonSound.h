#pragma once
// UIButtonSound: tells whoever listens which sound a clicked button wants. The
// listeners are shared by every instance; with none, clicks stay silent.
#include "Engine/scene/Component.h"
#include "Framework/event/Notification.h"
#include "Framework/ui/UIEventHandlers.h"

namespace GameLogic {

class UIButtonSound : public Engine::Component, public Framework::IPointerClickHandler {
public:
    std::string TypeName() const override { return "UIButtonSound"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UIButtonSound>(*this); }

    static int AddPlaySoundAction(std::function<void(int)> onClick) { return _playSoundAction.Add(std::move(onClick)); }
    static void RemovePlaySoundAction(int handle) { _playSoundAction.Remove(handle); }
    void OnPointerClick(Framework::PointerEventData& e) override;

    int32_t clickSound = 2;

private:
    static inline Framework::Notification<int> _playSoundAction;
};

} // namespace GameLogic
