// Buying science: node states, prerequisites, money, tips, the ad offer, failures
// of effect creation, and what the profile keeps across runs.
#include "ScienceFixture.h"

#include "Engine/app/Logger.h"

using namespace ScienceTest;
using GameLogic::ScienceItemState;

namespace {
// Collects the error lines written while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    int id;
    // The logger keeps this object's address as its user pointer, so the log must stay where it
    // was built while it is listening. What was logged before construction is not in the list,
    // which is why the tests choose with care where they declare one.
    ErrorLog() {
        id = Engine::Logger::AddListener(
            [](void* user, Engine::LogLevel level, std::string_view m) {
                // Keeps Error and any level ranked above it. The view is copied into a string of
                // its own, so the line can be read after the call.
                if (level >= Engine::LogLevel::Error) static_cast<ErrorLog*>(user)->lines.emplace_back(m);
            },
            this);
    }
    // Without this the logger would go on calling into a destroyed object once the test's scope
    // ends.
    ~ErrorLog() { Engine::Logger::RemoveListener(id); }
    // A substring match, so a test can name the telling part of a message and ignore what
    // surrounds it.
    bool Has(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

// 1 -> 2 -> 3, and 4 alone with an effect class nobody registered.
std::vector<SciRow> Chain() {
    // The fourth list is the prerequisites and the number after it the cost. Nodes 1 and 4 have no
    // prerequisite, so they are the roots.
    return {{1, "MoveSpeed", {5.f}, {}, 100},
            {2, "GrowSpeed", {-0.4f}, {1}, 200, 0.f, 1.f},
            {3, "ShipSpeed", {1.5f}, {2}, 300, 0.f, 2.f},
            {4, "NoSuchEffect", {1.f}, {}, 10, 1.f, 0.f}};
}
} // namespace

class ScienceTree : public ScienceTestBase {};

// Lock means the node can be bought now, Disable that a prerequisite is not owned yet. With an
// empty profile the roots 1 and 4 are Lock, and 2 and 3 are Disable.
TEST_F(ScienceTree, FreshProfileLocksRootsAndDisablesTheRest) {
    auto& tree = Tree(Chain());
    EXPECT_EQ(tree.GetData(1)->State, ScienceItemState::Lock);
    EXPECT_EQ(tree.GetData(2)->State, ScienceItemState::Disable);
    EXPECT_EQ(tree.GetData(3)->State, ScienceItemState::Disable);
    // The state follows from prerequisites and ownership alone; that the effect class is unknown
    // shows up at the purchase.
    EXPECT_EQ(tree.GetData(4)->State, ScienceItemState::Lock);
    EXPECT_EQ(tree.GetData(99), nullptr);
    EXPECT_TRUE(tree.ScienceList().empty());
}

TEST_F(ScienceTree, BuyingWithExactMoneyUnlocksAndOpensTheNextNode) {
    auto& tree = Tree(Chain());
    // Equal to the cost of node 1, so a balance that just covers the price has to be enough and
    // ends at 0.
    PlayerRef().GainMoney(100);
    ASSERT_TRUE(tree.BuyScience(1));
    EXPECT_EQ(PlayerRef().GetMoney(), 0);
    EXPECT_EQ(tree.GetData(1)->State, ScienceItemState::Unlock);
    EXPECT_EQ(tree.GetData(2)->State, ScienceItemState::Lock); // in the same call
    // A purchase opens one step of the chain: node 2 is Lock but not owned, so 3 still lacks its
    // prerequisite.
    EXPECT_EQ(tree.GetData(3)->State, ScienceItemState::Disable);
    EXPECT_EQ(tree.ScienceList().size(), 1u);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "科技升级成功");
    EXPECT_EQ(tips[0].color, "#37EF8C");
    EXPECT_EQ(tips[0].size, 68);
    EXPECT_EQ(PlayerRef().Data().UnlockScience, std::vector<int32_t>{1});
}

TEST_F(ScienceTree, RefusalsTakeNothingAndSayWhy) {
    auto& tree = Tree(Chain());
    PlayerRef().GainMoney(150);
    // Sets up the cases below: 150 - 100 leaves 50, node 1 is owned and node 2 is within reach but
    // costs 200.
    ASSERT_TRUE(tree.BuyScience(1)); // 50 left
    tips.clear();

    struct Case {
        int id;
        const char* tip;
        int size;
        int ads;
    };
    const Case cases[] = {
        {1, "该科技状态错误", 46, 0}, // bought already
        {3, "该科技状态错误", 46, 0}, // prerequisite missing
        {77, "该科技数据不存在", 46, 0},
        {2, "能量水晶不够", 68, 1}, // 200 > 50: the ad offer opens
    };
    // The cases share one tree and one profile. A refusal changes neither, so each case starts
    // from the same 50 crystals and their order does not matter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        tips.clear();
        adOffers = 0;
        EXPECT_FALSE(tree.BuyScience(c.id));
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(tips[0].text, c.tip);
        EXPECT_EQ(tips[0].color, "#DC2525");
        EXPECT_EQ(tips[0].size, c.size);
        EXPECT_EQ(adOffers, c.ads);
        EXPECT_EQ(PlayerRef().GetMoney(), 50);
    }
    EXPECT_EQ(tree.GetData(2)->State, ScienceItemState::Lock);
    EXPECT_EQ(PlayerRef().Data().UnlockScience, std::vector<int32_t>{1});
    EXPECT_EQ(tree.ScienceList().size(), 1u);
}

