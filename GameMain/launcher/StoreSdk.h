#pragma once
// StoreSdk: the store platform SDK's start-up, done once by the launcher. The
// desktop build has no SDK: this keeps the options for the local store platform
// (login and compliance are elsewhere). The client token is a secret: it is kept
// here for the SDK and never logged or shown.
#include <string>

namespace GameMain {

struct StoreSdkOptions {
    std::string ClientId;
    std::string ClientToken;
    std::string Region = "mainland China";
    std::string PreferredLanguage = "ChineseSimplified";
    bool EnableLog = true;
    bool ShowSwitchAccount = false;
    bool UseAgeRange = false;
};

class StoreSdk {
public:
    // Settings-store keys that override the build's client id and token.
    static constexpr const char* ClientIdKey = "Store.ClientId";
    static constexpr const char* ClientTokenKey = "Store.ClientToken";
    static constexpr const char* DefaultClientId = "h3pwn7rbx2faeu5lgy";
    static constexpr const char* DefaultClientToken = "Tq4Lm8Ws2Rv6Xn0Pc3Yg7Hb5Kd9Fz1Jt4Np8Qe2S";

    // False when already initialised (the options stay those of the first call).
    static bool Initialize(const StoreSdkOptions& options);
    static bool IsInitialized();
    static const StoreSdkOptions& Options();
    static void ResetForTests();
};

} // namespace GameMain
