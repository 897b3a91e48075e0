#pragma once
// StoreSettings: the values the store and advertising services issue for this app
// (client id, media id and key, ad space ids, reward name). They are settings:
// the settings store overrides the build's defaults by key. The id and key are
// secrets and come back as SecretSetting only.
#include "GameLogic/services/AdTypes.h"

#include "Framework/i18n/Localization.h"

#include <cstdint>
#include <string>

namespace GameLogic {

class StoreSettings {
public:
    // Same key and default as the launcher's store start-up.
    static constexpr const char* ClientIdKey = "Store.ClientId";
    static constexpr const char* DefaultClientId = "h3pwn7rbx2faeu5lgy";
    static constexpr const char* MediaIdKey = "Ad.MediaId";
    static constexpr int64_t DefaultMediaId = 5398120;
    static constexpr const char* MediaKeyKey = "Ad.MediaKey";
    static constexpr const char* DefaultMediaKey = "Kd3RwQ8zLm5TyHn2VbX7cFj4GsP9eUa6NqZ1oMi0WkYt3Lp8Rv5Cx2Bh7Dg4Sf6J";
    static constexpr const char* RewardNameKey = "Ad.RewardName";
    static constexpr const char* DefaultRewardName = N_("能量水晶");

    static SecretSetting ClientId();
    static SecretSetting MediaKey();
    static int64_t MediaId();
    static std::string RewardName();
    // "Ad.SpaceId.RewardVideo.Portrait" and so on; defaults are the build's ids.
    static std::string SpaceIdKey(AdKind kind, bool horizontal);
    static std::string SpaceId(AdKind kind, bool horizontal);

    // The configuration handed to the advertising platform at initialisation.
    static AdConfig ReadAdConfig();
};

} // namespace GameLogic
