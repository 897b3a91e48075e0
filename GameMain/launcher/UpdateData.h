#pragma once
// UpdateData: the remote update data, a JSON object whose keys are the field names.
// Parsing is strict about types (a wrong type is an unreadable answer) and lenient
// about missing keys (they keep their defaults) and unknown values (Unknown).
#include "GameMain/launcher/LauncherTypes.h"

#include <string>

namespace GameMain {

struct UpdateData {
    std::string CurrentVersion;
    UpdateType Type = UpdateType::None;       // key "UpdateType"
    UpdateStyle Style = UpdateStyle::None;    // key "UpdateStyle"
    UpdateNotice Notice = UpdateNotice::None; // key "UpdateNotice"
    std::string HostServerURL;
    std::string FallbackHostServerURL;
    // An enumeration held a value this app does not know (it reads as None).
    bool Unknown = false;

    static bool Parse(const std::string& text, UpdateData& out, std::string& error);
};

} // namespace GameMain
