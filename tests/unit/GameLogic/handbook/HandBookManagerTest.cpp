// The handbook's entries: pages and their order, lock flags from the store, level
// unlocks with their red dots, purchases with and without money, and what survives
// a restart.
#include "HandBookFixture.h"

#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"

#include <any>

using namespace HandBookTest;
using GameLogic::HandBookData;
using GameLogic::HandBookManager;
using GameLogic::RedNoteMgr;
using GameLogic::RedNoteNotify;

class HandBook : public HandBookTestBase {};

// The first row of a type fixes its page's place. Row 32 comes after the skin but still joins the
// planet page, which row 31 opened at position 0.
TEST_F(HandBook, PagesFollowTheTableOrderOfFirstAppearance) {
    auto& book = Book({{31, HandBookType::PLANET, -1, 1001},
                       {1, HandBookType::SKIN, 0},
                       {32, HandBookType::PLANET, -1, 1002},
                       {21, HandBookType::RACE, -1, 1001}});
    const auto& set = book.HandBookDataSet();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0].first, HandBookType::PLANET);
    EXPECT_EQ(set[1].first, HandBookType::SKIN);
    EXPECT_EQ(set[2].first, HandBookType::RACE);
    ASSERT_EQ(set[0].second.size(), 2u);
    EXPECT_EQ(set[0].second[0].ConfigID, 31);
    EXPECT_EQ(set[0].second[1].ConfigID, 32);
    // A type without rows has no page at all, rather than an empty one.
    EXPECT_EQ(book.GetPage(HandBookType::SHIP), nullptr);

    const HandBookData* d = book.GetData(32);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Name, "E32");
    // The fixture writes id * 10 here, so 32 gives 320, and the row's level arrives as UserData.
    EXPECT_EQ(d->ConfigData, 320);
    EXPECT_EQ(d->UserData, 1002);

    // Init again starts over rather than doubling the pages.
    book.Init();
    EXPECT_EQ(book.HandBookDataSet().size(), 3u);
    EXPECT_EQ(book.GetPage(HandBookType::PLANET)->size(), 2u);
}

// Cost 0 ignores the stored flag. With other costs the entry is locked unless false is stored, so
// a missing flag and a stored true give the same result.
TEST_F(HandBook, LockFollowsCostAndTheStoredFlag) {
    struct Case {
        int cost;
        int stored;
        bool locked;
    }; // stored: -1 none, 0 false, 1 true
    const Case cases[] = {
        {0, -1, false}, {0, 1, false},                 // free entries are always open
        {5, -1, true},  {5, 1, true},   {5, 0, false}, // bought in an earlier run
        {-1, -1, true}, {-1, 0, false},
    };
    std::vector<Row> rows;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int id = 100 + static_cast<int>(i);
        rows.push_back({id, HandBookType::SKIN, cases[i].cost});
        // The flags go in before Book, because Init reads them while it builds the entries. A case
        // with -1 leaves the key out, which is different from storing false.
        if (cases[i].stored >= 0) Store().SetBool(HandBookManager::LockKey(id), cases[i].stored == 1);
    }
    auto& book = Book(rows);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(book.GetData(100 + static_cast<int>(i))->IsLock, cases[i].locked);
    }
    // Pins the exact key text: players' saved flags are found by it, so another format would lock
    // their entries again.
    EXPECT_EQ(HandBookManager::LockKey(42), "HandBookData_Lock_42");
}

