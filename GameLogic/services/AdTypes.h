#pragma once
// Values passed to the advertising platform: the kinds of advertisement, the
// configuration given once at initialisation and one advertisement request.
#include "GameLogic/services/SecretSetting.h"

#include <cstdint>
#include <string>

namespace GameLogic {

enum class AdKind { RewardVideo = 0, Banner = 1, Splash = 2, Interstitial = 3, Count = 4 };

// The kind as it appears in log lines.
const char* AdKindName(AdKind kind);

struct AdConfig {
    int64_t MediaId = 0;
    std::string MediaName;
    SecretSetting MediaKey;
    bool DebugLog = true;
    std::string MediaVersion;
    std::string Channel;
    SecretSetting StoreClientId;
};

struct AdRequest {
    AdKind Kind = AdKind::RewardVideo;
    bool Horizontal = false;
    std::string SpaceId;
    std::string UserId;
    std::string ExtraData;  // empty for banners
    std::string RewardName; // rewarded video only
    int RewardAmount = 0;   // rewarded video only
};

} // namespace GameLogic
