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

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
        dir = std::filesystem::temp_directory_path() /
              ("quarvel-session-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto& store = Framework::SettingsStore::Instance();
        store.Load(dir.string());
        store.DeleteAll();
        handle = Framework::EventBus::Instance().AddEventListener<int, int>(ICommonLogic_Event::MoneyChanged,
                                                                            [this](int a, int b) {
                                                                                money.push_back({a, b});
                                                                            });
    }
    void TearDown() override {
        Framework::EventBus::Instance().RemoveEventListener(handle);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    int handle = 0;
    std::vector<std::pair<int, int>> money;
};

void SetLevels(std::initializer_list<int> ids) {
    GameConfig::ConfigWriter w;
    w.WriteSize(static_cast<int32_t>(ids.size()));
    for (int id : ids) {
        w.WriteInt(id);
        w.WriteString("L");
        w.WriteString("D");
        w.WriteInt(1);
        w.WriteInt(1);
        w.WriteFloat(1);
        w.WriteFloat(20);
        w.WriteInt(1);
        w.WriteInt(0);
        w.WriteInt(0);
        w.WriteSize(0);
        w.WriteInt(0);
        w.WriteString("");
    }
    GameConfig::ConfigBuffer buf(w.Take());
    GameConfig::ConfigSystem::Instance().Tables().SetTbLevel(std::make_unique<GameConfig::Common::TbLevel>(buf));
}

} // namespace

TEST_F(SessionTest, MoneyEventsAndTheFloorAtZero) {
    Player p;
    EXPECT_TRUE(p.IsNewPlayer());
    p.GainMoney(30);
    p.CostMoney(50);
    EXPECT_EQ(p.GetMoney(), 0);
    ASSERT_EQ(money.size(), 2u);
    EXPECT_EQ(money[0], (std::pair<int, int>{30, 0}));
    EXPECT_EQ(money[1], (std::pair<int, int>{50, 30})); // the full cost and the old balance
    EXPECT_FALSE(p.IsMoneyEnough(1));
}

TEST_F(SessionTest, EverySavedChangeSurvivesAReload) {
    {
        Player p;
        p.SetPlayerCurLevel(7);
        p.UnlockScience(3);
        p.UnlockScience(3); // listed twice
        p.SetCurRoleSkinIndex(2);
    }
    auto& store = Framework::SettingsStore::Instance();
    store.Load(dir.string()); // from the file, as a new run would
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
    p.SetCurShipSkinIndex(1); // equal: nothing stored
    EXPECT_FALSE(store.HasKey(Player::StoreKey));
}

// A field of the wrong type must not turn into its default and be saved over the
// only copy: the stored profile is kept aside byte for byte first.
TEST_F(SessionTest, AnUnreadableProfileIsKeptAsideBeforeAnythingIsSavedOverIt) {
    const std::string stored = R"({"CurLevelID":5,"Money":12.5,"UnlockScience":[1,"x"],"isNew":false})";
    auto& store = Framework::SettingsStore::Instance();
    store.SetJson(Player::StoreKey, stored);
    store.Save();
    Player p;
    EXPECT_FALSE(p.IsNewPlayer());
    EXPECT_EQ(p.GetCurLevelID(), 5); // what could be read is kept
    EXPECT_EQ(p.GetMoney(), 0);
    ASSERT_FALSE(p.KeptAsidePath().empty());
    EXPECT_EQ(std::filesystem::path(p.KeptAsidePath()).parent_path(), dir);
    std::ifstream in(p.KeptAsidePath());
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, stored + "\n");
    p.GainMoney(3); // now saving is safe

    // A whole number written as a float is read; no copy is made.
    store.SetJson(Player::StoreKey, R"({"Money":120.0})");
    Player q;
    EXPECT_EQ(q.GetMoney(), 120);
    EXPECT_TRUE(q.KeptAsidePath().empty());
}

TEST_F(SessionTest, AProfileThatCannotBeKeptAsideIsNeverSavedOver) {
    const auto blocker = dir / "blocker";
    std::ofstream(blocker.string()) << ""; // a file where the data folder should be
    auto& store = Framework::SettingsStore::Instance();
    store.Load((blocker / "data").string());
    const std::string stored = R"({"Money":"lots"})";
    store.SetJson(Player::StoreKey, stored);
    Player p;
    EXPECT_TRUE(p.SavesBlocked());
    std::filesystem::remove(blocker); // saves would work now, but not over it
    p.GainMoney(10);
    EXPECT_EQ(store.GetJson(Player::StoreKey), stored);
}

