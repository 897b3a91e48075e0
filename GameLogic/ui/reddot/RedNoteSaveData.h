#pragma once
// RedNoteSaveData: the stored leaf values of one notify root, kept in the settings
// store under "RedNote_" + name as {"KeyValueSet": {key: bool}}.
#include <map>
#include <string>

namespace GameLogic {

class RedNoteSaveData {
public:
    std::map<std::string, bool> KeyValueSet;

    static std::string SettingKey(const std::string& notifyName) { return "RedNote_" + notifyName; }
    // Missing or unreadable: empty (an unreadable value is logged and left as it is).
    static RedNoteSaveData Read(const std::string& notifyName);
    // Writes one key's value into the stored object and saves the store at once.
    static void WriteValue(const std::string& notifyName, const std::string& key, bool value);
};

} // namespace GameLogic
