// Views in a running headless application: beings orbit and touch only once grown,
// ships are pushed, land on the planet they hit, fade out, and keep their velocity
// across a pause.
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TextLabel.h"
#include "GameLogic/battle/BeingData.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/PlanetData.h"
#include "GameLogic/battle/ShipData.h"
#include "GameLogic/view/EntityBeing.h"
#include "GameLogic/view/EntityPlanet.h"
#include "GameLogic/view/EntityShip.h"
#include "ViewTestSupport.h"

#include <cmath>
#include <memory>

using namespace GameLogic;

namespace {

// Adds a maker of being records to the shared headless suite. Tests show entities from records
// they own, step frames, and read the outcome from views, events or the record. A step counts as
// 1/60 s, so Step(60 * 3) is three seconds.
class ViewPhysicsTest : public ViewTest::ViewSuite {
protected:
    // Speed and radius are the same for each being made here, so start angle, direction and grow
    // time alone decide when two of them meet and whether it counts. The caller owns the record.
    static std::unique_ptr<BeingData> Being(int uid, float angle, bool clockwise, float grow) {
        auto d = std::make_unique<BeingData>();
        d->UID = uid;
        d->Clockwise = clockwise;
        d->Speed = 60.f;
        d->Angle = angle;
        d->GrowSpeed = grow;
        d->SpriteName = "Being_Human";
        d->MoveRadius = 3.f;
        return d;
    }
};

TEST_F(ViewPhysicsTest, BeingsOnOneOrbitTouchOncePerMeetingAndOnlyWhenGrown) {
    ViewTest::PairEvents contacts(IActorLogic_Event::BeingIsCollide);
    // Opposite directions at 60 degrees per second meet every 3 s, first at 1.5 s;
    // the second one takes 4 s to grow, so the first meeting does not count.
    auto a = Being(2000, 0.f, true, 0.5f);
    auto b = Being(2001, 180.f, false, 4.f);
    Entities().ShowBeing(*a, "BeingEntity");
    Entities().ShowBeing(*b, "BeingEntity");
    Step(2);
    auto* va = static_cast<EntityBeing*>(Entities().GetEntity(2000));
    ASSERT_NE(va, nullptr);
    EXPECT_FALSE(va->IsGrown());
    EXPECT_LT(va->SpriteView->GetTransform()->LocalScale().x, 0.1f) << "a newborn starts small";
    Step(60 * 3);
    EXPECT_TRUE(contacts.pairs.empty()) << "the meeting at 1.5 s came before the second being had grown";
    // About 3 s have passed. Another 6 s lead to about 9 s, past the second being's 4 s of growth
    // and short of the next meeting at 10.5 s, so exactly two meetings fall in this stretch.
    Step(60 * 6); // meetings at 4.5 s and 7.5 s
    ASSERT_EQ(contacts.pairs.size(), 4u) << "two meetings, each reported by both views";
    // 2000 + 2001 = 4001 holds whichever view reports first.
    EXPECT_EQ(contacts.pairs[0].first + contacts.pairs[0].second, 4001);
    EXPECT_NE(contacts.pairs[0].first, contacts.pairs[1].first) << "both sides report";
    // Standing on the planet: the up axis points away from the centre.
    const Engine::Vector3 p = va->GetTransform()->Position();
    EXPECT_NEAR(std::hypot(p.x, p.y), 3.f, 1e-3f);
    const Engine::Vector3 up = va->GetTransform()->Up();
    // On an orbit of radius 3, p / 3 is the unit vector from the centre, so this dot product is 1
    // only when up points the same way.
    EXPECT_NEAR(up.x * p.x / 3.f + up.y * p.y / 3.f, 1.f, 1e-3f);
}

TEST_F(ViewPhysicsTest, LaunchedShipLandsOnThePlanetItHitsThenFadesAndHides) {
    ViewTest::PairEvents landings(IActorLogic_Event::ShipIsLand);
    BattleTest::StandardTables().Install();
    Level level(100);
    Level::SetCurrent(&level);
    Planet* target = level.CreatePlanet(1, {0.f, 12.f, 0.f});
    ShipData ship;
    ship.UID = 2101;
    ship.Speed = 12.f;
    ship.SpriteName = "Ship_1000";
    Entities().ShowShip(ship, "ShipEntity");
    Step(2);
    auto* view = static_cast<EntityShip*>(Entities().GetEntity(2101));
    ASSERT_NE(view, nullptr);
    Step(10);
    EXPECT_TRUE(landings.pairs.empty()) << "an aimed ship does not fly";

    // The state is in the record before the event goes out, so a listener that reads it already
    // finds Fly.
    ship.State = ShipState::Fly;
    Framework::EventBus::Instance().Send(IActorLogic_Event::ShipLaunch, 2101);
    // Stops at the first landing and gives up after 300 frames, so a miss fails the size check
    // below instead of looping forever.
    for (int i = 0; i < 60 * 5 && landings.pairs.empty(); ++i) Step();
    ASSERT_EQ(landings.pairs.size(), 1u);
    EXPECT_EQ(landings.pairs[0], std::make_pair(2101, target->Data.UID));
    EXPECT_GT(ship.Position.y, 8.f) << "the record follows the flight";
    EXPECT_FALSE(view->IsFlying());

    // Ten seconds are enough to fade and hide, after which the UID finds no entity. The landing
    // count must stay at one: a ship at rest on the planet does not report the same hit again.
    ship.State = ShipState::Land;
    Step(60 * 10);
    EXPECT_EQ(Entities().GetEntity(2101), nullptr) << "faded out and hidden";
    EXPECT_EQ(landings.pairs.size(), 1u);
    // The level is a local, so the current-level pointer is cleared before it goes out of scope.
    Level::SetCurrent(nullptr);
}

TEST_F(ViewPhysicsTest, PauseHoldsAShipAndResumeGoesOnWithTheSameFlight) {
    ShipData ship;
    ship.UID = 2200;
    ship.Speed = 12.f;
    ship.Rotation = Quat::FromZDegrees(-90.f); // nose along +x
    Entities().ShowShip(ship, "ShipEntity");
    Step(2);
    auto* view = static_cast<EntityShip*>(Entities().GetEntity(2200));
    ASSERT_NE(view, nullptr);
    ship.State = ShipState::Fly;
    Framework::EventBus::Instance().Send(IActorLogic_Event::ShipLaunch, 2200);
    Step(5);
    // A copy by value, which keeps the velocity from before the pause for the comparison after the
    // resume.
    const Vec2 v = view->Flight().Velocity;
    EXPECT_NEAR(v.x, 12.f * ShipFlight::kLaunchPush, 1e-4f) << "pushed along the nose";
    EXPECT_NEAR(v.y, 0.f, 1e-4f);
    EXPECT_GT(ship.Position.x, 0.f);
    Entities().PauseAllEntity();
    const Engine::Vector3 at = view->GetTransform()->Position();
    Step(30);
    EXPECT_NEAR(view->GetTransform()->Position().x, at.x, 1e-4f);
    Entities().ResumeAllEntity();
    Step();
    // Compared without a tolerance: the resumed flight must have the very same velocity. A single
    // frame is enough to show the ship moving on.
    EXPECT_EQ(view->Flight().Velocity.x, v.x);
    EXPECT_GT(view->GetTransform()->Position().x, at.x);
}

TEST_F(ViewPhysicsTest, PlanetFlagFollowsOwnerAndFight) {
    PlanetData planet;
    planet.UID = 2300;
    planet.Size = 2.f;
    planet.Radius = 1.5f;
    planet.MaxCapacity = 30;
    Entities().ShowPlanet(planet, "PlanetEntity", {});
    Step(2);
    auto* view = static_cast<EntityPlanet*>(Entities().GetEntity(2300));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->FlagObj->ActiveSelf());
    EXPECT_FALSE(view->Selection->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->GetTransform()->LocalScale().x, 2.f);
    auto& bus = Framework::EventBus::Instance();
    planet.TargetColor = {0.f, 0.6f, 0.3f, 1.f};
    // TargetColor is already set, so only the foreign UID in the event keeps this flag hidden.
    bus.Send(IActorLogic_Event::PlanetOwnerChanged, 9999); // another planet's
    EXPECT_FALSE(view->FlagObj->ActiveSelf());
    bus.Send(IActorLogic_Event::PlanetOwnerChanged, 2300);
    EXPECT_TRUE(view->FlagObj->ActiveSelf());
    EXPECT_FLOAT_EQ(view->FlagSprite->GetColor().g, 0.6f);
    planet.IsUnderAttack = true;
    bus.Send(IActorLogic_Event::PlanetBattleStateChanged, 2300);
    EXPECT_EQ(view->FlagSprite->GetColor().r, 1.f);
    EXPECT_EQ(view->FlagSprite->GetColor().g, 0.f);
    bus.Send(IActorLogic_Event::PlanetSelected, 2300);
    EXPECT_TRUE(view->Selection->GetGameObject()->ActiveSelf());
    bus.Send(IActorLogic_Event::LoadCrewCompelet);
    EXPECT_FALSE(view->InnerSelection->GetGameObject()->ActiveSelf());
    // IsUnderAttack is still true here, so a cleared colour hides the flag even during a fight.
    planet.TargetColor = {};
    bus.Send(IActorLogic_Event::PlanetOwnerChanged, 2300);
    EXPECT_FALSE(view->FlagObj->ActiveSelf()) << "no owner, no flag";
    Step();
    EXPECT_EQ(view->ResourceNumLabel->Text(), "30");
}

TEST_F(ViewPhysicsTest, PopulationLabelShowsABirthInTheFrameItHappens) {
    PlanetData planet;
    planet.UID = 2400;
    planet.Population = 3;
    Entities().ShowPlanet(planet, "PlanetEntity", {});
    Step(3);
    auto* view = static_cast<EntityPlanet*>(Entities().GetEntity(2400));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->PapulationLabel->Text(), "3");
    // Factories breed from timers, which run after the views' update.
    auto& app = Engine::Application::Instance();
    // The callback runs in the Timers phase of the one frame stepped below, so the label must be
    // refreshed after that phase to show 4. The lambda refers to the local planet while the
    // application outlives the test, so the callback is removed before planet goes away.
    const int birth = app.AddCallback(Engine::Phase::Timers, [&planet] { planet.Population = 4; });
    Step();
    app.RemoveCallback(birth);
    EXPECT_EQ(view->PapulationLabel->Text(), "4") << "the frame just drawn showed the old count";
}

} // namespace