TEST_F(ScienceTree, AnEffectThatCannotBeMadeCostsNothing) {
    auto& tree = Tree(Chain());
    ErrorLog errors;
    // Exactly the price of node 4, which has no prerequisite either, so the missing effect class
    // is the one thing left to refuse the purchase.
    PlayerRef().GainMoney(10);
    EXPECT_FALSE(tree.BuyScience(4));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "科技升级失败");
    EXPECT_EQ(tips[0].size, 68);
    // The effect has to exist before money or profile are touched; otherwise the player would pay
    // for a node that does nothing.
    EXPECT_EQ(PlayerRef().GetMoney(), 10);
    EXPECT_EQ(tree.GetData(4)->State, ScienceItemState::Lock);
    EXPECT_TRUE(PlayerRef().Data().UnlockScience.empty());
    EXPECT_TRUE(tree.ScienceList().empty());
    EXPECT_TRUE(errors.Has("当前已加载的程序找不到该类型 NoSuchEffect"));
}

TEST_F(ScienceTree, BoughtNodesComeBackAfterARestart) {
    {
        auto& tree = Tree(Chain());
        PlayerRef().GainMoney(1000);
        ASSERT_TRUE(tree.BuyScience(1));
        ASSERT_TRUE(tree.BuyScience(2));
    }
    // The profile is stored as one JSON text under this key, with the bought ids in the order of
    // purchase.
    const std::string saved = Framework::SettingsStore::Instance().GetJson("Player");
    EXPECT_NE(saved.find("\"UnlockScience\":[1,2]"), std::string::npos) << saved;

    // A new run: the store is read back from disk, the profile and the tree rebuilt.
    Framework::SettingsStore::Instance().Load(dir.string());
    GameLogic::GamePlayManager::Instance().SetPlayer(std::make_unique<GameLogic::Player>());
    auto& tree = Tree(Chain());
    EXPECT_EQ(tree.GetData(1)->State, ScienceItemState::Unlock);
    EXPECT_EQ(tree.GetData(2)->State, ScienceItemState::Unlock);
    // Node 3 was never bought; it is Lock because the restored node 2 fulfils its prerequisite.
    EXPECT_EQ(tree.GetData(3)->State, ScienceItemState::Lock);
    ASSERT_EQ(tree.ScienceList().size(), 2u);
    // 1000 - 100 - 200: rebuilding the tree does not charge for the owned nodes again.
    EXPECT_EQ(PlayerRef().GetMoney(), 700);

    // ...and their effects act in the next level.
    BattleTest::World w;
    // Race 1 gets the science: the base speed of 30 plus the 5 of MoveSpeed. Race 2 stays at 30.
    for (GameLogic::Being* b : w.RaceById(1)->BeingList) EXPECT_FLOAT_EQ(b->Data.Speed, 35.f);
    for (GameLogic::Being* b : w.RaceById(2)->BeingList) EXPECT_FLOAT_EQ(b->Data.Speed, 30.f);
}

TEST_F(ScienceTree, AMissingEffectClassOfABoughtNodeIsOnlyLogged) {
    // Has to come before Tree(), which builds the node states from the profile as it is at that
    // moment.
    PlayerRef().UnlockScience(4);
    // Declared before the tree because the error is written while the tree is being built.
    ErrorLog errors;
    auto& tree = Tree(Chain());
    // The player keeps the node although no effect could be made for it, so the state and the
    // effect list differ here.
    EXPECT_EQ(tree.GetData(4)->State, ScienceItemState::Unlock);
    EXPECT_TRUE(tree.ScienceList().empty());
    EXPECT_TRUE(errors.Has("当前已加载的程序找不到该类型 NoSuchEffect"));
}

TEST_F(ScienceTree, PurchaseDuringALevelWaitsForTheNextRace) {
    auto& tree = Tree(Chain());
    PlayerRef().GainMoney(100);
    {
        // The races of this level exist before the purchase. Even a being created afterwards has
        // the plain 30, because the science is applied to a race and not looked up at each birth.
        BattleTest::World w;
        ASSERT_TRUE(tree.BuyScience(1));
        GameLogic::Being* born = w.RaceById(1)->CreateBeing();
        EXPECT_FLOAT_EQ(born->Data.Speed, 30.f);
    }
    // Built after the purchase, so its race takes the effect: 30 + 5.
    BattleTest::World next;
    EXPECT_FLOAT_EQ(next.RaceById(1)->BeingList.front()->Data.Speed, 35.f);
}

// Each write of the file holds all of a purchase or none of it: a kill between a
// write of the money and one of the node lost the crystals.
TEST_F(ScienceTree, APurchaseIsOneWriteHoldingTheMoneyAndTheNode) {
    auto& tree = Tree(Chain());
    PlayerRef().GainMoney(150);
    auto& store = Framework::SettingsStore::Instance();
    std::vector<std::string> written; // the profile as each write left it on disk
    // Set after the money is granted, so that a write made by the grant is not counted with those
    // of the purchase.
    store.SetSaveListener([&](bool ok, const std::string&) {
        // A second store loaded from the same directory shows what is really on disk; the shared
        // instance would answer from memory.
        Framework::SettingsStore disk;
        disk.Load(dir.string());
        written.push_back(ok ? disk.GetJson(GameLogic::Player::StoreKey) : "failed");
    });
    ASSERT_TRUE(tree.BuyScience(1));
    // The listener refers to locals of this test, so it must be gone before they are.
    store.SetSaveListener(nullptr);
    ASSERT_EQ(written.size(), 1u);
    // 150 - 100, in the same text as the node checked below.
    EXPECT_NE(written[0].find("\"Money\":50"), std::string::npos) << written[0];
    EXPECT_NE(written[0].find("\"UnlockScience\":[1]"), std::string::npos) << written[0];
}