TEST_F(SessionTest, MoneySaturatesInsteadOfOverflowing) {
    struct Case {
        int32_t start, gain, cost, want;
    };
    const Case cases[] = {
        {INT32_MAX - 5, 10, 0, INT32_MAX},
        {INT32_MAX, INT32_MAX, 0, INT32_MAX},
        {5, INT32_MIN, 0, INT32_MIN + 5}, // a negative gain (developer window)
        {10, 0, INT32_MIN, INT32_MAX},    // 10 - INT32_MIN
        {10, 0, INT32_MAX, 0},
        {-5, 0, INT32_MAX, 0},
    };
    for (const Case& c : cases) {
        Framework::SettingsStore::Instance().SetJson(Player::StoreKey, "{\"Money\":" + std::to_string(c.start) + "}");
        Player p;
        if (c.gain) p.GainMoney(c.gain);
        if (c.cost) p.CostMoney(c.cost);
        EXPECT_EQ(p.GetMoney(), c.want) << c.start << " + " << c.gain << " - " << c.cost;
    }
}

// Stored values outside what the game can hold are mended on reading, with a log
// line; before, -2147483648 crystals were taken as they stood.
TEST_F(SessionTest, StoredValuesOutOfRangeAreClampedWhenRead) {
    auto& store = Framework::SettingsStore::Instance();
    store.SetJson(Player::StoreKey,
                  R"({"Money":-2147483648,"CurLevelID":-3,"CurRoleSkinIndex":-1,"CurShipSkinIndex":2,"isNew":false})");
    LogCapture log;
    Player p;
    EXPECT_EQ(p.GetMoney(), 0);
    EXPECT_EQ(p.GetCurLevelID(), 0);
    EXPECT_EQ(p.GetCurRoleSkinIndex(), 0);
    EXPECT_EQ(p.GetCurShipSkinIndex(), 2);
    EXPECT_TRUE(log.Contains("玩家数据字段Money的值-2147483648超出范围，改为0"));
    EXPECT_TRUE(p.KeptAsidePath().empty()); // mended, not unreadable
}

// An unreadable field that nothing rewrites is seen at every start: it is kept once,
// and distinct damaged profiles keep at most three copies in all.
TEST_F(SessionTest, AnUnreadableProfileIsKeptOnceAndCopiesDoNotPileUp) {
    auto& store = Framework::SettingsStore::Instance();
    auto copies = [this] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            n += e.path().filename().string().rfind("Player.broken-", 0) == 0;
        return n;
    };
    const std::string stored = R"({"Money":"lots","CurLevelID":1005})";
    store.SetJson(Player::StoreKey, stored);
    std::string first;
    for (int start = 0; start < 10; ++start) {
        Player p;
        if (start == 0) first = p.KeptAsidePath();
        EXPECT_EQ(p.KeptAsidePath(), first);
    }
    EXPECT_EQ(copies(), 1);
    for (int i = 0; i < 5; ++i) {
        store.SetJson(Player::StoreKey, R"({"Money":"lots","CurLevelID":)" + std::to_string(i) + "}");
        Player p;
        EXPECT_FALSE(p.KeptAsidePath().empty());
    }
    EXPECT_EQ(copies(), 3);
}

// The start menu says once that the save could not be read, and where it went.
TEST_F(SessionTest, AKeptAsideSaveIsToldOnTheStartMenu) {
    auto& store = Framework::SettingsStore::Instance();
    std::ofstream((dir / "settings.json").string()) << "{\"Player\": {\"Money\": 5";
    store.Load(dir.string());
    std::vector<std::string> tips;
    GamePlayManager::Hooks().ShowTips = [&](const std::string& text, const std::string&, int) { tips.push_back(text); };
    auto& gm = GamePlayManager::Instance();
    gm.GameLaunch();
    ASSERT_EQ(tips.size(), 1u);
    const std::string kept = std::filesystem::path(store.KeptAsidePath()).filename().string();
    EXPECT_EQ(tips[0], "存档无法读取，已从新存档开始；原文件已另存为" + kept);
    gm.GameExit();
    gm.SetPlayer(nullptr);
    // The next start reads a good file: nothing to say.
    store.Load(dir.string());
    tips.clear();
    gm.GameLaunch();
    EXPECT_TRUE(tips.empty());
    gm.GameExit();
    GamePlayManager::Hooks().ShowTips = nullptr;
    gm.SetPlayer(nullptr);
}

