/*
 * Checks the hand-over to the main logic: its entry is looked up in the module registry by module,
 * type and method name, then called with the module list. A log listener collects fatal lines
 * while a test runs. The registry is shared, so it is emptied before and after each test to keep
 * modules from leaking into the next.
 */
#include "GameBase/ModuleRegistry.h"
#include "GameMain/LogicHandOver.h"

#include "Engine/app/Logger.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

using GameBase::ModuleRegistry;
using GameMain::LogicHandOver;

namespace {

std::vector<std::string> g_fatal;
void OnLine(void*, Engine::LogLevel level, std::string_view text) {
    if (level == Engine::LogLevel::Fatal) g_fatal.emplace_back(text);
}

struct FakeApp {
    static inline size_t modulesSeen = 0;
    // The cast throws unless the first object holds exactly a ModuleList, so a changed argument
    // type cannot pass unnoticed.
    static void Entrance(const std::vector<std::any>& objects) {
        modulesSeen = std::any_cast<const GameBase::ModuleList&>(objects.at(0)).size();
    }
};

class LogicHandOverTest : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleRegistry::Instance().Clear();
        g_fatal.clear();
        m_Listener = Engine::Logger::AddListener(&OnLine, nullptr);
    }
    void TearDown() override {
        Engine::Logger::RemoveListener(m_Listener);
        ModuleRegistry::Instance().Clear();
    }
    int m_Listener = 0;
};

} // namespace

TEST_F(LogicHandOverTest, CallsEntranceWithEveryBuiltInModule) {
    ModuleRegistry::Instance().Add("Tools");
    ModuleRegistry::Instance().Add("GameLogic").Add<FakeApp>("GameLogic.GameApp").Static("Entrance", &FakeApp::Entrance);
    EXPECT_TRUE(LogicHandOver::Run());
    EXPECT_EQ(FakeApp::modulesSeen, 2u);
    EXPECT_TRUE(g_fatal.empty());
}

// Each run gets one step further, from no module to no type to no entry, and adds exactly one
// fatal line.
TEST_F(LogicHandOverTest, MissingModuleTypeOrEntryIsFatalAndStops) {
    EXPECT_FALSE(LogicHandOver::Run());
    auto& module = ModuleRegistry::Instance().Add("GameLogic");
    EXPECT_FALSE(LogicHandOver::Run());
    module.Add<FakeApp>("GameLogic.GameApp");
    EXPECT_FALSE(LogicHandOver::Run());
    EXPECT_EQ(g_fatal,
              (std::vector<std::string>{"Main logic assembly missing.", "Main logic type 'GameLogic.GameApp' missing.",
                                        "Main logic entry method 'Entrance' missing."}));
}
