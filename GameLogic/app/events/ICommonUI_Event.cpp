/*
 * Interns the shared UI event names into bus ids during static initialization, so senders and
 * listeners meet on the same numbers.
 */
#include "GameLogic/app/events/ICommonUI_Event.h"

#include "GameLogic/app/events/GameEvent.h"

namespace GameLogic {

const int ICommonUI_Event::OnHandBookDesChanged = GameEvent::Intern("ICommonUI_Event.OnHandBookDesChanged");
// Covers both tip overloads: three values for a plain tip, four for an item tip.
const int ICommonUI_Event::ShowSingleTips = GameEvent::Intern("ICommonUI_Event.ShowSingleTips");
const int ICommonUI_Event::ShowGuideTips = GameEvent::Intern("ICommonUI_Event.ShowGuideTips");
const int ICommonUI_Event::CloseGuideTips = GameEvent::Intern("ICommonUI_Event.CloseGuideTips");
const int ICommonUI_Event::GuideLaunchEffect = GameEvent::Intern("ICommonUI_Event.GuideLaunchEffect");
const int ICommonUI_Event::GuideCameraEffect = GameEvent::Intern("ICommonUI_Event.GuideCameraEffect");

} // namespace GameLogic
