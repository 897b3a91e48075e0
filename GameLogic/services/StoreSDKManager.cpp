#include "GameLogic/services/StoreSDKManager.h"
#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/services/ComplianceCode.h"
#include "GameLogic/services/LocalStorePlatform.h"

namespace GameLogic {

using Framework::Log;

StoreSDKManager::StoreSDKManager() {
    ComplianceCallback = [this](int code, const std::string& errorMessage) { OnCompliance(code, errorMessage); };
}

StoreSDKManager::~StoreSDKManager() = default;

const std::vector<std::string>& StoreSDKManager::LoginScopes() {
    static const std::vector<std::string> scopes{"basic_info"};
    return scopes;
}

IStorePlatform& StoreSDKManager::Platform() {
    if (!m_Platform) m_Platform = std::make_unique<LocalStorePlatform>();
    return *m_Platform;
}

void StoreSDKManager::SetPlatform(std::unique_ptr<IStorePlatform> platform) {
    // Tasks waiting on the old platform must not resume into it.
    m_Lifetime.Reset();
    m_LoggingIn = false;
    m_Platform = std::move(platform);
}

Framework::Task<> StoreSDKManager::GameLaunch() {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    InitStoreSDK();
    const bool loggedIn = co_await CheckLogin();
    if (!loggedIn) {
        Framework::UIModule::Instance().ShowUI(LoginWindow);
        co_return;
    }
    // Read again: the check only says whether someone is signed in.
    StoreAccountResult current = co_await Platform().GetCurrentAccount();
    if (current.Account) StartCheckCompliance(current.Account->UnionId);
    else Framework::UIModule::Instance().ShowUI(LoginWindow);
}

void StoreSDKManager::InitStoreSDK() {
    // The platform copies the handler; it reaches this manager only while it lives.
    Platform().RegisterComplianceCallback([](int code, const std::string& errorMessage) {
        if (IsValid() && Instance().ComplianceCallback) Instance().ComplianceCallback(code, errorMessage);
    });
}

Framework::Task<bool> StoreSDKManager::CheckLogin() {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    StoreAccountResult result = co_await Platform().GetCurrentAccount();
    if (result.Status == StoreCallStatus::Failed) {
        Log::Debug("获取用户信息失败 " + result.Error);
        co_return false;
    }
    co_return result.Account.has_value();
}

void StoreSDKManager::RequestLogin() {
    // Two logins at once would run two compliance checks and start the game twice.
    if (m_LoggingIn || m_GameStarted) return;
    Login().Forget(m_Lifetime);
}

Framework::Task<> StoreSDKManager::Login() {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    m_LoggingIn = true;
    StoreAccountResult result = co_await Platform().Login(LoginScopes());
    m_LoggingIn = false;
    if (result.Status == StoreCallStatus::Cancelled) {
        Log::Info("用户取消登录");
        co_return;
    }
    if (result.Status == StoreCallStatus::Failed || !result.Account) {
        Log::Warning("登录失败，出现异常：{0}", result.Status == StoreCallStatus::Failed ? result.Error : "no account");
        co_return;
    }
    Log::Info("登录成功，当前用户 ID：" + result.Account->UnionId);
    StoreAccountResult current = co_await Platform().GetCurrentAccount();
    if (current.Status == StoreCallStatus::Failed || !current.Account) {
        Log::Warning("登录失败，出现异常：{0}", current.Status == StoreCallStatus::Failed ? current.Error : "no account");
        co_return;
    }
    StartCheckCompliance(current.Account->UnionId);
}

void StoreSDKManager::StartCheckCompliance(const std::string& userIdentifier) {
    HasCheckedCompliance = false;
    Platform().StartCompliance(userIdentifier);
}

void StoreSDKManager::OnCompliance(int code, const std::string& errorMessage) {
    (void)errorMessage; // the store's own text; the game shows its fixed messages
    auto& ui = Framework::UIModule::Instance();
    switch (code) {
    case ComplianceCode::LoginSuccess:
        HasCheckedCompliance = true;
        GameStart();
        break;
    case ComplianceCode::Exited:
    case ComplianceCode::SwitchAccount:
    case ComplianceCode::PeriodRestrict:
        Platform().Logout();
        // A player who was signed in at launch has no login window to go back to;
        // give them one so that they can sign in again.
        if (!m_GameStarted && !ui.FindWindowAnyState(LoginWindow)) ui.ShowUI(LoginWindow);
        break;
    case ComplianceCode::AgeLimit:
        ui.ShowUI("SystemTipsPopup", {std::any(std::string(N_("当前用户因触发应用设置的年龄限制无法进入游戏")))});
        break;
    case ComplianceCode::InvalidClientOrNetworkError:
        ui.ShowUI("SystemTipsPopup", {std::any(std::string(N_("数据请求失败，应用信息错误或网络连接异常")))});
        break;
    default: Log::Info("其他可选回调"); break;
    }
}

void StoreSDKManager::GameStart() {
    auto& ui = Framework::UIModule::Instance();
    if (ui.FindWindowAnyState(LoginWindow)) ui.CloseUI(LoginWindow);
    // The session starts once per run, however many checks report success.
    if (m_GameStarted) return;
    m_GameStarted = true;
    if (m_GameLauncher) m_GameLauncher();
    else GamePlayManager::Instance().GameLaunch();
}

} // namespace GameLogic
