#pragma once
// The launcher chain without a window: procedures, tasks and the resource loader
// driven frame by frame, the launcher's windows reduced to their state, and a
// record of procedure names, status lines, log lines and the hand-over.
#include "Engine/app/Logger.h"
#include "Framework/async/TaskScheduler.h"
#include "Framework/fsm/ProcedureManager.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/settings/SettingsStore.h"
#include "GameBase/ModuleRegistry.h"
#include "GameMain/launcher/Launcher.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "Framework/i18n/Localization.h"
#include "GameMain/launcher/StoreSdk.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "unit/Framework/download/DownloadTestSupport.h"
#include "unit/Framework/resource/TempDir.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace LauncherTest {

struct Record {
    std::vector<std::string> procedures; // short names, in order, without repeats
    std::vector<std::string> statuses;
    std::vector<std::string> logs;
    // -1 stands for no call to QuitApp; the tests see 1 when the player quits from a box.
    int quitCode = -1;
    int entrances = 0;
    size_t modulesHandedOver = 0;
    std::string procedureAtEntrance;
};
// FakeApp::Entrance and OnLog have no fixture object to work with, so they reach the running
// test's record through this pointer. It is null outside a test.
inline Record* g_record = nullptr;

struct FakeApp {
    static void Entrance(const std::vector<std::any>& objects) {
        g_record->entrances++;
        // at(0) throws on an empty list and any_cast throws on another type, so a wrong hand-over
        // does not pass unnoticed. The cast to a reference avoids copying the module list.
        g_record->modulesHandedOver = std::any_cast<const GameBase::ModuleList&>(objects.at(0)).size();
        g_record->procedureAtEntrance = Framework::ProcedureManager::Instance().CurrentProcedureName();
    }
};

inline void OnLog(void*, Engine::LogLevel, std::string_view text) {
    if (g_record) g_record->logs.emplace_back(text);
}

class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the listener is added, so that lines logged during the rest of SetUp are
        // recorded too.
        g_record = &rec;
        m_listener = Engine::Logger::AddListener(&OnLog, nullptr);
        Framework::SettingsStore::Instance().Load(data / "");
        // Tests start without stored settings and add the ones they need before Start.
        Framework::SettingsStore::Instance().DeleteAll();
        GameMain::UILoadMgr::SetUseWindows(false);
        GameMain::UILoadMgr::ResetForTests();
        GameMain::StoreSdk::ResetForTests();
        // The tests compare Chinese texts, so the language must not depend on the machine.
        Framework::Localization::Instance().SetLanguage(Framework::Language::ChineseSimplified);
        auto& modules = GameBase::ModuleRegistry::Instance();
        modules.Clear();
        modules.Add("GameLogic").Add<FakeApp>("GameLogic.GameApp").Static("Entrance", &FakeApp::Entrance);
        rm().Reset();
        DownloadTest::WritePackage(shipped / "", "1.0.0", {{"a", "alpha"}, {"b", "bravo-1"}});
        auto& s = GameMain::LauncherSettings::Current();
        // Assigning a fresh object drops callbacks and URLs that an earlier test has set, such as
        // IsNetworkReachable.
        s = GameMain::LauncherSettings();
        s.BuiltinContentDir = shipped / "";
        s.DeviceContentDir = data / "content";
        // Keeps the code in the record, so pressing a quit button does not end the test process.
        s.QuitApp = [this](int code) { rec.quitCode = code; };
    }
    void TearDown() override {
        // Procedures go first, so that none is still running when its tasks are cancelled and the
        // resources reset. The log listener is removed before g_record becomes null.
        Framework::ProcedureManager::Instance().Shutdown();
        Framework::TaskScheduler::Instance().CancelAll();
        rm().Reset();
        GameBase::ModuleRegistry::Instance().Clear();
        Engine::Logger::RemoveListener(m_listener);
        g_record = nullptr;
    }
    static Framework::ResourceManager& rm() { return Framework::ResourceManager::Instance(); }

    // Call after SetUp and before Launcher::Start. The server URL goes both to the resource
    // manager and to the launcher settings, which have to agree; offline and editor runs leave it
    // empty.
    void UseMode(Framework::PlayMode mode, const std::string& server = {}) {
        rm().SetPlayMode(mode);
        rm().SetCacheDir(data / "content");
        rm().SetHostServerURL(server);
        GameMain::LauncherSettings::Current().HostServerURL = server;
    }

    // One frame in the Application's order: procedures, then tasks and loads.
    void Frame() {
        // Noting after each step, and not once per frame, catches a procedure or status that is
        // replaced within the same frame.
        Note();
        Framework::ProcedureManager::Instance().Update(1.f / 60.f, 1.f / 60.f);
        Note();
        Framework::TaskScheduler::Instance().Update(1.f / 60.f, 1.f / 60.f);
        Note();
        rm().Update(1.f / 60.f);
        Note();
    }
    void Note() {
        std::string name = Framework::ProcedureManager::Instance().CurrentProcedureName();
        // Keeps the part after the last dot: for "A.B" rfind gives 1 and substr(2) gives "B".
        // Without a dot, npos + 1 wraps to 0 and the whole name is kept.
        name = name.substr(name.rfind('.') + 1);
        // Only consecutive repeats are merged; a step entered again after another one is listed
        // again.
        if (!name.empty() && (rec.procedures.empty() || rec.procedures.back() != name)) rec.procedures.push_back(name);
        const std::string& status = GameMain::UILoadMgr::Status();
        if (rec.statuses.empty() || rec.statuses.back() != status) rec.statuses.push_back(status);
    }
    std::string Statuses() const {
        std::string all;
        for (const auto& s : rec.statuses) all += "[" + s + "] ";
        return all;
    }
    // Frames until done() holds; false at the step limit.
    template <class F>
    bool RunUntil(F done, int maxFrames = 3000) {
        // A frame runs before each check, so a condition that already holds still costs one frame.
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (done()) return true;
            // Gives loopback requests real time to progress. With 3000 frames the limit is at
            // least 3 seconds, although the game time per frame is fixed at 1/60 second.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool WaitForBox() {
        return RunUntil([] { return GameMain::UILoadMgr::Tip().IsOpen(); });
    }
    bool WaitForEntrance() {
        // entrances is never lowered by the fixture, so a test that starts twice must reset rec
        // first.
        return RunUntil([this] { return rec.entrances > 0; });
    }
    bool Logged(const std::string& part) const {
        for (const auto& l : rec.logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    bool StatusSeen(const std::string& prefix) const {
        for (const auto& s : rec.statuses)
            if (s.rfind(prefix, 0) == 0) return true;
        return false;
    }

    Record rec;
    TempDir shipped, data;
    // Handle from AddListener, needed in TearDown to remove exactly this listener.
    int m_listener = 0;
};

} // namespace LauncherTest