// Four planets cover the outcomes: 31 is passed over, 37 opens at 1002, 35 opens at 1003, and 36
// has the right level but a positive cost, so it is left to be bought.
TEST_F(HandBook, LevelUnlockNeedsTheExactLevelAndRaisesItsDotOnce) {
    auto& book = Book({{31, HandBookType::PLANET, -1, 1001},
                       {35, HandBookType::PLANET, -1, 1003},
                       {36, HandBookType::PLANET, 5, 1003}, // bought, not reached
                       {37, HandBookType::PLANET, -1, 1002}});
    auto& notes = RedNoteMgr::Instance();
    PlayerRef().SetPlayerCurLevel(1002);
    book.CheckLevelUnlock(HandBookType::PLANET);
    EXPECT_TRUE(book.GetData(31)->IsLock); // an earlier level was skipped: equality only
    EXPECT_TRUE(book.GetData(35)->IsLock);
    EXPECT_FALSE(book.GetData(37)->IsLock);

    PlayerRef().SetPlayerCurLevel(1003);
    book.CheckLevelUnlock(HandBookType::PLANET);
    EXPECT_FALSE(book.GetData(35)->IsLock);
    EXPECT_TRUE(book.GetData(36)->IsLock);
    // The default is true, so reading false proves that the flag was written and not merely
    // missing.
    EXPECT_FALSE(Store().GetBool(HandBookManager::LockKey(35), true));
    EXPECT_EQ(Logged("检查解锁,解锁图鉴项[E35]"), 1);
    notes.OnUpdate();
    // 4 is the number of the planet page, and 1 is the position of row 35 in it, not its id.
    EXPECT_TRUE(notes.GetNotifyValue(RedNoteNotify::BookHand, 4u, 1u)); // (page, index in page)
    // Asking with the page alone gives the combined state of its entries, which is what a tab
    // shows.
    EXPECT_TRUE(notes.GetNotifyValue(RedNoteNotify::BookHand, 4u));
    EXPECT_FALSE(notes.GetNotifyValue(RedNoteNotify::BookHand, 4u, 2u));

    // Seen, then the same level again: nothing is raised a second time.
    notes.SetNotifyValue(RedNoteNotify::BookHand, false, 4u, 1u);
    // Index 3 is row 37, whose dot was raised at level 1002. It must be cleared too, or the page's
    // dot would stay on and hide whether row 35 was raised again.
    notes.SetNotifyValue(RedNoteNotify::BookHand, false, 4u, 3u);
    notes.OnUpdate();
    // The level still equals 1003, so row 35 matches again. It is already open, so the check logs
    // that and leaves its dot off.
    book.CheckLevelUnlock(HandBookType::PLANET);
    notes.OnUpdate();
    EXPECT_FALSE(notes.GetNotifyValue(RedNoteNotify::BookHand, 4u));
    EXPECT_EQ(Logged("检查解锁,图鉴项[E35]已解锁,无需处理"), 1);
}

// Asking for a page that has no rows must neither fail nor create the page, so the count stays at
// one.
TEST_F(HandBook, LevelUnlockOfAMissingPageOnlyLogs) {
    auto& book = Book({{1, HandBookType::SKIN, 0}});
    book.CheckLevelUnlock(HandBookType::RACE);
    EXPECT_EQ(Logged("no level unlocks checked"), 1);
    EXPECT_EQ(book.HandBookDataSet().size(), 1u);
}

// Money equal to the price is enough: 600 - 600 leaves 0. The shared events vector records all
// three notices, which makes their order checkable.
TEST_F(HandBook, BuyingWithExactMoneyUnlocksAndAnnouncesInOrder) {
    auto& book = Book({{2, HandBookType::SKIN, 600}, {12, HandBookType::SHIP, 500}});
    PlayerRef().GainMoney(600);
    std::vector<std::string> events;
    auto& bus = Framework::EventBus::Instance();
    // Its address alone serves as the owner token, so one call can remove all three listeners; the
    // value is not used.
    const int owner = 0;
    // The first argument is 600 although the balance ends at 0, so it is not the new balance.
    bus.AddEventListener<int, int>(
        GameLogic::ICommonLogic_Event::MoneyChanged,
        [&](int changed, int) { events.push_back("money " + std::to_string(changed)); }, &owner);
    bus.AddEventListener<int>(
        GameLogic::ICommonLogic_Event::SkinBuySuccessful, [&](int id) { events.push_back("id " + std::to_string(id)); },
        &owner);
    // The same event name is sent with two signatures, an id and a whole entry, and each listener
    // receives the one matching its types. The id goes out first.
    bus.AddEventListener<HandBookData>(
        GameLogic::ICommonLogic_Event::SkinBuySuccessful,
        [&](const HandBookData& d) {
            events.push_back("entry " + std::to_string(d.ConfigID) + (d.IsLock ? " locked" : " open"));
        },
        &owner);

    // The window passes its own copy of the entry.
    const HandBookData copy = *book.GetData(2);
    // The copy was taken while the entry was locked. The event still says "open", so the purchase
    // changes the manager's own entry and announces that one, not the argument.
    EXPECT_TRUE(book.BuyHandBookItem(copy));
    // The listeners refer to the local events vector, so they must be gone before the test
    // returns.
    bus.RemoveAllListeners(&owner);

    EXPECT_EQ(PlayerRef().GetMoney(), 0);
    EXPECT_FALSE(book.GetData(2)->IsLock);
    // Buying one entry leaves the others locked, even on another page.
    EXPECT_TRUE(book.GetData(12)->IsLock);
    EXPECT_EQ(events, (std::vector<std::string>{"money 600", "id 2", "entry 2 open"}));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "解锁成功");
    EXPECT_EQ(tips[0].color, "#37EF8C");
    EXPECT_EQ(tips[0].size, 68);
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_unlock"});
    EXPECT_EQ(adOffers, 0);
}

