#pragma once
// ICommonUI: shared UI events (handbook text, tips, tutorial popups).
#include "GameLogic/app/events/GuidePopupParam.h"
#include "GameLogic/app/events/GuideTarget.h"

#include <string>

namespace GameLogic {

class ICommonUI {
public:
    virtual ~ICommonUI() = default;
    virtual void OnHandBookDesChanged(const std::string& content) = 0;
    // Two shapes on one id: a plain tip, and an item tip with its amount.
    virtual void ShowSingleTips(const std::string& info, const std::string& color, int fontsize) = 0;
    virtual void ShowSingleTips(const std::string& itemName, int itemNum, const std::string& color,
                                int fontsize) = 0;
    virtual void ShowGuideTips(GuideTarget target, const GuidePopupParam& param) = 0;
    virtual void CloseGuideTips(GuideTarget target) = 0;
    virtual void GuideLaunchEffect(bool isShow) = 0;
    virtual void GuideCameraEffect(bool isShow) = 0;
};

} // namespace GameLogic
