// The start menu's wheel, strip, start button and purchases, and the settings
// popup's volumes, on the real window manager with the real layouts and small
// fixture tables.
#include "Engine/app/Application.h"
#include "Engine/audio/Audio.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/event/EventBus.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/Slider.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"
#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/UITypes.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/startmenu/GameSettingPopup.h"
#include "GameLogic/ui/startmenu/RoleSkinItem.h"
#include "GameLogic/ui/startmenu/ShipSkinItem.h"
#include "GameLogic/ui/startmenu/StartMenuTypes.h"
#include "GameLogic/ui/startmenu/StartMenuWindow.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/ConfigWriter.h"
#include "support/HeadlessUI.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace GameLogic;

namespace {

// One handbook row of the fixture: `config` is the id of the skin or ship it stands for, so {2,
// SKIN, 600, 101} is handbook item 2, which holds skin 101 at a cost of 600.
struct Entry {
    int id;
    HandBookType type;
    int cost;
    int config;
};

// Writes the row count, then each row through `writeRow`, and builds the table from those bytes,
// so the fixture passes through the table's own reading constructor. `writeRow` must therefore
// write its fields in the order and types that constructor reads.
template <class Table, class Rows, class Fn>
std::unique_ptr<Table> Encode(const Rows& rows, Fn&& writeRow) {
    GameConfig::ConfigWriter w;
    w.WriteSize(static_cast<int32_t>(rows.size()));
    for (const auto& r : rows) writeRow(w, r);
    GameConfig::ConfigBuffer buf(w.Take());
    return std::make_unique<Table>(buf);
}

// Skins 100..10x and ships 1000..100x; the handbook entries decide what is locked
// (Cost 0: free; Cost > 0: locked until bought).
void InstallTables(const std::vector<Entry>& entries) {
    using namespace GameConfig;
    // Replaces three tables of the shared config system. They stay in place after a test; the next
    // call to Open swaps in its own.
    auto& t = ConfigSystem::Instance().Tables();
    // These lists stay the same whatever `entries` holds. The length of the wheel and strip
    // follows the handbook: with one skin entry the wheel has one role although three skins are in
    // the table.
    std::vector<int> skins = {100, 101, 102}, ships = {1000, 1001, 1002};
    t.SetTbSkin(Encode<Common::TbSkin>(skins, [](ConfigWriter& w, int id) {
        w.WriteInt(id);
        w.WriteString("K");
        w.WriteString("Icon_Skin_" + std::to_string(id));
        w.WriteString("Skin_" + std::to_string(id));
        w.WriteString("Idle_Skin_" + std::to_string(id));
        w.WriteFloat(1.f);
    }));
    t.SetTbShip(Encode<Common::TbShip>(ships, [](ConfigWriter& w, int id) {
        w.WriteInt(id);
        w.WriteString("S");
        w.WriteString("");
        w.WriteString("ShipEntity");
        w.WriteString("Ship_" + std::to_string(id));
        w.WriteFloat(10.f);
        w.WriteFloat(1.f);
    }));
    t.SetTbHandBook(Encode<Common::TbHandBook>(entries, [](ConfigWriter& w, const Entry& e) {
        w.WriteInt(e.id);
        w.WriteString("E" + std::to_string(e.id));
        w.WriteString("");
        w.WriteInt(static_cast<int32_t>(e.type));
        w.WriteInt(e.cost);
        w.WriteString("icon");
        w.WriteInt(e.config);
        w.WriteInt(0);
    }));
}

// Role index 1 is the locked one (skin 101). Ship 1001 is locked too, so the strip starts with
// 1000 and 1002, and strip index 1 means ship 1002, not 1001.
const std::vector<Entry> kStandard = {
    {1, HandBookType::SKIN, 0, 100},   {2, HandBookType::SKIN, 600, 101},   {3, HandBookType::SKIN, 0, 102},
    {11, HandBookType::SHIP, 0, 1000}, {12, HandBookType::SHIP, 500, 1001}, {13, HandBookType::SHIP, 0, 1002},
};

class StartMenuTest : public ::testing::Test {
protected:
    // Starts the UI once per process. googletest calls this again when the tests are repeated, and
    // the static flag keeps the types and wiring from being registered twice.
    static void SetUpTestSuite() {
        static bool once = false;
        if (once) return;
        once = true;
        ASSERT_NO_FATAL_FAILURE(TestSupport::StartUIFromSource({"content/ui", "content/anim"}));
        // Static because CodeTypes is given its address, and the tests run long after this
        // function returns. The event types are registered on it before Init receives it.
        static GameBase::CodeModule module("GameLogic");
        EventInterfaceHelper::RegisterTypes(module);
        GameBase::CodeTypes::Instance().Init({&module});
        EventInterfaceHelper::Init();
        RegisterCommonUITypes();
        WireCommonUI();
        RegisterStartMenuTypes();
        WireStartMenu();
    }

