#pragma once
// ScienceTreeManager: the science tree. Keeps the state of every node (one
// ScienceData per TbSkillTree row, owned, in table order) and the effect of every
// bought node (owned, in set-up order), sells nodes to the player and activates the
// bought effects on each new player race. Registered as a per-frame singleton but
// never ticked.
#include "GameBase/BehaviourSingleton.h"
#include "GameLogic/progression/science/IScienceEffect.h"
#include "GameLogic/progression/science/ScienceData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace GameLogic {

class Race;

class ScienceTreeManager : public GameBase::BehaviourSingleton<ScienceTreeManager> {
public:
    using ScienceItemState = GameLogic::ScienceItemState;

    // What the manager asks of the UI; wired by GameLogicModule. Tests
    // replace them to watch. Empty ones are skipped.
    struct UIHooks {
        std::function<void(const std::string& text, const std::string& color, int fontSize)> ShowTips;
        std::function<void()> OpenAdOffer; // the advertisement offer window, not awaited
    };
    static UIHooks& Hooks();

    // Builds the node states from the table and the profile and sets up the effects of
    // nodes bought in earlier runs. Called once per launch after the profile is
    // loaded; calling it again starts over (between levels only: effects are rebuilt).
    void Init();
    // The node with this id, or null.
    ScienceData* GetData(int32_t cfgID) const;
    // Buys a node for the player: prerequisites bought, enough money, effect created.
    bool BuyScience(int32_t cfgID);
    // Activates every bought effect on a new player race, in set-up order.
    void ActiveAllScience(Race* race);
    // Disable -> Lock for every node whose prerequisites are all bought.
    void UpdateAllState();
    bool IsCanEnable(const ScienceData* data) const;
    // Creates the node's effect by name and keeps it.
    bool SetupScience(ScienceData* data);

    // Nodes in table order.
    const std::vector<std::unique_ptr<ScienceData>>& DataList() const { return m_ScienceItemDataList; }
    const std::vector<std::unique_ptr<IScienceEffect>>& ScienceList() const { return m_ScienceList; }

private:
    friend class GameBase::Singleton<ScienceTreeManager>;
    ScienceTreeManager() = default;
    static void Tip(const std::string& text, const char* color, int fontSize);

    // m_ScienceItemDataSet: id -> node; the list keeps table order.
    std::vector<std::unique_ptr<ScienceData>> m_ScienceItemDataList;
    std::unordered_map<int32_t, ScienceData*> m_ScienceItemDataSet;
    std::vector<std::unique_ptr<IScienceEffect>> m_ScienceList;
};

} // namespace GameLogic
