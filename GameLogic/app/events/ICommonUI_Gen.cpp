/*
 * Forwards tips, handbook text and tutorial popup requests to the event bus, leaving all display
 * work to whoever listens.
 */
#include "GameLogic/app/events/ICommonUI_Gen.h"

#include "Framework/event/EventDispatcher.h"
#include "GameLogic/app/events/ICommonUI_Event.h"

namespace GameLogic {

void ICommonUI_Gen::OnHandBookDesChanged(const std::string& content) { _dispatcher.Send(ICommonUI_Event::OnHandBookDesChanged, content); }
// The payload is string, string, int. A handler written for the item tip has a different shape
// although the id is the same.
void ICommonUI_Gen::ShowSingleTips(const std::string& info, const std::string& color, int fontsize) { _dispatcher.Send(ICommonUI_Event::ShowSingleTips, info, color, fontsize); }
// The amount sits second, giving string, int, string, int; moving it would change the shape that
// handlers must declare.
void ICommonUI_Gen::ShowSingleTips(const std::string& itemName, int itemNum, const std::string& color, int fontsize) { _dispatcher.Send(ICommonUI_Event::ShowSingleTips, itemName, itemNum, color, fontsize); }
// The target goes out as the GuideTarget enum and not as its integer, so handlers should declare
// the enum type.
void ICommonUI_Gen::ShowGuideTips(GuideTarget target, const GuidePopupParam& param) { _dispatcher.Send(ICommonUI_Event::ShowGuideTips, target, param); }
void ICommonUI_Gen::CloseGuideTips(GuideTarget target) { _dispatcher.Send(ICommonUI_Event::CloseGuideTips, target); }
void ICommonUI_Gen::GuideLaunchEffect(bool isShow) { _dispatcher.Send(ICommonUI_Event::GuideLaunchEffect, isShow); }
void ICommonUI_Gen::GuideCameraEffect(bool isShow) { _dispatcher.Send(ICommonUI_Event::GuideCameraEffect, isShow); }

} // namespace GameLogic
