#pragma once
// StoreSDKManager: the login and age-compliance gate in front of the game. It asks
// the store platform for the signed-in account, shows StoreLoginWindow when there
// is none, runs the compliance check and, on success only, starts the game
// session. Owns the store platform (LocalStorePlatform unless one was installed).
#include "Framework/async/LifetimeToken.h"
#include "Framework/async/Task.h"
#include "GameBase/Singleton.h"
#include "GameLogic/services/IStorePlatform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameLogic {

class StoreSDKManager : public GameBase::Singleton<StoreSDKManager> {
public:
    // The login gate, opened and closed by name (it lives with the windows).
    static constexpr const char* LoginWindow = "StoreLoginWindow";

    // Set when a compliance check reports success; cleared when one starts.
    static inline bool HasCheckedCompliance = false;
    static const std::vector<std::string>& LoginScopes();

    // Handed to the compliance service: (code, error message).
    std::function<void(int, const std::string&)> ComplianceCallback;

    Framework::Task<> GameLaunch();
    void InitStoreSDK();
    Framework::Task<bool> CheckLogin();
    Framework::Task<> Login();
    void StartCheckCompliance(const std::string& userIdentifier);
    void GameStart();

    // Login button: starts Login unless one is already running.
    void RequestLogin();
    bool IsLoggingIn() const { return m_LoggingIn; }
    bool IsGameStarted() const { return m_GameStarted; }

    // The platform in use; created on first use (LocalStorePlatform) when none was set.
    IStorePlatform& Platform();
    // Replaces the platform (a port's SDK; tests). Must not be called mid-login.
    void SetPlatform(std::unique_ptr<IStorePlatform> platform);
    // What GameStart launches (GamePlayManager.GameLaunch unless replaced by tests).
    void SetGameLauncher(std::function<void()> launcher) { m_GameLauncher = std::move(launcher); }

    ~StoreSDKManager() override;

private:
    friend class GameBase::Singleton<StoreSDKManager>;
    StoreSDKManager();

    void OnCompliance(int code, const std::string& errorMessage);

    std::unique_ptr<IStorePlatform> m_Platform;
    std::function<void()> m_GameLauncher;
    Framework::LifetimeToken m_Lifetime;
    bool m_LoggingIn = false;
    bool m_GameStarted = false;
};

} // namespace GameLogic
