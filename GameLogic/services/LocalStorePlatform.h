#pragma once
// LocalStorePlatform: the desktop build's store platform. Accounts are local
// names kept in the settings store of the data folder (no password: the desktop
// build has no store account to protect). Signing in goes through the local
// sign-in window, which the player can cancel; --account NAME signs in at start
// as a returning player would be. Compliance reports one configured code
// (--compliance, default 500) a frame after it is started.
#include "Framework/async/LifetimeToken.h"
#include "GameLogic/services/IStorePlatform.h"

#include <optional>
#include <string>

namespace GameLogic {

class LocalStorePlatform : public IStorePlatform {
public:
    // What LocalLoginWindow is shown with (by name, as its user data): the platform
    // whose pending login it answers, watched.
    struct LoginRequest {
        Framework::LifetimeWatcher Alive;
        LocalStorePlatform* Platform = nullptr;
    };
    static constexpr const char* LoginWindow = "LocalLoginWindow";

    static constexpr const char* RecordKey = "LocalStore.Accounts";
    static constexpr const char* BrokenRecordKey = "LocalStore.Accounts.Unreadable";
    static constexpr size_t MaxNameBytes = 48;

    // From the launch options (--account, --compliance).
    LocalStorePlatform();
    LocalStorePlatform(const std::string& signInAs, int complianceCode);
    ~LocalStorePlatform() override;

    Framework::Task<StoreAccountResult> GetCurrentAccount() override;
    Framework::Task<StoreAccountResult> Login(std::vector<std::string> scopes) override;
    void Logout() override;
    void RegisterComplianceCallback(ComplianceHandler handler) override;
    void StartCompliance(const std::string& userIdentifier) override;

    int ComplianceResult() const { return m_ComplianceCode; }
    void SetComplianceResult(int code) { m_ComplianceCode = code; }

    // The sign-in window's answer: a name signs in, none means the player backed out.
    // False (with the reason) when the name cannot be used; the login stays pending.
    bool AnswerLogin(const std::optional<std::string>& name, std::string* error = nullptr);
    bool IsLoginPending() const { return m_LoginPending; }
    // The name the sign-in window offers: the last account used, else a default.
    std::string SuggestedName() const;

    // Makes the account of that name current (creating it) and saves.
    std::optional<StoreAccount> SignIn(const std::string& name, std::string* error = nullptr);
    // Reads the current account now; Failed when the record cannot be read.
    StoreAccountResult ReadCurrent() const;

    // A name's stable identifier (same name, same account on every run).
    static std::string UnionIdFor(const std::string& name);
    // Trimmed; empty when unusable (empty, too long or with control characters).
    static std::string CleanName(const std::string& name, std::string* error = nullptr);

private:
    Framework::Task<> ReportCompliance(std::string userIdentifier);

    ComplianceHandler m_Compliance;
    int m_ComplianceCode = 500;
    bool m_LoginPending = false;
    std::optional<StoreAccountResult> m_LoginAnswer;
    Framework::LifetimeToken m_Lifetime;
};

} // namespace GameLogic
