// The required-asset list against what the game really loads: every table the
// game cannot do without, and the layout of every window class it registers.
#include "Engine/app/BuiltinAssets.h"
#include "Framework/resource/RequiredAssets.h"
#include "GameMain/launcher/BuiltinResources.h"
#include "Framework/ui/UIModule.h"
#include "GameBase/CodeModule.h"
#include "GameLogic/GameLogicModule.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameProto/ConfigSchema.h"

#include <gtest/gtest.h>

using Framework::RequiredAssets;

namespace {

void ExpectRequired(const std::string& name, const std::string& kind, const std::string& why) {
    const auto* r = RequiredAssets::Find(name);
    ASSERT_TRUE(r) << why << ": \"" << name << "\" is not in RequiredAssets";
    EXPECT_EQ(r->kind, kind) << name;
}

} // namespace

TEST(RequiredAssetsList, CoversEveryTableAndEveryWindowTheGameLoads) {
    GameMain::RegisterBuiltinResources();
    size_t tables = 0;
    for (const auto& t : GameConfig::ConfigSchema::TableList()) {
        if (t.MayBeAbsent) {
            EXPECT_FALSE(RequiredAssets::Find(t.AssetName)) << t.AssetName << " may be absent, so it is not required";
            continue;
        }
        ExpectRequired(t.AssetName, "table", std::string("table ") + t.TableName);
        ++tables;
    }
    EXPECT_GE(tables, 10u);

    auto& ui = Framework::UIModule::Instance();
    GameBase::CodeModule module{"GameLogic"};
    GameLogic::RegisterGameLogicTypes(module);
    const auto windows = ui.RegisteredWindows();
    EXPECT_GE(windows.size(), 16u);
    for (const std::string& w : windows) {
        const auto* a = ui.GetAttribute(w);
        ASSERT_TRUE(a);
        ExpectRequired(a->location.empty() ? w : a->location, "layout", "window " + w);
    }
    // The launcher's own windows come with the executable, never with a package.
    EXPECT_FALSE(RequiredAssets::Find(GameMain::UIDefine::UILoadUpdate));
    EXPECT_FALSE(RequiredAssets::Find(GameMain::UIDefine::UILoadTip));
    EXPECT_TRUE(Engine::BuiltinAssets::Has(std::string("Launcher/") + GameMain::UIDefine::UILoadTip));
    EXPECT_TRUE(Engine::BuiltinAssets::Has(std::string("Launcher/") + GameMain::UIDefine::UILoadUpdate));
    EXPECT_TRUE(Engine::BuiltinAssets::Has("Launcher/font"));

    // Nothing in the list that the game does not load (a stale entry would refuse good content).
    for (const auto& r : RequiredAssets::List()) {
        if (r.kind == "table") { EXPECT_TRUE(GameConfig::ConfigSchema::FindTable(r.name)) << r.name; }
    }
}
