// Red-dot notices: the key tree, derived parents, pending values, persistence
// across a restart and the dot widgets.
#include "Engine/scene/GameObject.h"
#include "Framework/settings/SettingsJson.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/ui/reddot/RedNoteBehaviour.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace GameLogic;
using Framework::SettingsStore;

namespace {

// Stands in for a window: owns the dot widgets made on plain objects.
struct DotHost : Framework::UIWidget {
    void BindTo(Engine::GameObject* go) {
        Bind(go, "DotHost", nullptr);
        RunCreate();
    }
};

class RedNoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("rednote-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        SettingsStore::Instance().Load(dir.string());
        SettingsStore::Instance().DeleteAll();
        Restart();
    }
    void TearDown() override {
        if (RedNoteMgr::IsValid()) RedNoteMgr::Instance().Release();
        std::filesystem::remove_all(dir);
    }
    // A new process: the manager is made again and the store read back from disk.
    RedNoteMgr& Restart() {
        if (RedNoteMgr::IsValid()) RedNoteMgr::Instance().Release();
        SettingsStore::Instance().Load(dir.string());
        return RedNoteMgr::Instance();
    }
    nlohmann::json Stored() { return Framework::SettingsJson::Get(SettingsStore::Instance(), "RedNote_BookHand"); }

    std::filesystem::path dir;
};

TEST_F(RedNoteTest, KeyTexts) {
    struct Case {
        std::vector<uint32_t> params;
        const char* key;
    } cases[] = {
        {{}, "BookHand"},
        {{4}, "BookHand-4"},
        {{4, 3}, "BookHand-4-3"},
        {{1, 2, 3}, "BookHand-1-2-3"},
        {{1, 2, 3, 4, 5}, "BookHand-1-2-3-4-5"},
        {{4294967295u}, "BookHand-4294967295"},
    };
    auto& mgr = RedNoteMgr::Instance();
    for (const Case& c : cases) {
        EXPECT_EQ(mgr.BuildKey(RedNoteNotify::BookHand, c.params), c.key);
        EXPECT_EQ(RedNoteMgr::GetKeyString("BookHand", c.params), c.key);
        std::vector<uint32_t> back;
        ASSERT_TRUE(RedNoteMgr::ParseKeyParams("BookHand", c.key, back)) << c.key;
        EXPECT_EQ(back, c.params);
    }
    std::vector<uint32_t> bad;
    for (const char* key : {"BookHand-", "BookHand-x", "BookHand--1", "BookHand-1a", "Other-1", "BookHand-99999999999"})
        EXPECT_FALSE(RedNoteMgr::ParseKeyParams("BookHand", key, bad)) << key;
    // A value without a name has no key (and logs).
    EXPECT_EQ(mgr.BuildKey(static_cast<RedNoteNotify>(7), {1}), "");
}

TEST_F(RedNoteTest, UnlockTurnsOnAncestorsAfterUpdateAndViewingTurnsThemOff) {
    auto& mgr = RedNoteMgr::Instance();
    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 4, 3);
    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 2, 0);
    // Pending: the leaf reads its new value, the parents are derived only on update.
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 4, 3));
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 4));
    mgr.OnUpdate();
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 4));
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand));
    EXPECT_TRUE(mgr.GetNotifyValue("BookHand-2"));

    // Viewing entry 3 of type 4: its type turns off, the root stays on for type 2.
    mgr.SetNotifyValue(RedNoteNotify::BookHand, false, 4, 3);
    mgr.OnUpdate();
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 4));
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand));
    mgr.SetNotifyValue(RedNoteNotify::BookHand, false, 2, 0);
    mgr.OnUpdate();
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand));

    // The tree: root -> type -> entry, each child listed once.
    const RedNoteCheckMgr* root = mgr.FindChecker("BookHand");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_childList, (std::vector<std::string>{"BookHand-4", "BookHand-2"}));
    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 4, 5);
    EXPECT_EQ(mgr.FindChecker("BookHand-4")->m_childList, (std::vector<std::string>{"BookHand-4-3", "BookHand-4-5"}));
    EXPECT_EQ(root->m_childList.size(), 2u);
}

TEST_F(RedNoteTest, OnAndOffBeforeUpdateChangesNothingButSavesBoth) {
    auto& mgr = RedNoteMgr::Instance();
    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 1, 1);
    EXPECT_EQ(Stored()["KeyValueSet"]["BookHand-1-1"], true);
    mgr.SetNotifyValue(RedNoteNotify::BookHand, false, 1, 1);
    EXPECT_EQ(Stored()["KeyValueSet"]["BookHand-1-1"], false);
    EXPECT_FALSE(mgr.FindItem("BookHand-1-1")->m_dirty);
    mgr.OnUpdate();
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand));
    // Saved straight to disk, not only in memory.
    EXPECT_FALSE(SettingsStore::Instance().HasPendingChanges());
}

TEST_F(RedNoteTest, FalseForUnseenKeyCreatesAndSavesNothing) {
    auto& mgr = RedNoteMgr::Instance();
    const size_t items = mgr.ItemCount();
    mgr.SetNotifyValue(RedNoteNotify::BookHand, false, 9, 9);
    EXPECT_EQ(mgr.FindItem("BookHand-9-9"), nullptr);
    EXPECT_EQ(mgr.FindItem("BookHand-9"), nullptr);
    EXPECT_EQ(mgr.ItemCount(), items);
    EXPECT_FALSE(SettingsStore::Instance().HasKey("RedNote_BookHand"));
    // None never reads on and has no count.
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::None, 1));
    EXPECT_EQ(mgr.GetNotifyPointNum(RedNoteNotify::None, {1}), 0);
}

