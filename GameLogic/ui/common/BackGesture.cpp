#include "GameLogic/ui/common/BackGesture.h"

#include "Engine/app/Application.h"
#include "Engine/app/Platform.h"
#include "Engine/input/Input.h"
#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "Framework/i18n/Localization.h"
#include "Framework/ui/Graphic.h"  // before Button.h: Selectable needs it whole
#include "Framework/ui/Button.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWindow.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/ui/common/UITipsHelper.h"

#include <string_view>

namespace GameLogic {

namespace {

constexpr const char* LeaveTip = N_("再按一次返回键退出游戏");
constexpr const char* LeaveTipColor = "#ffffff";
constexpr int LeaveTipFontSize = 68;

int g_frameId = 0;
double g_lastRootBack = -1e9;

// The window's own close button, when it shows one that takes a tap.
Framework::Button* CloseButton(Framework::UIWindow& window) {
    Engine::GameObject* root = window.gameObject();
    if (!root) return nullptr;
    for (std::string_view name : {"m_btnClose", "m_btnAnyClose"}) {
        Engine::Transform* t = root->GetTransform()->FindDeep(name);
        if (!t || !t->GetGameObject()->ActiveInHierarchy()) continue;
        auto* button = t->GetGameObject()->GetComponent<Framework::Button>();
        if (button && button->IsInteractable()) return button;
    }
    return nullptr;
}

void OnBack() {
    if (Level::Current()) return;  // the battle's windows answer it
    const std::vector<Framework::UIWindow*> windows = Framework::UIModule::Instance().Windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        Framework::UIWindow& w = **it;
        const std::string& name = w.WindowName();
        // The tips and the guide's marks float over the windows and take no back.
        if (!w.IsShowing() || name == "UITipsWindow" || name == "GuideWindow") continue;
        if (name == "StartMenuWindow") {
            const double now = Engine::Application::Instance().Time().unscaledTime;
            if (now - g_lastRootBack <= BackGesture::LeaveWindowSeconds) {
                Framework::Log::Info("返回键：离开游戏");
                Engine::Platform::LeaveToSystem();
                g_lastRootBack = -1e9;
            } else {
                g_lastRootBack = now;
                Framework::Log::Info("返回键：再按一次离开游戏");
                UITipsHelper::ShowTips(LeaveTip, LeaveTipColor, LeaveTipFontSize);
            }
            return;
        }
        // The topmost window decides: its close button, or nothing (a window that
        // must be answered, a loading curtain).
        if (Framework::Button* close = CloseButton(w)) {
            Framework::Log::Info("返回键：关闭 {0}", name);
            close->Press();
        }
        return;
    }
}

} // namespace

void BackGesture::Install() {
    if (g_frameId) return;
    g_frameId = Engine::Application::Instance().AddCallback(Engine::Phase::Late, [] {
        if (Engine::Input::GetKeyDown("AC Back")) OnBack();
    });
}

void BackGesture::Uninstall() {
    if (g_frameId) Engine::Application::Instance().RemoveCallback(g_frameId);
    g_frameId = 0;
    g_lastRootBack = -1e9;
}

} // namespace GameLogic
