/*
 * Puts handbook rows into the config tables and runs the real handbook manager on them, so a test
 * can check entries, purchases and windows without a display. The engine, UI and event wiring
 * start once and are shared by the suites, while SetUp swaps the settings directory, player, hooks
 * and log for each test. A test calls Book, which installs its rows and then runs Init. Whatever
 * the manager reports through its hooks collects in the fixture's vectors and counter. TearDown
 * closes windows before the log and directory go.
 */
#pragma once
// A headless engine with the real window manager and layouts, the game's event
// senders, a fresh settings store per test, a new player profile, and handbook
// rows installed in the config system. Tips, ad offers and UI sounds are captured.
#include "Engine/app/Application.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/UIModule.h"
#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/behaviours/UIBehaviourTypes.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/ConfigWriter.h"
#include "support/HeadlessUI.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace HandBookTest {

using GameLogic::HandBookType;

// One handbook entry in short form. The tests use cost 0 for a free entry, a positive cost for one
// that is bought, and -1 for one opened by reaching the level.
struct Row {
    int id;
    HandBookType type;
    int cost;
    int level = 0; // CustomData
    std::string icon = "icon";
    std::string des = "";
};

// Serialises the rows in the table's binary form: a count, then eight fields per row. The format
// carries no field names here, so the order of the writes must match what TbHandBook reads. Name
// and number are derived from the id: row 32 becomes "E32" with 320, and an empty des becomes
// "D32".
inline void InstallHandBook(const std::vector<Row>& rows) {
    GameConfig::ConfigWriter w;
    w.WriteSize(static_cast<int32_t>(rows.size()));
    for (const Row& r : rows) {
        w.WriteInt(r.id);
        w.WriteString("E" + std::to_string(r.id));
        w.WriteString(r.des.empty() ? "D" + std::to_string(r.id) : r.des);
        w.WriteInt(static_cast<int32_t>(r.type));
        w.WriteInt(r.cost);
        w.WriteString(r.icon);
        w.WriteInt(r.id * 10);
        w.WriteInt(r.level);
    }
    GameConfig::ConfigBuffer buf(w.Take());
    GameConfig::ConfigSystem::Instance().Tables().SetTbHandBook(std::make_unique<GameConfig::Common::TbHandBook>(buf));
}

struct Tip {
    std::string text, color;
    int size;
};

class HandBookTestBase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool once = false;
        // Googletest calls this for each suite derived from the fixture, so the flag keeps the
        // engine start and type registration to one run per process.
        if (once) return;
        once = true;
        ASSERT_NO_FATAL_FAILURE(TestSupport::StartUIFromSource({"content/ui"}));
        // Static because its address is handed to CodeTypes, which is used beyond this call.
        static GameBase::CodeModule module("GameLogic");
        GameLogic::EventInterfaceHelper::RegisterTypes(module);
        GameLogic::WireHandBook();
        GameLogic::RegisterUIBehaviourTypes(); // the close button's press animation
        GameBase::CodeTypes::Instance().Init({&module});
        GameLogic::EventInterfaceHelper::Init();
    }

    void SetUp() override {
        dir = TestSupport::UseFreshSettingsStore("quarvel-handbook-" + TestSupport::CurrentTestName());
        GameLogic::RedNoteMgr::Instance().OnRoleLogout();
        GameLogic::GamePlayManager::Instance().SetPlayer(std::make_unique<GameLogic::Player>());
        // The hooks capture this fixture object, so they are assigned again for each test.
        auto& hooks = GameLogic::HandBookManager::Hooks();
        hooks.ShowTips = [this](const std::string& t, const std::string& c, int s) { tips.push_back({t, c, s}); };
        hooks.OpenAdOffer = [this] { ++adOffers; };
        hooks.PlayUISound = [this](const std::string& s) { sounds.push_back(s); };
        log.emplace();
    }
    void TearDown() override {
        Framework::UIModule::Instance().CloseAll();
        // Steps the engine while the log and the settings directory still exist, so work left over
        // from closing does not run after they are gone.
        Frames(2);
        log.reset();
        std::filesystem::remove_all(dir);
    }

    // Lines logged during the test that contain text.
    int Logged(const std::string& text) const { return log->CountContaining(text); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Application::Instance().Step();
    }

    // Installs the rows before Init, since Init builds the entries from the installed table. The
    // manager is a singleton, so a second call replaces the entries of the first.
    GameLogic::HandBookManager& Book(const std::vector<Row>& rows) {
        InstallHandBook(rows);
        auto& book = GameLogic::HandBookManager::Instance();
        book.Init();
        return book;
    }
    GameLogic::Player& PlayerRef() { return *GameLogic::GamePlayManager::Instance().GetPlayer(); }
    static Framework::SettingsStore& Store() { return Framework::SettingsStore::Instance(); }

    std::filesystem::path dir;
    std::vector<Tip> tips;
    std::vector<std::string> sounds;
    int adOffers = 0;
    std::optional<LogCapture> log; // from the end of SetUp to TearDown
};

} // namespace HandBookTest
