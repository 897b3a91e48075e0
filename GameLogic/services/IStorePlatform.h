#pragma once
// IStorePlatform: what the game needs from the store's login and age-compliance
// services. A mobile port implements it with the store's SDK; the desktop build
// uses LocalStorePlatform. Every call is made and answered on the main thread.
#include "Framework/async/Task.h"
#include "GameLogic/services/StoreTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace GameLogic {

class IStorePlatform {
public:
    using ComplianceHandler = std::function<void(int code, const std::string& errorMessage)>;

    virtual ~IStorePlatform() = default;

    // The account signed in now (none when nobody is); Failed when it cannot be read.
    virtual Framework::Task<StoreAccountResult> GetCurrentAccount() = 0;
    // Interactive sign-in with the given scopes; Cancelled when the player backs out.
    virtual Framework::Task<StoreAccountResult> Login(std::vector<std::string> scopes) = 0;
    virtual void Logout() = 0;
    // The one handler compliance reports to (a new one replaces the old).
    virtual void RegisterComplianceCallback(ComplianceHandler handler) = 0;
    // Starts the check for a user; the result arrives later through the handler.
    virtual void StartCompliance(const std::string& userIdentifier) = 0;
};

} // namespace GameLogic
