#pragma once
// A science tree of fixture rows installed in the config system, a fresh player
// profile in a temporary settings store, and captured tips and ad offers; on top of
// the battle tests' small tables and headless World.
#include "unit/GameLogic/battle/BattleFixture.h"

#include "Framework/settings/SettingsStore.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/progression/science/ScienceTreeManager.h"
#include "GameLogic/progression/science/ScienceTypes.h"
#include "GameLogic/ui/behaviours/UIBehaviourTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ScienceTest {

struct SciRow {
    int id;
    std::string effect;
    std::vector<float> params;
    std::vector<int> pre = {};
    int cost = 100;
    float x = 0.f, y = 0.f;
    std::string des = "{0}";
};

inline void InstallSkillTree(const std::vector<SciRow>& rows) {
    auto table = BattleTest::Tables::Encode<GameConfig::Common::TbSkillTree>(
        rows, [](GameConfig::ConfigWriter& w, const SciRow& r) {
            w.WriteInt(r.id);
            w.WriteString("S" + std::to_string(r.id));
            w.WriteString(r.des);
            w.WriteString("Icon_Science_" + r.effect);
            w.WriteFloat(r.x);
            w.WriteFloat(r.y);
            w.WriteSize(0);
            w.WriteSize(static_cast<int32_t>(r.pre.size()));
            for (int p : r.pre) w.WriteInt(p);
            w.WriteInt(r.cost);
            w.WriteString(r.effect);
            w.WriteSize(static_cast<int32_t>(r.params.size()));
            for (float p : r.params) w.WriteFloat(p);
        });
    GameConfig::ConfigSystem::Instance().Tables().SetTbSkillTree(std::move(table));
}

struct Tip {
    std::string text, color;
    int size;
};

// Registers the battle and science types once; each test gets an empty store, a new
// profile and the tree built from its rows.
class ScienceTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTypes();
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string("quarvel-science-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto& store = Framework::SettingsStore::Instance();
        store.Load(dir.string());
        store.DeleteAll();
        GameLogic::GamePlayManager::Instance().SetPlayer(std::make_unique<GameLogic::Player>());
        auto& hooks = GameLogic::ScienceTreeManager::Hooks();
        hooks.ShowTips = [this](const std::string& t, const std::string& c, int s) { tips.push_back({t, c, s}); };
        hooks.OpenAdOffer = [this] { ++adOffers; };
    }
    void TearDown() override {
        GameLogic::BattleServices::ActiveAllScience = nullptr;
        std::filesystem::remove_all(dir);
    }
    static void EnsureTypes() {
        static bool done = false;
        BattleTest::EnsureTypes();
        if (done) return;
        done = true;
        static GameBase::CodeModule module("GameLogic");
        GameLogic::RegisterScienceTypes(module);
        GameLogic::WireScience();
        GameLogic::RegisterUIBehaviourTypes(); // the close button's press animation
        GameBase::CodeTypes::Instance().Init({&module});
    }
    // Builds the tree from rows for the current profile; hooks the battle to it.
    GameLogic::ScienceTreeManager& Tree(const std::vector<SciRow>& rows) {
        InstallSkillTree(rows);
        auto& tree = GameLogic::ScienceTreeManager::Instance();
        tree.Init();
        GameLogic::BattleServices::ActiveAllScience = [](GameLogic::Race& r) {
            GameLogic::ScienceTreeManager::Instance().ActiveAllScience(&r);
        };
        return tree;
    }
    GameLogic::Player& PlayerRef() { return *GameLogic::GamePlayManager::Instance().GetPlayer(); }
    // A profile that already owns these nodes, as one from an earlier run would.
    GameLogic::ScienceTreeManager& BoughtTree(const std::vector<SciRow>& rows) {
        for (const SciRow& r : rows) PlayerRef().UnlockScience(r.id);
        return Tree(rows);
    }

    std::filesystem::path dir;
    std::vector<Tip> tips;
    int adOffers = 0;
};

} // namespace ScienceTest