// Three refusals: too little money, an entry already open, and an id the book does not know. Only
// the first gives the player feedback and an ad offer.
TEST_F(HandBook, RefusedPurchasesChangeNothing) {
    auto& book = Book({{1, HandBookType::SKIN, 0}, {2, HandBookType::SKIN, 600}});
    PlayerRef().GainMoney(599);

    EXPECT_FALSE(book.BuyHandBookItem(*book.GetData(2))); // one short
    EXPECT_EQ(adOffers, 1);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].text, "能量水晶不够");
    EXPECT_EQ(tips[0].color, "#DC2525");
    EXPECT_EQ(tips[0].size, 88);
    EXPECT_EQ(sounds, std::vector<std::string>{"ui_back"});

    // Clearing both lists lets the checks below show that the next two refusals add no tip and no
    // sound.
    tips.clear();
    sounds.clear();
    EXPECT_FALSE(book.BuyHandBookItem(*book.GetData(1))); // free, so already open
    EXPECT_EQ(Logged("图鉴已解锁，无需购买。状态出错请检查"), 1);
    HandBookData unknown = *book.GetData(2);
    // Keeps a valid locked entry and changes just its id, so the refusal can come only from the
    // failed lookup.
    unknown.ConfigID = 99;
    EXPECT_FALSE(book.BuyHandBookItem(unknown));

    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(adOffers, 1);
    EXPECT_EQ(PlayerRef().GetMoney(), 599);
    EXPECT_TRUE(book.GetData(2)->IsLock);
    // The key must be absent, not merely true: a refused purchase writes nothing to the store.
    EXPECT_FALSE(Store().HasKey(HandBookManager::LockKey(2)));
}

// Covers both ways of opening an entry, bought and reached by level, with entry 3 as the control
// that must stay locked.
TEST_F(HandBook, PurchasesAndLevelUnlocksSurviveARestart) {
    const std::vector<Row> rows = {
        {2, HandBookType::SKIN, 600}, {3, HandBookType::SKIN, 900}, {21, HandBookType::RACE, -1, 1001}};
    auto& book = Book(rows);
    PlayerRef().GainMoney(700);
    ASSERT_TRUE(book.BuyHandBookItem(*book.GetData(2)));
    PlayerRef().SetPlayerCurLevel(1001);
    book.CheckLevelUnlock(HandBookType::RACE);

    // A new launch: the store is read back from its file.
    Store().DeleteAll();
    // Memory was emptied just before, so the flags checked below can only have come from the file.
    ASSERT_TRUE(Store().Load(dir.string()));
    // Rebuilds the entries from the reloaded store; without it the old objects would still be open
    // and the test would prove nothing.
    book.Init();
    EXPECT_FALSE(book.GetData(2)->IsLock);
    EXPECT_TRUE(book.GetData(3)->IsLock);
    EXPECT_FALSE(book.GetData(21)->IsLock);
}

// Each write of the file holds all of a purchase or none of it.
TEST_F(HandBook, APurchaseIsOneWriteHoldingTheMoneyAndTheEntry) {
    auto& book = Book({{2, HandBookType::SKIN, 600}});
    PlayerRef().GainMoney(700);
    std::vector<std::pair<std::string, bool>> written; // money and lock flag of each write
    // Runs at each save and reads the file back through a separate store object, so it sees what
    // is on disk and not what the live store holds in memory.
    Store().SetSaveListener([&](bool ok, const std::string&) {
        Framework::SettingsStore disk;
        disk.Load(dir.string());
        // The lock flag defaults to true, so a file written before the entry was opened reads as
        // locked.
        written.push_back({ok ? disk.GetJson(GameLogic::Player::StoreKey) : "failed",
                           disk.GetBool(GameLogic::HandBookManager::LockKey(2), true)});
    });
    ASSERT_TRUE(book.BuyHandBookItem(*book.GetData(2)));
    // The listener refers to the local vector and must be removed before that goes out of scope.
    Store().SetSaveListener(nullptr);
    // Saving money and entry separately would give two writes, and a stop between them could take
    // the money without opening the skin. The one write holds 700 - 600 = 100 and an open entry.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_NE(written[0].first.find("\"Money\":100"), std::string::npos) << written[0].first;
    EXPECT_FALSE(written[0].second);
}
