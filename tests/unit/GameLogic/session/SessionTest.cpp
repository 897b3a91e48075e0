// The player profile, the session's start and the object pool.
#include "Framework/event/EventBus.h"
#include "Framework/settings/SettingsStore.h"
#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/HeroBeing.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/ConfigWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace GameLogic;

namespace {

struct SessionTest : ::testing::Test {
    void SetUp() override {
        static bool once = false;
        if (!once) {
            once = true;
            static GameBase::CodeModule module("GameLogic");
            EventInterfaceHelper::RegisterTypes(module);
            GameBase::CodeTypes::Instance().Init({&module});
            EventInterfaceHelper::Init();
        }
        dir = std::filesystem::temp_directory_path() / ("quarvel-session-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto& store = Framework::SettingsStore::Instance();
        store.Load(dir.string());
        store.DeleteAll();
        handle = Framework::EventBus::Instance().AddEventListener<int, int>(
            ICommonLogic_Event::MoneyChanged, [this](int a, int b) { money.push_back({a, b}); });
    }
    void TearDown() override {
        Framework::EventBus::Instance().RemoveEventListener(handle);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    int handle = 0;
    std::vector<std::pair<int, int>> money;
};

} // namespace

TEST_F(SessionTest, MoneyEventsAndTheFloorAtZero) {
    Player p;
    EXPECT_TRUE(p.IsNewPlayer());
    p.GainMoney(30);
    p.CostMoney(50);
    EXPECT_EQ(p.GetMoney(), 0);
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[0], (std::pair<int, int>{30, 0}));
    EXPECT_EQ(money[1], (std::pair<int, int>{50, 30}));  // the full cost and the old balance
    EXPECT_FALSE(p.IsMoneyEnough(1));
}

TEST_F(SessionTest, EverySavedChangeSurvivesAReload) {
    {
        Player p;
        p.SetPlayerCurLevel(7);
        p.UnlockScience(3);
        p.UnlockScience(3);  // listed twice
        p.SetCurRoleSkinIndex(2);
    }
    auto& store = Framework::SettingsStore::Instance();
    store.Load(dir.string());  // from the file, as a new run would
    Player again;
    EXPECT_EQ(again.GetCurLevelID(), 7);
    EXPECT_EQ(again.Data().UnlockScience, (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(again.GetCurRoleSkinIndex(), 2);
    EXPECT_TRUE(again.IsScienceUnlock(3));
    EXPECT_EQ(again.CurRoleSkinID, 100);
    EXPECT_EQ(again.CurShipSkinID, 1000);
}

TEST_F(SessionTest, SameSkinIndexDoesNotSaveAgain) {
    Player p;
    p.SetCurShipSkinIndex(1);
    auto& store = Framework::SettingsStore::Instance();
    store.DeleteKey(Player::StoreKey);
    store.Save();
    p.SetCurShipSkinIndex(1);  // equal: nothing stored
    EXPECT_FALSE(store.HasKey(Player::StoreKey));
}

TEST_F(SessionTest, ABrokenStoredProfileKeepsWhatItCanRead) {
    Framework::SettingsStore::Instance().SetJson(Player::StoreKey, R"({"isNew":false,"Money":"lots","CurLevelID":5})");
    Player p;
    EXPECT_FALSE(p.IsNewPlayer());
    EXPECT_EQ(p.GetMoney(), 0);
    EXPECT_EQ(p.GetCurLevelID(), 5);
}

TEST_F(SessionTest, FreshInstallStartsTheFirstLevelAndSavesFirst) {
    GameConfig::ConfigWriter w;
    w.WriteSize(2);
    for (int id : {42, 43}) {
        w.WriteInt(id); w.WriteString("L"); w.WriteString("D"); w.WriteInt(1); w.WriteInt(1); w.WriteFloat(1); w.WriteFloat(20);
        w.WriteInt(1); w.WriteInt(0); w.WriteInt(0); w.WriteSize(0); w.WriteInt(0); w.WriteString("");
    }
    GameConfig::ConfigBuffer buf(w.Take());
    GameConfig::ConfigSystem::Instance().Tables().SetTbLevel(std::make_unique<GameConfig::Common::TbLevel>(buf));
    auto& gm = GamePlayManager::Instance();
    gm.SetPlayer(std::make_unique<Player>());
    int started = -1;
    bool storedFirst = false;
    GamePlayManager::Hooks().StartLevel = [&](int32_t id) {
        started = id;
        Framework::SettingsStore::Instance().Load(dir.string());
        storedFirst = Player().GetCurLevelID() == 42 && !Player().IsNewPlayer();
    };
    gm.GameStart();
    EXPECT_EQ(started, 42);
    EXPECT_TRUE(storedFirst);
    gm.GameStart();  // no longer new: continues at the stored level
    EXPECT_EQ(started, 42);
    money.clear();
    gm.AllocateReward(0, 1);
    EXPECT_TRUE(money.empty());
    gm.AllocateReward(10, 1);
    EXPECT_EQ(gm.GetPlayer()->GetMoney(), 10);
    GamePlayManager::Hooks().StartLevel = nullptr;
    gm.SetPlayer(nullptr);
}

TEST(ObjectPool, OldestFirstPerExactTypeAndClearedOnDemand) {
    PoolManager& pool = PoolManager::Instance();
    pool.ClearAllObject();
    EXPECT_FALSE(pool.CheckObjectCache<Being>());
    auto a = pool.PopObject<Being>();  // empty pool: a new one
    auto b = pool.PopObject<Being>();
    Being* first = a.get();
    Being* second = b.get();
    pool.PushObject(std::move(a));
    pool.PushObject(std::move(b));
    pool.PushObject(std::make_unique<HeroBeing>());  // a hero parks in its own pool
    EXPECT_EQ(pool.ObjectCount("GameLogic.Being"), 2u);
    EXPECT_EQ(pool.ObjectCount("GameLogic.HeroBeing"), 1u);
    EXPECT_EQ(pool.PopObject<Being>().get(), first);
    auto again = pool.PopObject<Being>();
    EXPECT_EQ(again.get(), second);
    pool.PushObject(std::move(again));
    pool.ClearAllObject();
    EXPECT_FALSE(pool.CheckObjectCache<Being>());
    EXPECT_NE(pool.PopObject<Being>(), nullptr);
}
