/*
 * Converts the profile to and from JSON text and survives damaged input one field at a time.
 * FromJson begins with defaults, lets Read replace each member that can be read, then lifts
 * negative numbers to 0 with Clamp. A ReadValue overload that fails leaves its target untouched,
 * which is how a default survives. ToJson and FromJson must use the same key strings, or a field
 * falls back to its default at the next load without a warning.
 */
#include "GameLogic/app/PlayerData.h"

#include "Framework/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace GameLogic {

std::string PlayerData::ToJson() const {
    nlohmann::json j;
    j["isNew"] = isNew;
    j["Money"] = Money;
    j["CurLevelID"] = CurLevelID;
    j["CurRoleSkinIndex"] = CurRoleSkinIndex;
    j["CurShipSkinIndex"] = CurShipSkinIndex;
    j["UnlockScience"] = UnlockScience;
    return j.dump();
}

namespace {

bool ToInt32(const nlohmann::json& v, int32_t& out) {
    if (v.is_number_integer()) {
        // Unsigned values are tested on their own because 18446744073709551615 read as int64_t
        // would turn into -1 and pass the range test.
        if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(INT32_MAX)
                                   : (v.get<int64_t>() < INT32_MIN || v.get<int64_t>() > INT32_MAX))
            return false;
        out = v.get<int32_t>();
        return true;
    }
    // 120.0 is a whole number written by another tool; 12.5 is not a count of anything.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is tested first because casting a double too large for int64_t is undefined;
        // the negated form also turns NaN away. 12.5 casts to 12, differs, and is refused.
        if (!(d >= INT32_MIN && d <= INT32_MAX) || d != static_cast<double>(static_cast<int64_t>(d))) return false;
        out = static_cast<int32_t>(d);
        return true;
    }
    return false;
}

bool ReadValue(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}
bool ReadValue(const nlohmann::json& v, int32_t& out) { return ToInt32(v, out); }
bool ReadValue(const nlohmann::json& v, std::vector<int32_t>& out) {
    if (!v.is_array()) return false;
    // Filled separately and moved over at the end, so the bad entry in [1, 2, "x"] leaves out as
    // it was.
    std::vector<int32_t> list;
    for (const auto& e : v) {
        int32_t id = 0;
        if (!ToInt32(e, id)) return false;
        list.push_back(id);
    }
    out = std::move(list);
    return true;
}

template <class T>
void Read(const nlohmann::json& j, const char* name, T& out, std::vector<std::string>* unreadable) {
    auto it = j.find(name);
    if (it == j.end() || ReadValue(*it, out)) return;
    Framework::Log::Warning("玩家数据字段{0}无法读取，使用默认值", name);
    if (unreadable) unreadable->push_back(name);
}

// A clamped field is not listed as unreadable, so a stored -5 becomes 0 without the original being
// kept aside on its account.
void Clamp(const char* name, int32_t& value) {
    if (value >= 0) return;
    Framework::Log::Warning("玩家数据字段{0}的值{1}超出范围，改为0", name, value);
    value = 0;
}

} // namespace

PlayerData PlayerData::FromJson(const std::string& jsonText, std::vector<std::string>* unreadable) {
    PlayerData data;
    // The false turns exceptions off: bad text gives a discarded value, which fails is_object just
    // as an array or a number does.
    nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (!j.is_object()) {
        Framework::Log::Warning("玩家数据无法读取，使用新的玩家数据");
        if (unreadable) unreadable->push_back("");
        return data;
    }
    Read(j, "isNew", data.isNew, unreadable);
    Read(j, "Money", data.Money, unreadable);
    Read(j, "CurLevelID", data.CurLevelID, unreadable);
    Read(j, "CurRoleSkinIndex", data.CurRoleSkinIndex, unreadable);
    Read(j, "CurShipSkinIndex", data.CurShipSkinIndex, unreadable);
    Read(j, "UnlockScience", data.UnlockScience, unreadable);
    // A count or a position is never negative: an edited or damaged file is mended
    // on reading (and saved so at the next change), with a log line.
    Clamp("Money", data.Money);
    Clamp("CurLevelID", data.CurLevelID);
    Clamp("CurRoleSkinIndex", data.CurRoleSkinIndex);
    Clamp("CurShipSkinIndex", data.CurShipSkinIndex);
    return data;
}

} // namespace GameLogic