    // Gives each test an empty profile. The settings store is replaced before the Player is made,
    // since a Player takes its saved choices from that store.
    void SetUp() override {
        dir = TestSupport::UseFreshSettingsStore("quarvel-home-" + TestSupport::CurrentTestName());
        log.emplace();
        // Records the level id in place of starting a battle. The lambda holds `this`, so TearDown
        // has to clear the hook before the fixture goes away.
        GamePlayManager::Hooks().StartLevel = [this](int32_t id) { started.push_back(id); };
        GamePlayManager::Instance().SetPlayer(std::make_unique<Player>());
    }
    // Windows close first and get two frames to finish while the hook and the log capture still
    // exist. The settings folder goes last.
    void TearDown() override {
        Framework::UIModule::Instance().CloseAll();
        Frames(2);
        GamePlayManager::Hooks().StartLevel = nullptr;
        log.reset();
        std::filesystem::remove_all(dir);
    }

    bool Logged(const std::string& text) const { return log->Contains(text); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Application::Instance().Step();
    }
    // Counts sixty frames to the second and adds two, so an animation of exactly `s` seconds is
    // over on return: 0.5 gives 30 + 2 = 32 frames.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.f) + 2); }

    Player& player() { return *GamePlayManager::Instance().GetPlayer(); }

