#include "GameLogic/app/PlayerData.h"

#include "Framework/core/Log.h"

#include <nlohmann/json.hpp>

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
template <class T>
void Read(const nlohmann::json& j, const char* name, T& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    try {
        out = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        Framework::Log::Warning("玩家数据字段{0}无法读取，使用默认值", name);
    }
}
template <>
void Read<int32_t>(const nlohmann::json& j, const char* name, int32_t& out) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if (it->is_number_integer() && it->get<int64_t>() >= INT32_MIN && it->get<int64_t>() <= INT32_MAX) out = it->get<int32_t>();
    else Framework::Log::Warning("玩家数据字段{0}无法读取，使用默认值", name);
}
} // namespace

PlayerData PlayerData::FromJson(const std::string& jsonText) {
    PlayerData data;
    nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (!j.is_object()) {
        Framework::Log::Warning("玩家数据无法读取，使用新的玩家数据");
        return data;
    }
    Read(j, "isNew", data.isNew);
    Read(j, "Money", data.Money);
    Read(j, "CurLevelID", data.CurLevelID);
    Read(j, "CurRoleSkinIndex", data.CurRoleSkinIndex);
    Read(j, "CurShipSkinIndex", data.CurShipSkinIndex);
    auto it = j.find("UnlockScience");
    if (it != j.end()) {
        std::vector<int32_t> list;
        bool ok = it->is_array();
        if (ok)
            for (const auto& v : *it) {
                if (!v.is_number_integer()) { ok = false; break; }
                list.push_back(v.get<int32_t>());
            }
        if (ok) data.UnlockScience = std::move(list);
        else Framework::Log::Warning("玩家数据字段{0}无法读取，使用默认值", "UnlockScience");
    }
    return data;
}

} // namespace GameLogic