// The game's exit status reads the store's last result; the player gets one tip
// per run of failures, and the next change tries again.
TEST_F(SessionTest, AFailedSaveTipsOnceAndTheNextChangeRetries) {
    const auto blocker = dir / "blocker";
    std::ofstream(blocker.string()) << "";
    auto& store = Framework::SettingsStore::Instance();
    store.Load((blocker / "data").string());
    std::vector<std::string> tips;
    GamePlayManager::Hooks().ShowTips = [&](const std::string& text, const std::string&, int) { tips.push_back(text); };
    store.SetInt("LoginRecord", 1);
    store.Save(); // the login saves before the session starts: told once the menu is up
    auto& gm = GamePlayManager::Instance();
    gm.GameLaunch();
    EXPECT_EQ(tips.size(), 1u);
    Player& p = *gm.GetPlayer();
    p.GainMoney(30);
    p.GainMoney(5);
    EXPECT_EQ(tips.size(), 1u);
    EXPECT_TRUE(store.LastSaveFailed());
    std::filesystem::remove(blocker);
    p.SetPlayerCurLevel(1002);
    EXPECT_FALSE(store.LastSaveFailed());
    store.Load((blocker / "data").string());
    EXPECT_EQ(Player().GetMoney(), 35);
    EXPECT_EQ(tips.size(), 1u);
    gm.GameExit();
    GamePlayManager::Hooks().ShowTips = nullptr;
    gm.SetPlayer(nullptr);
}

TEST_F(SessionTest, FreshInstallStartsTheFirstLevelAndSavesFirst) {
    SetLevels({42, 43});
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
    gm.GameStart(); // no longer new: continues at the stored level
    EXPECT_EQ(started, 42);
    money.clear();
    gm.AllocateReward(0, 1);
    EXPECT_TRUE(money.empty());
    gm.AllocateReward(10, 1);
    EXPECT_EQ(gm.GetPlayer()->GetMoney(), 10);
    GamePlayManager::Hooks().StartLevel = nullptr;
    gm.SetPlayer(nullptr);
}

// Content that dropped the saved level: continue at the first level not yet won.
TEST_F(SessionTest, ASavedLevelThatNoLongerExistsFallsBackToTheNextExistingOne) {
    SetLevels({42, 43, 45});
    // An existing level is kept, a missing one moves up to the next higher id (44 to 45, 10 to
    // 42), and an id past the end gives the last level (99 to 45).
    const std::pair<int, int> cases[] = {{43, 43}, {44, 45}, {10, 42}, {0, 42}, {99, 45}};
    for (auto [saved, want] : cases) EXPECT_EQ(GamePlayManager::LevelToContinue(saved), want) << saved;

    Framework::SettingsStore::Instance().SetJson(Player::StoreKey, R"({"isNew":false,"CurLevelID":44})");
    auto& gm = GamePlayManager::Instance();
    gm.SetPlayer(std::make_unique<Player>());
    int started = -1;
    GamePlayManager::Hooks().StartLevel = [&](int32_t id) { started = id; };
    LogCapture log;
    gm.GameStart();
    EXPECT_EQ(started, 45);
    EXPECT_TRUE(log.Contains("44")) << "the fallback is logged";
    // The replacement level is saved too: a reload gives 45, not the 44 stored before.
    Framework::SettingsStore::Instance().Load(dir.string());
    EXPECT_EQ(Player().GetCurLevelID(), 45);
    GamePlayManager::Hooks().StartLevel = nullptr;
    gm.SetPlayer(nullptr);
}

TEST(ObjectPool, OldestFirstPerExactTypeAndClearedOnDemand) {
    PoolManager& pool = PoolManager::Instance();
    pool.ClearAllObject();
    EXPECT_FALSE(pool.CheckObjectCache<Being>());
    auto a = pool.PopObject<Being>(); // empty pool: a new one
    auto b = pool.PopObject<Being>();
    Being* first = a.get();
    Being* second = b.get();
    pool.PushObject(std::move(a));
    pool.PushObject(std::move(b));
    pool.PushObject(std::make_unique<HeroBeing>()); // a hero parks in its own pool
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
