#include "GameMain/launcher/UpdateData.h"

#include "Framework/core/Log.h"

#include <nlohmann/json.hpp>

namespace GameMain {

namespace {

// Only values the enums have (0, 1, 2) are read; Parse turns an unknown update
// type into no update before this (a newer server may know more kinds of update).
template <class E>
bool ReadEnum(const nlohmann::json& j, const char* key, E& out, std::string& error) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number_integer()) {
        error = std::string("update data: \"") + key + "\" is not an integer";
        return false;
    }
    // Every update enum is None = 0, then 1 and 2; anything else would be a value
    // the enum does not have.
    const int64_t v = it->get<int64_t>();
    if (v < 0 || v > 2) {
        error = std::string("update data: \"") + key + "\" is " + std::to_string(v) + ", not 0, 1 or 2";
        return false;
    }
    out = static_cast<E>(v);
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
    // A type newer than this launcher knows is no update it can take: it plays on
    // with the content it has. A style or notice out of range is broken data.
    if (auto it = j.find("UpdateType"); it != j.end() && it->is_number_integer() &&
                                        (it->get<int64_t>() < 0 || it->get<int64_t>() > 2)) {
        Framework::Log::Warning("Update data: unknown update type {0}; taken as no update", it->get<int64_t>());
        j.erase("UpdateType");
    }
    if (!ReadText(j, "CurrentVersion", d.CurrentVersion, error) ||
        !ReadEnum(j, "UpdateType", d.Type, error) || !ReadEnum(j, "UpdateStyle", d.Style, error) ||
        !ReadEnum(j, "UpdateNotice", d.Notice, error) || !ReadText(j, "HostServerURL", d.HostServerURL, error) ||
        !ReadText(j, "FallbackHostServerURL", d.FallbackHostServerURL, error))
        return false;
    out = std::move(d);
    return true;
}

} // namespace GameMain
