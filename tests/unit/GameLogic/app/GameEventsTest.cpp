/*
 * Follows typed events from the sender interfaces through the bus to the listeners. A caller
 * fetches an interface with GameEvent::Get, and a call on it reaches the listeners whose id and
 * argument types both match. The ids are interned from names. The fixture fills CodeTypes and
 * empties the bus, but registers no senders; a test does that itself, either in two passes or
 * through EventInterfaceHelper::Init. The last test puts a recording sender on the bus to see that
 * the guide code goes through the interface.
 */
#include "Framework/event/EventBus.h"
#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/GameLogicModule.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/IActorLogic.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/events/IBattleUI.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/app/events/ILoadingLogic.h"
#include "GameLogic/app/events/ILoginUI.h"
#include "GameLogic/app/events/RegisterEventInterface_Logic.h"
#include "GameLogic/app/events/RegisterEventInterface_UI.h"
#include "GameLogic/progression/guide/GuideManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace GameLogic;
using Framework::EventBus;

namespace {

// The game-logic module's types in CodeTypes and a bus without senders.
class GameEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old registry goes first, so Init works on a fresh instance that knows this module
        // alone.
        GameBase::CodeTypes::DestroyInstance();
        RegisterGameLogicTypes(m_Module);
        GameBase::CodeTypes::Instance().Init({&m_Module});
        EventBus::Instance().Clear();
    }
    void TearDown() override {
        EventBus::Instance().Clear();
        GameBase::CodeTypes::DestroyInstance();
    }
    // gtest builds a new fixture for each test, so the module starts empty every time. As a member
    // it outlives TearDown, where the registry that was given its address is destroyed.
    GameBase::CodeModule m_Module{"GameLogic"};
};

} // namespace

TEST(GameEventIds, NamesInternToStableIds) {
    // An id constant is the interned form of the string "Interface_Event.Member", so the same
    // spelling gives the same number wherever it is interned. A renamed constant needs its string
    // changed with it.
    EXPECT_EQ(GameEvent::Intern("IActorLogic_Event.ShipLaunch"), IActorLogic_Event::ShipLaunch);
    EXPECT_EQ(GameEvent::Intern("IActorLogic_Event.ShipLaunch"), GameEvent::Intern("IActorLogic_Event.ShipLaunch"));
    EXPECT_EQ(EventBus::NameOf(ICommonUI_Event::ShowSingleTips), "ICommonUI_Event.ShowSingleTips");
    EXPECT_NE(IActorLogic_Event::ShipLaunch, IActorLogic_Event::ShipIsLand);
    EXPECT_GT(IActorLogic_Event::PlayerMoveInput, 0);
}

TEST_F(GameEventsTest, TwoPassesRegisterAllSixSendersUnderInterfaceNames) {
    auto& bus = EventBus::Instance();
    // Before the first pass the lookup gives null and not a silent dummy, so a caller has to be
    // ready for that.
    EXPECT_EQ(GameEvent::Get<IActorLogic>(), nullptr);
    EXPECT_EQ(RegisterEventInterface_Logic::Register(bus), 3);
    EXPECT_NE(GameEvent::Get<IActorLogic>(), nullptr);
    EXPECT_NE(GameEvent::Get<ICommonLogic>(), nullptr);
    EXPECT_NE(GameEvent::Get<ILoadingLogic>(), nullptr);
    EXPECT_EQ(GameEvent::Get<IBattleUI>(), nullptr); // UI senders wait for the second pass

    // Each pass returns how many senders it registered: 3 for logic and 3 for UI make up the six
    // names checked below.
    EXPECT_EQ(RegisterEventInterface_UI::Register(bus), 3);
    for (const char* name : {"GameLogic.IActorLogic", "GameLogic.ICommonLogic", "GameLogic.ILoadingLogic",
                             "GameLogic.IBattleUI", "GameLogic.ICommonUI", "GameLogic.ILoginUI"})
        EXPECT_TRUE(bus.HasInterface(name)) << name;
    // Two helpers produce the interface name and must agree, or a sender could be stored under one
    // string and looked up under another.
    EXPECT_EQ(Framework::Utility::TypeFullName<IActorLogic>(), GameEvent::InterfaceName<IActorLogic>());
}

TEST_F(GameEventsTest, SendReachesOnlyListenersOfItsShape) {
    EventInterfaceHelper::Init();
    auto& bus = EventBus::Instance();
    std::vector<std::string> plain, item;
    // Both listeners share one id and differ only in shape: text, colour, size here, and name,
    // count, colour, size below. The template list names plain value types even though the
    // callbacks take const references.
    bus.AddEventListener<std::string, std::string, int>(
        ICommonUI_Event::ShowSingleTips, [&](const std::string& info, const std::string& color, int size) {
            plain.push_back(info + color + std::to_string(size));
        });
    bus.AddEventListener<std::string, int, std::string, int>(
        ICommonUI_Event::ShowSingleTips, [&](const std::string& name, int num, const std::string& color, int size) {
            item.push_back(name + std::to_string(num) + color + std::to_string(size));
        });

    ICommonUI* ui = GameEvent::Get<ICommonUI>();
    ASSERT_NE(ui, nullptr);
    // Three arguments pick the text overload: "hello", "#ffffff" and 46 are joined to
    // hello#ffffff46, and the item listener stays silent.
    ui->ShowSingleTips("hello", "#ffffff", 46);
    EXPECT_EQ(plain, (std::vector<std::string>{"hello#ffffff46"}));
    EXPECT_TRUE(item.empty());
    // Four arguments pick the item overload, so plain keeps its one entry while item receives gem,
    // 3, the colour and 40.
    ui->ShowSingleTips("gem", 3, "#37EF8C", 40);
    EXPECT_EQ(plain.size(), 1u);
    EXPECT_EQ(item, (std::vector<std::string>{"gem3#37EF8C40"}));
}

