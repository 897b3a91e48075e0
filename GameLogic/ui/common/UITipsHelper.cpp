#include "GameLogic/ui/common/UITipsHelper.h"

#include "Framework/core/Log.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/ui/common/UITipsWindow.h"

namespace GameLogic {

namespace {

bool TipsWindowOpen() {
    if (Framework::UIModule::Instance().GetWindow<UITipsWindow>()) return true;
    Framework::Log::Error("UITips的窗口未打开或者不存在");
    return false;
}

} // namespace

void UITipsHelper::Init() { Framework::UIModule::Instance().ShowUI<UITipsWindow>(); }

void UITipsHelper::ShowTips(const std::string& info, const std::string& color, int fontsize) {
    if (!TipsWindowOpen()) return;
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->ShowSingleTips(info, color, fontsize);
}

void UITipsHelper::ShowRewardTips(const std::string& rewardName, int num, const std::string& color, int fontsize) {
    if (!TipsWindowOpen()) return;
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->ShowSingleTips(rewardName, num, color, fontsize);
}

void UITipsHelper::ClearTips() {
    if (auto* window = Framework::UIModule::Instance().GetWindow<UITipsWindow>()) window->ClearTips();
}

} // namespace GameLogic
