/*
 * Boots the engine, framework, content package and UI wiring in SetUpTestSuite, then gives each
 * test its own settings folder and launch counter. A test starts a flow on the store singletons
 * and runs its frames through Play, which reports script failures as a nonzero result. The
 * singletons outlive the fixture object, so SetUp resets their state and TearDown releases it.
 */
#pragma once
// A headless game with the window manager, the content package's layouts and a
// fresh data folder per test; the store services registered as the game does.
// Scripts (the integration commands) drive it in-process.
#include "../app/LogCapture.h"
#include "Engine/app/Application.h"
#include "Framework/Framework.h"
#include "Framework/automation/ScriptRunner.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/services/StoreAdManager.h"
#include "GameLogic/services/StoreSDKManager.h"
#include "GameLogic/ui/UITypes.h"
#include "GameLogic/ui/common/UITipsHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

class StoreFixture : public ::testing::Test {
protected:
    // gtest calls this for each suite built on the fixture. The static flag is shared by them all,
    // so Init runs a single time per process.
    static void SetUpTestSuite() {
        static bool once = false;
        if (once) return;
        once = true;
        Engine::AppOptions o;
        o.headless = true;
        ASSERT_TRUE(Engine::Application::Instance().Init(o));
        Framework::InstallOptions fo;
        fo.loadSettings = false;
        Framework::Install(fo);
        const char* content = std::getenv("QUARVEL_CONTENT");
        std::string error;
        auto& res = Framework::ResourceManager::Instance();
        // An unset variable gives a null pointer; the && then fails the assertion before
        // InitPackage sees it.
        ASSERT_TRUE(content && res.InitPackage(content, &error)) << "content package: " << error;
        res.InstallAsAssetSource();
        res.InstallFrameHook();
        ASSERT_TRUE(Framework::UIModule::Instance().Initialize());
        GameLogic::RegisterCommonUITypes();
        GameLogic::WireCommonUI();
        GameLogic::WireStore();
    }

    void SetUp() override {
        data = std::filesystem::temp_directory_path() /
               ("store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The path depends only on the test name, so leftovers of an aborted run are cleared
        // first.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Framework::SettingsStore::Instance().Load(data.string());
        Framework::SettingsStore::Instance().DeleteAll();
        Engine::Application::Instance().SetTimeScale(1.f);
        GameLogic::StoreSDKManager::HasCheckedCompliance = false;
        launches = 0;
        // Counts launches instead of starting a level. The lambda captures this fixture, so it
        // must not be called after the test ends.
        GameLogic::StoreSDKManager::Instance().SetGameLauncher([this] { ++launches; });
    }

    void TearDown() override {
        Framework::UIModule::Instance().CloseAll();
        GameLogic::StoreSDKManager::Instance().Release();
        GameLogic::StoreAdManager::Instance().Release();
        GameLogic::GamePlayManager::Instance().SetPlayer(nullptr);
        Play("wait-frames 2\n"); // let disposed objects go
        std::filesystem::remove_all(data);
    }

    // Plays script text; 0 when every line held.
    int Play(const std::string& text) {
        Framework::ScriptRunner runner;
        runner.SetQuitWhenDone(false);
        runner.SetOutputDir((std::filesystem::current_path() / "store_shots").string());
        std::string error;
        // EXPECT, because the ASSERT macros need a function returning void.
        EXPECT_TRUE(runner.LoadText(text, "store.qs", error)) << error;
        return runner.Run();
    }

    static bool Open(const char* window) { return Framework::UIModule::Instance().GetWindow(window) != nullptr; }

    std::filesystem::path data;
    int launches = 0;
};