TEST_F(GameEventsTest, OwnerChangeShapesAreSeparateChannelsAndArgumentsKeepTheirOrder) {
    EventInterfaceHelper::Init();
    auto& bus = EventBus::Instance();
    int bare = 0;
    std::vector<int> uids;
    std::vector<std::pair<int, int>> lands;
    // The empty template list is a shape of its own. The call without arguments raises bare to 1,
    // and the later call with 17 reaches only the int listener, so bare stays at 1.
    bus.AddEventListener<>(IActorLogic_Event::PlanetOwnerChanged, [&] { ++bare; });
    bus.AddEventListener<int>(IActorLogic_Event::PlanetOwnerChanged, [&](int uid) { uids.push_back(uid); });
    bus.AddEventListener<int, int>(IActorLogic_Event::ShipIsLand,
                                   [&](int ship, int planet) { lands.emplace_back(ship, planet); });

    IActorLogic* actor = GameEvent::Get<IActorLogic>();
    ASSERT_NE(actor, nullptr);
    actor->PlanetOwnerChanged();
    actor->PlanetOwnerChanged(17);
    // Both parameters are ints, so a swap inside the sender would still compile. The unequal
    // values 4 and 9 make it show up as {9, 4}.
    actor->ShipIsLand(4, 9);
    actor->ShipLaunch(4); // nobody listens: nothing happens
    EXPECT_EQ(bare, 1);
    EXPECT_EQ(uids, (std::vector<int>{17}));
    EXPECT_EQ(lands, (std::vector<std::pair<int, int>>{{4, 9}}));
}

TEST_F(GameEventsTest, PurchaseSendsIdThenEntry) {
    EventInterfaceHelper::Init();
    auto& bus = EventBus::Instance();
    std::vector<std::string> order;
    bus.AddEventListener<int>(ICommonLogic_Event::SkinBuySuccessful,
                              [&](int id) { order.push_back("id" + std::to_string(id)); });
    // Same id as the listener above, but the shape is a whole entry, so the id call and the entry
    // call each reach one listener.
    bus.AddEventListener<HandBookData>(ICommonLogic_Event::SkinBuySuccessful,
                                       [&](const HandBookData& d) { order.push_back("data" + d.Name); });
    HandBookData data;
    data.ConfigID = 101;
    data.Name = "skin";
    ICommonLogic* logic = GameEvent::Get<ICommonLogic>();
    logic->SkinBuySuccessful(data.ConfigID);
    logic->SkinBuySuccessful(data);
    // The list is complete right after the two calls with nothing pumping the bus in between, so
    // delivery happens inside the send and keeps the order of the calls.
    EXPECT_EQ(order, (std::vector<std::string>{"id101", "dataskin"}));
}

namespace {
// Stands in for the registered ICommonUI sender and records what went through it.
struct RecordingCommonUI final : ICommonUI {
    // The bus takes ownership of the recorder, so results go to a vector owned by the test. That
    // vector is gone before TearDown clears the bus, so the recorder must not touch it when
    // destroyed.
    std::vector<std::string>& calls;
    explicit RecordingCommonUI(std::vector<std::string>& c) : calls(c) {}
    void OnHandBookDesChanged(const std::string&) override { calls.push_back("des"); }
    void ShowSingleTips(const std::string& info, const std::string&, int) override { calls.push_back("tip " + info); }
    void ShowSingleTips(const std::string& name, int num, const std::string&, int) override {
        calls.push_back("item " + name + std::to_string(num));
    }
    void ShowGuideTips(GuideTarget, const GuidePopupParam&) override { calls.push_back("guide"); }
    void CloseGuideTips(GuideTarget) override { calls.push_back("close"); }
    void GuideLaunchEffect(bool on) override { calls.push_back(on ? "launch on" : "launch off"); }
    void GuideCameraEffect(bool on) override { calls.push_back(on ? "camera on" : "camera off"); }
};
} // namespace

TEST_F(GameEventsTest, TutorialHintsGoThroughTheTypedSender) {
    std::vector<std::string> calls;
    // EventInterfaceHelper::Init is not called here, so on the bus emptied by SetUp the recorder
    // is the only ICommonUI sender.
    EventBus::Instance().RegWrapInterface<ICommonUI>(GameEvent::InterfaceName<ICommonUI>(),
                                                     std::make_unique<RecordingCommonUI>(calls));
    // The two calls use opposite flags, so the entries "launch on" and "camera off" show both the
    // right method and the right value arriving.
    GuideManager::Instance().LaunchGuideEffect(true);
    GuideManager::Instance().CamreGuideEffect(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"launch on", "camera off"}));
}
