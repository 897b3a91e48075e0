#pragma once
// ICommonUI_Gen: the ICommonUI sender registered on the event bus (ui group).
// Every method sends its event id with exactly its arguments, in order, through
// the bus's dispatcher (not owned) and does nothing else.
#include "GameLogic/app/events/ICommonUI.h"

namespace Framework {
class EventDispatcher;
}

namespace GameLogic {

class ICommonUI_Gen final : public ICommonUI {
public:
    explicit ICommonUI_Gen(Framework::EventDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    void OnHandBookDesChanged(const std::string& content) override;
    void ShowSingleTips(const std::string& info, const std::string& color, int fontsize) override;
    void ShowSingleTips(const std::string& itemName, int itemNum, const std::string& color, int fontsize) override;
    void ShowGuideTips(GuideTarget target, const GuidePopupParam& param) override;
    void CloseGuideTips(GuideTarget target) override;
    void GuideLaunchEffect(bool isShow) override;
    void GuideCameraEffect(bool isShow) override;

private:
    Framework::EventDispatcher& _dispatcher;
};

} // namespace GameLogic
