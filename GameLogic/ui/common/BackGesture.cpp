/*
 * Turns two back presses close together into leaving the game, and answers a lone press with a
 * tip.
 */
#include "GameLogic/ui/common/BackGesture.h"

#include "Engine/app/Application.h"
#include "Engine/app/Platform.h"
#include "Framework/core/Log.h"
#include "Framework/i18n/Localization.h"
#include "GameLogic/ui/common/UITipsHelper.h"

namespace GameLogic {

namespace {
constexpr const char* LeaveTip = N_("再按一次返回键退出游戏");
constexpr const char* LeaveTipColor = "#ffffff";
constexpr int LeaveTipFontSize = 68;

// Starts far in the past so that the first press falls outside the window. Unscaled time keeps the
// window running while game time is stopped.
double g_lastRootBack = -1e9;
} // namespace

bool BackGesture::AtStartMenu() {
    const double now = Engine::Application::Instance().Time().unscaledTime;
    if (now - g_lastRootBack <= LeaveWindowSeconds) {
        Framework::Log::Info("返回键：离开游戏");
        // Forgets the pair, so after a return the next back shows the tip again.
        g_lastRootBack = -1e9;
        Engine::Platform::LeaveToSystem();
    } else {
        g_lastRootBack = now;
        Framework::Log::Info("返回键：再按一次离开游戏");
        UITipsHelper::ShowTips(LeaveTip, LeaveTipColor, LeaveTipFontSize);
    }
    return true;
}

} // namespace GameLogic
