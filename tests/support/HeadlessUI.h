#pragma once
// Starts the pieces a window test needs in a headless process: the application,
// the framework (settings not read at install) and the window manager, with the
// layouts read from source-tree folders or from the built content package. Call
// once per process from SetUpTestSuite, under ASSERT_NO_FATAL_FAILURE; the
// asset source it installs lives for the rest of the process.
#include "Engine/app/Application.h"
#include "Engine/app/DirectoryAssetSource.h"
#include "Framework/Framework.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/UIModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace TestSupport {

inline void StartAppAndFramework() {
    Engine::AppOptions o;
    o.headless = true; // 1080 x 1920
    ASSERT_TRUE(Engine::Application::Instance().Init(o));
    Framework::InstallOptions fo;
    fo.loadSettings = false;
    Framework::Install(fo);
}

// Layouts and other assets from these folders of the source tree (e.g. "content/ui").
inline void StartUIFromSource(std::initializer_list<const char*> folders) {
    ASSERT_NO_FATAL_FAILURE(StartAppAndFramework());
    const char* src = std::getenv("QUARVEL_SOURCE");
    static Engine::DirectoryAssetSource assets;
    for (const char* folder : folders) assets.Scan(std::string(src ? src : ".") + "/" + folder);
    Engine::SetAssetSource(&assets);
    ASSERT_TRUE(Framework::UIModule::Instance().Initialize());
}

// Assets from the built content package; layouts load asynchronously, so the
// resource manager runs every frame.
inline void StartUIFromPackage() {
    ASSERT_NO_FATAL_FAILURE(StartAppAndFramework());
    const char* content = std::getenv("QUARVEL_CONTENT");
    std::string error;
    auto& res = Framework::ResourceManager::Instance();
    ASSERT_TRUE(content && res.InitPackage(content, &error)) << "content package: " << error;
    res.InstallAsAssetSource();
    res.InstallFrameHook();
    ASSERT_TRUE(Framework::UIModule::Instance().Initialize());
}

inline std::string CurrentTestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// An empty folder of that name in the temporary directory, loaded as the settings
// store with nothing in it; the caller removes the folder when done.
inline std::filesystem::path UseFreshSettingsStore(const std::string& folderName) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / folderName;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto& store = Framework::SettingsStore::Instance();
    store.Load(dir.string());
    store.DeleteAll();
    return dir;
}

} // namespace TestSupport
