#pragma once
// Registers the game's ICommonUI sender on the event bus when it is not there yet, as
// the game's start does: tips and tutorial popups go through it.
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonUI_Gen.h"

#include <memory>

namespace TestSupport {

inline void EnsureCommonUISender() {
    auto& bus = Framework::EventBus::Instance();
    const char* name = GameLogic::GameEvent::InterfaceName<GameLogic::ICommonUI>();
    if (bus.HasInterface(name)) return;
    bus.RegWrapInterface<GameLogic::ICommonUI>(name, std::make_unique<GameLogic::ICommonUI_Gen>(bus.Dispatcher()));
}

} // namespace TestSupport