TEST_F(RedNoteTest, RestartRestoresStoredNoticesAfterFirstUpdate) {
    {
        auto& mgr = RedNoteMgr::Instance();
        mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 4, 3);
        mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 5, 1);
        mgr.SetNotifyValue(RedNoteNotify::BookHand, false, 5, 1); // viewed: stored as false
        mgr.OnUpdate();
    }
    auto& mgr = Restart();
    EXPECT_FALSE(mgr.GetNotifyValue("BookHand-4-3"));
    mgr.LoadRedNoteData();
    mgr.OnUpdate();
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 4, 3));
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 4));
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand));
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 5));
}

TEST_F(RedNoteTest, BrokenStoredDataIsReportedAndKept) {
    auto& store = SettingsStore::Instance();
    // One unparsable key among good ones: the good ones still load.
    ASSERT_TRUE(store.SetJson("RedNote_BookHand", R"({"KeyValueSet":{"BookHand-x":true,"BookHand-3-1":true}})"));
    auto& mgr = RedNoteMgr::Instance();
    mgr.LoadRedNoteData();
    mgr.OnUpdate();
    EXPECT_TRUE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 3));
    EXPECT_EQ(Stored()["KeyValueSet"]["BookHand-x"], true);

    // A value of the wrong shape is set aside before a new object is written.
    ASSERT_TRUE(store.SetJson("RedNote_BookHand", R"([1,2])"));
    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 2, 2);
    EXPECT_EQ(Framework::SettingsJson::Get(store, "RedNote_BookHand.broken"), nlohmann::json::parse("[1,2]"));
    EXPECT_EQ(Stored()["KeyValueSet"]["BookHand-2-2"], true);
}

TEST_F(RedNoteTest, WidgetsShowTheirKeyAndUnbindWhenDestroyed) {
    auto& mgr = RedNoteMgr::Instance();
    Engine::GameObject* root = Engine::GameObject::Create("Window");
    DotHost host;
    host.BindTo(root);
    Engine::GameObject* plainGo = Engine::GameObject::Create("Dot", root->GetTransform());
    Engine::GameObject* imageGo = Engine::GameObject::Create("DotImage", root->GetTransform());
    Engine::GameObject::Create("Sibling", root->GetTransform());
    auto* image = imageGo->AddComponent<Framework::Image>();
    auto* plain = host.CreateWidget<RedNoteBehaviour>(plainGo);
    auto* tinted = host.CreateWidget<RedNoteBehaviour>(imageGo);
    ASSERT_TRUE(plain && tinted);
    std::vector<bool> calls;
    tinted->HaveRedNoteAction = [&](bool v) { calls.push_back(v); };

    plain->SetNotifyType(RedNoteNotify::BookHand);
    tinted->SetNotifyType(RedNoteNotify::BookHand, 4);
    EXPECT_FALSE(plainGo->ActiveSelf());
    EXPECT_FLOAT_EQ(image->Alpha(), 0.01f);
    EXPECT_EQ(imageGo->GetTransform()->GetSiblingIndex(), 2); // brought to the front

    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 4, 3);
    EXPECT_FALSE(plain->CurState()); // not before the update
    mgr.OnUpdate();
    EXPECT_TRUE(plainGo->ActiveSelf());
    EXPECT_FLOAT_EQ(image->Alpha(), 1.f);
    // Binding first unbinds (off), then shows the current value (off), then the update.
    EXPECT_EQ(calls, (std::vector<bool>{false, false, true}));

    // Destroyed widgets leave the key; later changes do not reach them.
    host.DestroyWidget(tinted);
    EXPECT_TRUE(mgr.FindItem("BookHand-4")->m_redNoteDic.empty());
    // Rebinding moves the widget to its new key.
    plain->SetNotifyType(RedNoteNotify::BookHand, 4, 3);
    EXPECT_TRUE(mgr.FindItem("BookHand")->m_redNoteDic.empty());
    EXPECT_TRUE(plain->CurState());
    mgr.SetNotifyValue(RedNoteNotify::BookHand, false, 4, 3);
    mgr.OnUpdate();
    EXPECT_FALSE(plainGo->ActiveSelf());
    plain->SetNotifyType(RedNoteNotify::None);
    EXPECT_TRUE(mgr.FindItem("BookHand-4-3")->m_redNoteDic.empty());
    Engine::GameObject::DestroyImmediate(root);
}

TEST_F(RedNoteTest, ClearAndLogoutResetValuesWithoutSaving) {
    auto& mgr = RedNoteMgr::Instance();
    mgr.AddDic("Lobby", {RedNoteNotify::BookHand});
    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 1, 2);
    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 1, 3);
    mgr.OnUpdate();
    EXPECT_TRUE(mgr.GetNotifyValue("Lobby"));
    mgr.ClearNotifyValue(RedNoteNotify::BookHand);
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand, 1, 2));
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand));
    EXPECT_FALSE(mgr.GetNotifyValue("Lobby"));
    EXPECT_EQ(Stored()["KeyValueSet"]["BookHand-1-2"], true); // the store keeps what was set

    mgr.SetNotifyValue(RedNoteNotify::BookHand, true, 1, 2);
    mgr.OnUpdate();
    mgr.OnRoleLogout();
    EXPECT_FALSE(mgr.GetNotifyValue(RedNoteNotify::BookHand));
    EXPECT_EQ(mgr.GetRedNoteByName("BookHand"), RedNoteNotify::BookHand);
    EXPECT_EQ(mgr.GetRedNoteByName("Nope"), RedNoteNotify::None);
}

} // namespace
