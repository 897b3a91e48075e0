/*
 * Loads and updates the stored boolean map of one notify root. Both directions pass the stored
 * JSON through Decode, which judges its shape. A read falls back to an empty map, while a write
 * copies an undecodable value to a side key, starts a new object, sets one key and saves.
 */
#include "GameLogic/ui/reddot/RedNoteSaveData.h"

#include "Framework/core/Log.h"
#include "Framework/settings/SettingsJson.h"

namespace GameLogic {

namespace {

// True when value has the stored shape; fills out with its boolean members.
bool Decode(const nlohmann::json& value, RedNoteSaveData& out) {
    if (!value.is_object()) return false;
    auto it = value.find("KeyValueSet");
    // An object without the member is valid and empty, so WriteValue adds the map to it instead of
    // setting it aside.
    if (it == value.end()) return true;
    if (!it->is_object()) return false;
    // Members of another type are skipped without failing the decode: {"a": true, "b": 3} yields
    // only a.
    for (auto& [key, v] : it->items())
        if (v.is_boolean()) out.KeyValueSet[key] = v.get<bool>();
    return true;
}

} // namespace

RedNoteSaveData RedNoteSaveData::Read(const std::string& notifyName) {
    RedNoteSaveData data;
    auto& store = Framework::SettingsStore::Instance();
    const std::string key = SettingKey(notifyName);
    nlohmann::json value = Framework::SettingsJson::Get(store, key);
    if (value.is_null()) return data;
    if (!Decode(value, data)) {
        Framework::Log::Error("红点数据无法读取: {0}", key);
        data.KeyValueSet.clear();
    }
    return data;
}

void RedNoteSaveData::WriteValue(const std::string& notifyName, const std::string& key, bool value) {
    auto& store = Framework::SettingsStore::Instance();
    const std::string settingKey = SettingKey(notifyName);
    nlohmann::json stored = Framework::SettingsJson::Get(store, settingKey);
    // Used for the shape check alone; the edit below works on the JSON itself, so members that
    // Decode skips survive the write.
    RedNoteSaveData probe;
    if (!stored.is_null() && !Decode(stored, probe)) {
        // Keep what cannot be read beside the new object instead of writing over it.
        Framework::SettingsJson::Set(store, settingKey + ".broken", stored);
        Framework::Log::Error("红点数据无法读取, 已另存为 {0}.broken", settingKey);
        stored = nlohmann::json::object();
    }
    if (!stored.is_object()) stored = nlohmann::json::object();
    if (!stored.contains("KeyValueSet")) stored["KeyValueSet"] = nlohmann::json::object();
    stored["KeyValueSet"][key] = value;
    Framework::SettingsJson::Set(store, settingKey, std::move(stored));
    store.Save();
}

} // namespace GameLogic
