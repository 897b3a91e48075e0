#pragma once
// A headless application with the view prefabs of the content sources, the view
// components registered, the game's event senders, and helpers to step frames and
// count events. One application per test suite.
#include "Engine/app/Application.h"
#include "Engine/app/DirectoryAssetSource.h"
#include "Engine/scene/SceneManager.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/view/EntityManager.h"
#include "GameLogic/view/ViewModule.h"
// The battle tests' fixture tables (its row initialisers leave trailing fields defaulted).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "unit/GameLogic/battle/BattleFixture.h"
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ViewTest {

inline std::string SourceRoot() {
    if (const char* s = std::getenv("QUARVEL_SOURCE")) return s;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().string();
}

class ViewSuite : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        BattleTest::EnsureTypes();
        Engine::AppOptions o;
        o.headless = true;
        o.hasSeed = true;
        o.seed = 3;
        ASSERT_TRUE(Engine::Application::Instance().Init(o));
        s_Assets = new Engine::DirectoryAssetSource();
        s_Assets->Scan(SourceRoot() + "/content/prefabs");
        s_Assets->Scan(SourceRoot() + "/content/anim");
        s_Assets->Scan(SourceRoot() + "/content/scenes");
        Engine::SetAssetSource(s_Assets);
        GameLogic::InstallViews(Engine::Application::Instance());
    }
    static void TearDownTestSuite() {
        GameLogic::UninstallViews();
        Engine::Application::Instance().Shutdown();
        Engine::SetAssetSource(nullptr);
        delete s_Assets;
        s_Assets = nullptr;
    }

protected:
    void TearDown() override {
        GameLogic::EntityManager::Instance().HideAllEntity();
        Step(2);
    }
    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Engine::Application::Instance().Step();
    }
    static GameLogic::EntityManager& Entities() { return GameLogic::EntityManager::Instance(); }

    static inline Engine::DirectoryAssetSource* s_Assets = nullptr;
};

// Counts (a, b) events of one id on the bus.
struct PairEvents {
    explicit PairEvents(int id) {
        handle = Framework::EventBus::Instance().AddEventListener<int, int>(id, [this](int a, int b) {
            pairs.push_back({a, b});
        });
    }
    ~PairEvents() { Framework::EventBus::Instance().RemoveEventListener(handle); }
    std::vector<std::pair<int, int>> pairs;
    int handle = 0;
};

} // namespace ViewTest