    // Opens the menu on the given entries, with the profile's indices set first.
    StartMenuWindow* Open(const std::vector<Entry>& entries = kStandard, int role = 0, int ship = 0) {
        // The order matters: the handbook is initialised from the tables just installed, and the
        // window takes its starting role and ship from the profile when it opens.
        InstallTables(entries);
        HandBookManager::Instance().Init();
        player().SetCurRoleSkinIndex(role);
        player().SetCurShipSkinIndex(ship);
        Framework::UIModule::Instance().ShowUI("StartMenuWindow");
        // The window may need several frames to appear; thirty is the limit, so a failed load ends
        // in a null result and not in an endless loop.
        for (int i = 0; i < 30 && !Framework::UIModule::Instance().GetWindow("StartMenuWindow"); ++i) Frames(1);
        auto* w = Framework::UIModule::Instance().GetWindow<StartMenuWindow>();
        // EXPECT, because googletest's ASSERT macros only work in functions returning void.
        // Callers check the pointer again and stop there.
        EXPECT_NE(w, nullptr);
        return w;
    }
    Engine::GameObject* Child(Framework::UIWindow* w, const std::string& path) {
        Engine::Transform* t = w->transform()->Find(path);
        return t ? t->GetGameObject() : nullptr;
    }
    // Looks at the object's own flag, not at its parents'. A path that is not found counts as
    // inactive.
    bool Active(Framework::UIWindow* w, const std::string& path) {
        Engine::GameObject* go = Child(w, path);
        return go && go->ActiveSelf();
    }
    // A missing object or text component gives a marker with the path in it, so the failed
    // comparison names what was not found.
    std::string TextAt(Framework::UIWindow* w, const std::string& path) {
        Engine::GameObject* go = Child(w, path);
        auto* t = go ? go->GetComponent<Framework::Text>() : nullptr;
        return t ? t->PlainText() : "<no text at " + path + ">";
    }
    // Presses the button component directly, with no pointer position involved. The ASSERT leaves
    // only this helper; the calling test goes on.
    void Click(Framework::UIWindow* w, const std::string& path) {
        Engine::GameObject* go = Child(w, path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<Framework::Button>()->Press();
    }

    std::filesystem::path dir;
    std::optional<LogCapture> log; // from SetUp to TearDown
    // Level ids received by the StartLevel hook, in order; empty means no game was started.
    std::vector<int32_t> started;
};

TEST(GameSettingPopupFormat, WholePercentages) {
    struct Case {
        float v;
        const char* text;
    };
    // Rounds to the nearest whole number: 12.5 goes up to 13, while 99.4 stays at 99 and does not
    // show as full volume.
    for (Case c : {Case{0.5f, "50%"}, Case{0.f, "0%"}, Case{1.f, "100%"}, Case{0.125f, "13%"}, Case{0.994f, "99%"}})
        EXPECT_EQ(GameSettingPopup::FormatPercent(c.v), c.text) << c.v;
}

TEST_F(StartMenuTest, OpensOnTheSavedChoicesWithMoneyVersionsAndLocks) {
    player().GainMoney(250);
    StartMenuWindow* w = Open(kStandard, 1, 1);
    ASSERT_NE(w, nullptr);
    Seconds(StartMenuWindow::ShipSlideSeconds);

    ASSERT_EQ(w->RoleSkinList().size(), 3u); // locked roles are on the wheel too
    ASSERT_EQ(w->ShipSkinList().size(), 2u); // only owned ships on the strip
    EXPECT_EQ(w->ShipSkinList()[1]->Data().ConfigData, 1002);
    // Three roles share the circle, 360 / 3 = 120 degrees each, so role 1 puts the wheel at 1 *
    // 120.
    EXPECT_FLOAT_EQ(w->RoteAngle(), 120.f);
    EXPECT_EQ(w->CurRoleSkinIndex(), 1);
    EXPECT_FLOAT_EQ(w->transform()->Find("Root/m_tfPlanet")->LocalRotation(), 120.f);
    // The strip starts at -796 and moves 540 to the left per ship: index 1 is at -1336.
    EXPECT_FLOAT_EQ(w->transform()->Find("Root/m_tfShipRoot")->LocalPosition().x, -796.f - 540.f);

    EXPECT_EQ(TextAt(w, "Root/TopColumn/Frame/Money/Icon/m_tmpMoney"), "250");
    // rfind with position 0 tests for a prefix, leaving the version after it open.
    EXPECT_EQ(TextAt(w, "Root/m_tmpPackageVersion").rfind("资源版本: ", 0), 0u);
    EXPECT_EQ(TextAt(w, "Root/m_tmpGameVersion").rfind("游戏版本: ", 0), 0u);
    EXPECT_TRUE(Logged("当前资源版本: "));

    // Money follows the profile.
    player().CostMoney(50);
    // No frame runs between the payment and this check: the text has to change within the
    // CostMoney call.
    EXPECT_EQ(TextAt(w, "Root/TopColumn/Frame/Money/Icon/m_tmpMoney"), "200");

    // The locked role is black with its lock text; the free one is not.
    const RoleSkinItem* locked = w->RoleSkinList()[1];
    const RoleSkinItem* free = w->RoleSkinList()[0];
    EXPECT_TRUE(locked->transform()->Find("m_tmpLock")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(free->transform()->Find("m_tmpLock")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(locked->transform()->Find("m_imgSkin")->GetGameObject()->GetComponent<Framework::Image>()->color,
              (Engine::Color{0.f, 0.f, 0.f, 1.f}));
}

TEST_F(StartMenuTest, WheelTurnsWrapAndIgnoreTapsWhileTurning) {
    StartMenuWindow* w = Open(kStandard, 0, 0);
    ASSERT_NE(w, nullptr);
    Engine::Transform* wheel = w->transform()->Find("Root/m_tfPlanet");

    Click(w, "Root/m_btnLeft"); // 0 wraps to the last
    Frames(2);
    EXPECT_TRUE(w->IsWheelTurning());
    EXPECT_EQ(w->CurRoleSkinIndex(), 2);
    Click(w, "Root/m_btnLeft"); // still turning: nothing
    // Start is refused during a turn as well. The two frames below are enough for an accepted
    // start to reach the hook, so an empty list proves the refusal.
    Click(w, "Root/m_btnStart");
    Frames(2);
    EXPECT_EQ(w->CurRoleSkinIndex(), 2);
    EXPECT_TRUE(started.empty());

    Seconds(StartMenuWindow::WheelTurnSeconds);
    EXPECT_FALSE(w->IsWheelTurning());
    // One step back from 0. Role 2's place is 2 * 120 = 240, the same position as -120.
    EXPECT_NEAR(wheel->LocalRotation(), -120.f, 1e-3);
    Click(w, "Root/m_btnRight"); // the last wraps to 0
    Seconds(StartMenuWindow::WheelTurnSeconds);
    EXPECT_EQ(w->CurRoleSkinIndex(), 0);
    EXPECT_NEAR(wheel->LocalRotation(), 0.f, 1e-3);
}

TEST_F(StartMenuTest, AWheelOfOneRoleTurnsAFullCircleAndStaysOnIt) {
    StartMenuWindow* w = Open({{1, HandBookType::SKIN, 0, 100}, {11, HandBookType::SHIP, 0, 1000}});
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->RoteAngle(), 360.f);
    Click(w, "Root/m_btnRight");
    Seconds(StartMenuWindow::WheelTurnSeconds);
    // The step wraps within a wheel of one, so index 0 is followed by 0 again.
    EXPECT_EQ(w->CurRoleSkinIndex(), 0);
    // With one ship neither ship button shows.
    EXPECT_FALSE(Active(w, "Root/m_btnShipSwitchLeft"));
    EXPECT_FALSE(Active(w, "Root/m_btnShipSwitchRight"));
}

TEST_F(StartMenuTest, ShipButtonsShowOnlyWhereTheStripCanMove) {
    StartMenuWindow* w = Open(kStandard, 0, 0);
    ASSERT_NE(w, nullptr);
    Seconds(StartMenuWindow::ShipSlideSeconds);
    // Two owned ships give indices 0 and 1. Unlike the wheel, the strip has ends: at 0 only the
    // right button shows, at 1 only the left.
    EXPECT_FALSE(Active(w, "Root/m_btnShipSwitchLeft"));
    EXPECT_TRUE(Active(w, "Root/m_btnShipSwitchRight"));

    Click(w, "Root/m_btnShipSwitchRight");
    Frames(2);
    Click(w, "Root/m_btnShipSwitchRight"); // still sliding: ignored
    Seconds(StartMenuWindow::ShipSlideSeconds);
    EXPECT_EQ(w->CurShipSkinIndex(), 1);
    EXPECT_FLOAT_EQ(w->transform()->Find("Root/m_tfShipRoot")->LocalPosition().x, StartMenuWindow::ShipStripX(1));
    EXPECT_TRUE(Active(w, "Root/m_btnShipSwitchLeft"));
    EXPECT_FALSE(Active(w, "Root/m_btnShipSwitchRight"));
}

TEST_F(StartMenuTest, StartingOnALockedRoleOnlyShowsTheTip) {
    UITipsHelper::Init();
    std::vector<std::tuple<std::string, std::string, int>> tips;
    int h = Framework::EventBus::Instance().AddEventListener<std::string, std::string, int>(
        ICommonUI_Event::ShowSingleTips,
        [&](const std::string& t, const std::string& c, int s) { tips.emplace_back(t, c, s); });
    StartMenuWindow* w = Open(kStandard, 1, 1);
    ASSERT_NE(w, nullptr);
    Click(w, "Root/m_btnStart");
    Frames(3);
    // The listener writes to the local `tips`, so it must be removed before the test returns.
    Framework::EventBus::Instance().RemoveEventListener(h);
    EXPECT_TRUE(started.empty());
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], std::make_tuple(std::string("当前选中的角色未解锁"), std::string("#ffffff"), 68));
    Framework::SettingsStore::Instance().Load(dir.string());
    EXPECT_EQ(Player().GetCurShipSkinIndex(), 1); // the profile's stored choice is untouched
    // The menu stands on index 1 for both, yet the ids in use are still the first skin and ship:
    // the refused start copied nothing into them.
    EXPECT_EQ(player().CurRoleSkinID, 100);
    EXPECT_EQ(player().CurShipSkinID, 1000);
}

TEST_F(StartMenuTest, StartSavesTheChoiceThenStartsTheGame) {
    player().MarkOldPlayer();
    player().SetPlayerCurLevel(7);
    StartMenuWindow* w = Open(kStandard, 0, 0);
    ASSERT_NE(w, nullptr);
    Click(w, "Root/m_btnRight");
    Seconds(StartMenuWindow::WheelTurnSeconds);
    Click(w, "Root/m_btnRight"); // to role 2 (skin 102)
    Seconds(StartMenuWindow::WheelTurnSeconds);
    Click(w, "Root/m_btnShipSwitchRight"); // to ship 1 (ship 1002)
    Seconds(StartMenuWindow::ShipSlideSeconds);

    Click(w, "Root/m_btnStart");
    Click(w, "Root/m_btnStart");  // a second tap starts nothing more
    // The hook runs a frame after the tap, so both taps fall before the start itself.
    EXPECT_TRUE(started.empty()); // one frame later
    Frames(2);
    EXPECT_EQ(player().CurRoleSkinID, 102);
    EXPECT_EQ(player().CurShipSkinID, 1002);
    EXPECT_EQ(started, std::vector<int32_t>{7});
    Framework::SettingsStore::Instance().Load(dir.string()); // as the next run reads it
    Player reloaded;
    // The stored values are positions, not ids: 2 on the wheel (skin 102) and 1 on the strip of
    // owned ships (ship 1002).
    EXPECT_EQ(reloaded.GetCurRoleSkinIndex(), 2);
    EXPECT_EQ(reloaded.GetCurShipSkinIndex(), 1);
}

TEST_F(StartMenuTest, PurchasesUnlockTheRoleAndAppendTheShip) {
    player().GainMoney(2000);
    StartMenuWindow* w = Open(kStandard, 1, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->RoleSkinList()[1]->IsLock());
    ASSERT_TRUE(HandBookManager::Instance().BuyHandBookItem(*HandBookManager::Instance().GetData(2)));
    // No frame is stepped after the purchase, so the open window must react within the buy call.
    EXPECT_FALSE(w->RoleSkinList()[1]->IsLock());
    EXPECT_EQ(w->ShipSkinList().size(), 2u); // a role is no ship

    ASSERT_TRUE(HandBookManager::Instance().BuyHandBookItem(*HandBookManager::Instance().GetData(12)));
    ASSERT_EQ(w->ShipSkinList().size(), 3u);
    // The new ship goes to the end, not between 1000 and 1002 by id, so indices already in use
    // keep their ships.
    EXPECT_EQ(w->ShipSkinList().back()->Data().ConfigData, 1001);
    EXPECT_TRUE(Active(w, "Root/m_btnShipSwitchRight"));
}

TEST_F(StartMenuTest, SettingsSlidersChangeTheVolumeAtOnceAndCloseWritesThem) {
    auto& audio = Engine::Audio::Instance();
    // The popup takes its first values from the audio system, so these must be set before it
    // opens.
    audio.SetVolume(Engine::AudioType::Music, 0.8f);
    audio.SetVolume(Engine::AudioType::Sound, 0.3f);
    Framework::UIModule::Instance().ShowUI("GameSettingPopup");
    Frames(3);
    auto* p = Framework::UIModule::Instance().GetWindow<GameSettingPopup>();
    ASSERT_NE(p, nullptr);
    const std::string music = "Root/Popup/Content/MusicOption/";
    const std::string sfx = "Root/Popup/Content/SFXOption/";
    EXPECT_EQ(TextAt(p, music + "m_tmpMusicValue"), "80%");
    EXPECT_EQ(TextAt(p, sfx + "m_tmpSFXValue"), "30%");
    // Shown without a change event: nothing stored yet.
    EXPECT_FALSE(Framework::SettingsStore::Instance().HasKey(GameSettingPopup::MusicVolumeKey));

    // SetValue raises the change event, and the label and the volume follow without a frame in
    // between.
    Child(p, music + "m_sliderMusic")->GetComponent<Framework::Slider>()->SetValue(0.5f);
    Child(p, sfx + "m_sliderSFX")->GetComponent<Framework::Slider>()->SetValue(0.f);
    EXPECT_EQ(TextAt(p, music + "m_tmpMusicValue"), "50%");
    EXPECT_EQ(TextAt(p, sfx + "m_tmpSFXValue"), "0%");
    EXPECT_FLOAT_EQ(audio.Volume(Engine::AudioType::Music), 0.5f);
    EXPECT_FLOAT_EQ(audio.Volume(Engine::AudioType::Sound), 0.f);

    Click(p, "Root/Popup/m_btnClose");
    // Leaves time for the popup to finish closing before the window manager is asked for it.
    Seconds(0.5f);
    EXPECT_EQ(Framework::UIModule::Instance().GetWindow("GameSettingPopup"), nullptr);
    // A separate store read from the folder shows that the values reached the disk, not just the
    // shared store's memory.
    Framework::SettingsStore onDisk;
    onDisk.Load(dir.string());
    // The default of -1 lies outside the volume range, so a missing key cannot pass for a stored
    // value, above all for the sound volume of 0.
    EXPECT_FLOAT_EQ(onDisk.GetFloat(GameSettingPopup::MusicVolumeKey, -1.f), 0.5f);
    EXPECT_FLOAT_EQ(onDisk.GetFloat(GameSettingPopup::SoundVolumeKey, -1.f), 0.f);
}

} // namespace
