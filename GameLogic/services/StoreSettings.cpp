/*
 * Reads the store and advertising values through the settings store and falls back to the class's
 * defaults when an override is missing or empty. Nothing is cached here: each call looks its
 * setting up again, and ReadAdConfig gathers its values from the same readers.
 */
#include "GameLogic/services/StoreSettings.h"

#include "Framework/settings/SettingsStore.h"

#include <fmt/format.h>

namespace GameLogic {

namespace {
Framework::SettingsStore& Store() { return Framework::SettingsStore::Instance(); }
std::string Text(const char* key, const char* def) {
    std::string v = Store().GetString(key, def);
    return v.empty() ? def : v; // an empty override would only break the service
}
} // namespace

// These names become part of the ad space keys, so renaming one would leave overrides stored under
// the old key unread.
const char* AdKindName(AdKind kind) {
    switch (kind) {
    case AdKind::RewardVideo: return "RewardVideo";
    case AdKind::Banner: return "Banner";
    case AdKind::Splash: return "Splash";
    case AdKind::Interstitial: return "Interstitial";
    default: return "Unknown";
    }
}

SecretSetting StoreSettings::ClientId() { return SecretSetting(Text(ClientIdKey, DefaultClientId)); }
SecretSetting StoreSettings::MediaKey() { return SecretSetting(Text(MediaKeyKey, DefaultMediaKey)); }

int64_t StoreSettings::MediaId() {
    // Stored as a number or as decimal text.
    std::string text = Store().GetJson(MediaIdKey);
    // A text value comes with its JSON quotes, which must go before the parse.
    if (text.size() > 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
    try {
        size_t used = 0;
        long long v = std::stoll(text, &used);
        // The whole text must be a positive number: 12x stops after two characters and is refused.
        // Zero, a negative value or text that makes stoll throw also ends at the default.
        if (used == text.size() && v > 0) return v;
    } catch (const std::exception&) {}
    return DefaultMediaId;
}

std::string StoreSettings::RewardName() { return Text(RewardNameKey, DefaultRewardName); }

std::string StoreSettings::SpaceIdKey(AdKind kind, bool horizontal) {
    return fmt::format("Ad.SpaceId.{0}.{1}", AdKindName(kind), horizontal ? "Landscape" : "Portrait");
}

std::string StoreSettings::SpaceId(AdKind kind, bool horizontal) {
    // The build's ids: 10311 + 2 x kind (+1 landscape).
    const std::string def = std::to_string(10311 + 2 * static_cast<int>(kind) + (horizontal ? 1 : 0));
    // A kind of value 2 in landscape defaults to 10311 + 4 + 1 = 10316, so reordering AdKind would
    // shift these defaults.
    return Text(SpaceIdKey(kind, horizontal).c_str(), def.c_str());
}

AdConfig StoreSettings::ReadAdConfig() {
    AdConfig c;
    c.MediaId = MediaId();
    c.MediaName = "Quarvel";
    c.MediaKey = MediaKey();
    c.DebugLog = true;
    c.MediaVersion = "1";
    c.Channel = "store";
    c.StoreClientId = ClientId();
    return c;
}

} // namespace GameLogic
