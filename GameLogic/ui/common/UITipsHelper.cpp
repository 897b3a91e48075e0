/*
 * Passes tip requests from game code to the tips window through the ICommonUI event interface.
 * Init must have shown the window first: ShowTips and ShowRewardTips log an error and drop the tip
 * when it isn't there, while ShowTipsWhenReady keeps checking for it.
 */
#include "GameLogic/ui/common/UITipsHelper.h"

#include "Framework/core/Log.h"
#include "Framework/timer/TimerService.h"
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

namespace {
void RetryTip(const std::string& info, const std::string& color, int fontsize, int triesLeft) {
    auto* window = Framework::UIModule::Instance().GetWindow<UITipsWindow>();
    if (window && window->IsLoadDone()) {
        UITipsHelper::ShowTips(info, color, fontsize);
        return;
    }
    if (triesLeft <= 0) {
        Framework::Log::Error("UITips的窗口未打开，提示未显示：{0}", info);
        return;
    }
    Framework::TimerService::Instance().AddTimer(
        [info, color, fontsize, triesLeft] { RetryTip(info, color, fontsize, triesLeft - 1); }, 0.1f, false, true);
}
} // namespace

void UITipsHelper::ShowTipsWhenReady(const std::string& info, const std::string& color, int fontsize) {
    RetryTip(info, color, fontsize, 100);
}

void UITipsHelper::ShowRewardTips(const std::string& rewardName, int num, const std::string& color, int fontsize) {
    if (!TipsWindowOpen()) return;
    // Same event name as the text tip; the extra number selects the overload for icon tips.
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->ShowSingleTips(rewardName, num, color, fontsize);
}

void UITipsHelper::ClearTips() {
    if (auto* window = Framework::UIModule::Instance().GetWindow<UITipsWindow>()) window->ClearTips();
}

} // namespace GameLogic
