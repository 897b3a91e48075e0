#include "GameMain/launcher/UpdateData.h"

#include <nlohmann/json.hpp>

namespace GameMain {

namespace {

// A value outside the known ones is not an unreadable answer (a newer server may
// know more kinds than this app): it reads as None and marks the data unknown,
// which the update decision takes as no update.
template <class E>
bool ReadEnum(const nlohmann::json& j, const char* key, int maxValue, E& out, bool& unknown, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer()) {
        error = std::string("update data: \"") + key + "\" is not an integer";
        return false;
    }
    const int64_t v = it->get<int64_t>();
    if (v < 0 || v > maxValue) {
        unknown = true;
        out = static_cast<E>(0);
        return true;
    }
    out = static_cast<E>(int(v));
    return true;
}

bool ReadText(const nlohmann::json& j, const char* key, std::string& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("update data: \"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

} // namespace

bool UpdateData::Parse(const std::string& text, UpdateData& out, std::string& error) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "update data: not a JSON object";
        return false;
    }
    UpdateData d;
    if (!ReadText(j, "CurrentVersion", d.CurrentVersion, error) ||
        !ReadEnum(j, "UpdateType", 2, d.Type, d.Unknown, error) ||
        !ReadEnum(j, "UpdateStyle", 2, d.Style, d.Unknown, error) ||
        !ReadEnum(j, "UpdateNotice", 2, d.Notice, d.Unknown, error) ||
        !ReadText(j, "HostServerURL", d.HostServerURL, error) ||
        !ReadText(j, "FallbackHostServerURL", d.FallbackHostServerURL, error))
        return false;
    out = std::move(d);
    return true;
}

} // namespace GameMain
