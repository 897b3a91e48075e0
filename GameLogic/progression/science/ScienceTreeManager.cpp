/*
 * Builds the science nodes from the config table and the player profile, sells them and keeps one
 * effect object for each bought node. Init and BuyScience both create effects through
 * SetupScience, then call UpdateAllState to open nodes whose prerequisites are met. A created
 * effect does nothing until ActiveAllScience hands it a race.
 */
#include "GameLogic/progression/science/ScienceTreeManager.h"
#include "Framework/i18n/Localization.h"

#include "Framework/core/Log.h"
#include "Framework/settings/SettingsStore.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameProto/Common/SkillTree.h"
#include "GameProto/Common/TbSkillTree.h"
#include "GameProto/ConfigSystem.h"

#include <exception>

namespace GameLogic {

namespace {
constexpr const char* kRed = "#DC2525";
constexpr const char* kGreen = "#37EF8C";
} // namespace

ScienceTreeManager::UIHooks& ScienceTreeManager::Hooks() {
    static UIHooks hooks;
    return hooks;
}

void ScienceTreeManager::Tip(const std::string& text, const char* color, int fontSize) {
    if (Hooks().ShowTips) Hooks().ShowTips(text, color, fontSize);
}

void ScienceTreeManager::Init() {
    // Effects hold raw pointers to the nodes, so they are dropped before the nodes are destroyed.
    m_ScienceList.clear();
    m_ScienceItemDataSet.clear();
    m_ScienceItemDataList.clear();
    const std::vector<const GameConfig::Common::SkillTree*>* rows = nullptr;
    try {
        rows = &GameConfig::ConfigSystem::Instance().Tables().TbSkillTree().DataList();
    } catch (const std::exception& e) {
        Framework::Log::Error("science tree table cannot be read: {0}", e.what());
        return;
    }
    for (const GameConfig::Common::SkillTree* row : *rows) {
        auto data = std::make_unique<ScienceData>();
        data->Init(row);
        data->Load();
        // A node bought in an earlier run gets its effect back (failures only logged).
        if (data->IsUnlock()) SetupScience(data.get());
        // The map's raw pointer stays valid when the unique_ptr moves into the list, as the node
        // itself does not move.
        m_ScienceItemDataSet[row->ID] = data.get();
        m_ScienceItemDataList.push_back(std::move(data));
    }
    // Runs after the loop because a prerequisite may stand later in the table than the node that
    // needs it.
    UpdateAllState();
}

ScienceData* ScienceTreeManager::GetData(int32_t cfgID) const {
    auto it = m_ScienceItemDataSet.find(cfgID);
    return it == m_ScienceItemDataSet.end() ? nullptr : it->second;
}

bool ScienceTreeManager::IsCanEnable(const ScienceData* data) const {
    if (!data || !data->Config) return false;
    // An empty prerequisite list falls through to true.
    for (int32_t id : data->Config->PrefixScience) {
        const ScienceData* pre = GetData(id);
        if (!pre) {
            // The tables must be consistent; a dangling prerequisite keeps the node shut.
            Framework::Log::Error("science {0} needs science {1}, which does not exist", data->ID(), id);
            return false;
        }
        if (!pre->IsUnlock()) return false;
    }
    return true;
}

// One pass is enough, since opening a node does not buy it: if B needs A and C needs B, buying A
// opens B while C stays Disable.
void ScienceTreeManager::UpdateAllState() {
    for (const auto& node : m_ScienceItemDataList)
        if (node->State == ScienceItemState::Disable && IsCanEnable(node.get())) node->State = ScienceItemState::Lock;
}

bool ScienceTreeManager::BuyScience(int32_t cfgID) {
    ScienceData* node = GetData(cfgID);
    if (!node) {
        Tip(N_("该科技数据不存在"), kRed, 46);
        return false;
    }
    if (node->State != ScienceItemState::Lock) {
        Tip(N_("该科技状态错误"), kRed, 46);
        return false;
    }
    Player* player = GamePlayManager::Instance().GetPlayer();
    if (!player) {
        Framework::Log::Error("science {0} cannot be bought before the player profile is loaded", cfgID);
        return false;
    }
    if (!player->IsMoneyEnough(node->Cost())) {
        Tip(N_("能量水晶不够"), kRed, 68);
        if (Hooks().OpenAdOffer) Hooks().OpenAdOffer();
        return false;
    }
    // The effect is created before any money is taken, so a failure here costs the player nothing
    // and leaves the node for sale.
    if (!SetupScience(node)) {
        Tip(N_("科技升级失败"), kRed, 68);
        return false;
    }
    node->State = ScienceItemState::Unlock;
    {
        // One write for the crystals and the node: a kill between two would keep one.
        Framework::SettingsStore::SaveBatch batch(Framework::SettingsStore::Instance());
        player->CostMoney(node->Cost());
        player->UnlockScience(cfgID);
    }
    UpdateAllState();
    Tip(N_("科技升级成功"), kGreen, 68);
    return true;
}

void ScienceTreeManager::ActiveAllScience(Race* race) {
    if (!race) return;
    // An effect bought during a level has no race yet; it starts with the next race passed in
    // here.
    for (const auto& effect : m_ScienceList) effect->Active(race);
}

bool ScienceTreeManager::SetupScience(ScienceData* data) {
    if (!data || !data->Config) return false;
    const std::string& name = data->Config->Effect.Name;
    // The effect name from the table must match a registered type, or the node cannot be set up.
    const GameBase::CodeType* type = GameBase::CodeTypes::Instance().FindType("GameLogic." + name);
    if (!type) {
        Framework::Log::Error("当前已加载的程序找不到该类型 {0}", name);
        return false;
    }
    std::unique_ptr<IScienceEffect> effect = type->Create<IScienceEffect>();
    if (!effect) {
        Framework::Log::Error("创建能力实例失败，{0}", name);
        return false;
    }
    // The effect reads its parameters through this node, so it is set before the effect can be
    // activated.
    effect->Init(data);
    m_ScienceList.push_back(std::move(effect));
    return true;
}

} // namespace GameLogic
