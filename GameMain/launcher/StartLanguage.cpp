/*
 * Picks the start language by reading the settings file directly, without opening the settings
 * store, and falls through from the forced name to the stored one to the system's.
 */
#include "GameMain/launcher/StartLanguage.h"

#include "Framework/core/DurableFile.h"
#include "Framework/settings/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace GameMain {

Framework::Language StartLanguage::Resolve(const std::string& forced, const std::string& dataDir) {
    using Framework::Language;
    using Framework::Localization;
    Language l;
    // A forced name only has to parse; unlike a stored one, it is not checked against the
    // supported languages.
    if (!forced.empty() && Localization::Parse(forced, l)) return l;
    const std::string path = (std::filesystem::path(dataDir) / Framework::SettingsStore::FileName).string();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size <= Framework::SettingsStore::MaxFileBytes) {
        // With exceptions off, malformed text gives a discarded value, which is not an object and
        // so ends at the system language.
        const nlohmann::json doc = nlohmann::json::parse(Framework::DurableFile::ReadAll(path), nullptr, false);
        const auto it = doc.is_object() ? doc.find("Setting.Language") : doc.end();
        if (doc.is_object() && it != doc.end() && it->is_string()) {
            if (Localization::Parse(it->get<std::string>(), l) && Localization::IsSupported(l)) return l;
            return Language::English;
        }
    }
    return Localization::SystemLanguage();
}

} // namespace GameMain
