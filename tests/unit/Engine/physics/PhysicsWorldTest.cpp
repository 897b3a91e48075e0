// PhysicsWorld with scene objects: callbacks after the step to both objects,
// trigger vs solid, body/Transform sync, one-step forces, picking, beings.
#include "Engine/physics/BeingCollider.h"
#include "Engine/physics/CircleCollider2D.h"
#include "Engine/physics/Collision2D.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/RigidBody2D.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/ComponentRegistry.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Engine;

namespace {

// Logs the partner collider of each callback, so a test can check both how many events came and
// whom they named. onHit runs inside the collision callback, which lets a test change bodies while
// events are still being delivered.
struct Recorder : Behaviour {
    std::vector<Collider2D*> enter, stay, exit, hitEnter, hitExit;
    std::function<void(Collision2D&)> onHit;
    Vector2 lastNormal;
    void OnTriggerEnter2D(Collider2D* o) override { enter.push_back(o); }
    void OnTriggerStay2D(Collider2D* o) override { stay.push_back(o); }
    void OnTriggerExit2D(Collider2D* o) override { exit.push_back(o); }
    void OnCollisionEnter2D(Collision2D& c) override {
        hitEnter.push_back(c.collider);
        lastNormal = c.normal;
        if (onHit) onHit(c);
    }
    void OnCollisionExit2D(Collision2D& c) override { hitExit.push_back(c.collider); }
};

// Non-owning pointers to one scene object and its components; they dangle once the object is
// destroyed. rb stays null for an object made without a RigidBody2D.
struct Body {
    GameObject* go;
    RigidBody2D* rb = nullptr;
    CircleCollider2D* col;
    Recorder* rec;
};

Body Make(const char* name, Vector2 pos, float radius, bool dynamic, bool trigger = false) {
    Body b;
    b.go = GameObject::Create(name);
    b.go->GetTransform()->SetPosition(Vector3{pos.x, pos.y, 0.f});
    // Without a RigidBody2D the collider stays put as static geometry, as the walls, zones and
    // planets here do.
    if (dynamic) b.rb = b.go->AddComponent<RigidBody2D>();
    b.col = b.go->AddComponent<CircleCollider2D>();
    b.col->SetRadius(radius);
    b.col->SetIsTrigger(trigger);
    b.rec = b.go->AddComponent<Recorder>();
    return b;
}

// Step advances the world by 1/60 s and DispatchCallbacks then delivers the events it produced.
// Both are needed: without the second call the recorders would stay empty.
void StepFrames(int steps) {
    for (int i = 0; i < steps; ++i) {
        PhysicsWorld::Instance().Step();
        PhysicsWorld::Instance().DispatchCallbacks();
    }
}

class PhysicsWorldTest : public ::testing::Test {
protected:
    // The world is a singleton, so leftovers would reach the next test. Unloading comes first
    // because destroying the objects is what removes their bodies, which the count then checks.
    void TearDown() override {
        SceneManager::Instance().UnloadAll();
        PhysicsWorld::Instance().ClearEvents();
        EXPECT_EQ(PhysicsWorld::Instance().BodyCount(), 0); // nothing left behind
    }
};

} // namespace

TEST_F(PhysicsWorldTest, SolidHitReportsEnterOnceToBothAndMovesTheTransform) {
    Body ball = Make("ball", {-3.f, 0.f}, 0.5f, true);
    Body wall = Make("wall", {0.f, 0.f}, 0.5f, false);
    // The circles touch when the centres are 1 apart, at x = -1. That is 2 units away, or 0.2 s at
    // this speed, so 60 steps cover the hit and a long rest against the wall.
    ball.rb->SetVelocity({10.f, 0.f});
    StepFrames(60);
    ASSERT_EQ(ball.rec->hitEnter.size(), 1u);
    EXPECT_EQ(ball.rec->hitEnter[0], wall.col);
    ASSERT_EQ(wall.rec->hitEnter.size(), 1u);
    EXPECT_EQ(wall.rec->hitEnter[0], ball.col);
    EXPECT_GT(ball.rec->lastNormal.x, 0.9f);  // from the ball toward the wall
    EXPECT_LT(wall.rec->lastNormal.x, -0.9f); // and the other way for the wall
    EXPECT_TRUE(ball.rec->enter.empty());
    // Stopped against the wall (no restitution): the Transform follows the
    // body, the static wall stays.
    EXPECT_NEAR(ball.go->GetTransform()->Position().x, -1.f, 0.02f);
    EXPECT_EQ(wall.go->GetTransform()->Position().x, 0.f);
}

TEST_F(PhysicsWorldTest, TriggerLetsThroughAndReportsEnterStayExit) {
    Body ball = Make("ball", {-3.f, 0.f}, 0.5f, true);
    Body zone = Make("zone", {0.f, 0.f}, 0.5f, false, /*trigger*/ true);
    // 90 steps at 6 units/s cover 9 units, from -3 to about 6. The circles overlap for 2 of those
    // units, about 20 steps at 0.1 each, so more than 3 stays is a loose bound.
    ball.rb->SetVelocity({6.f, 0.f});
    StepFrames(90);
    EXPECT_GT(ball.go->GetTransform()->Position().x, 3.f);
    for (Recorder* r : {ball.rec, zone.rec}) {
        EXPECT_EQ(r->enter.size(), 1u);
        EXPECT_EQ(r->exit.size(), 1u);
        EXPECT_GT(r->stay.size(), 3u);
        EXPECT_TRUE(r->hitEnter.empty());
    }
    EXPECT_EQ(zone.rec->enter[0], ball.col);
}

TEST_F(PhysicsWorldTest, LandingInsideTheCallbackIsSafe) {
    Body ship = Make("ship", {-3.f, 0.f}, 0.3f, true);
    Body planet = Make("planet", {0.f, 0.f}, 1.f, false);
    ship.rb->SetVelocity({8.f, 0.f});
    // The lambda holds ship and planet by reference and changes the body type and the collider in
    // the middle of dispatch, which must neither crash nor report the hit again.
    ship.rec->onHit = [&](Collision2D& c) {
        EXPECT_EQ(c.gameObject, planet.go);
        ship.rb->SetBodyType(RigidbodyType2D::Static);
        ship.col->SetEnabled(false);
    };
    StepFrames(60);
    EXPECT_EQ(ship.rec->hitEnter.size(), 1u);
    EXPECT_EQ(ship.rb->Velocity(), Vector2{});
    float x = ship.go->GetTransform()->Position().x;
    StepFrames(10);
    // Compared exactly, not within a tolerance: a body made static must not drift at all.
    EXPECT_EQ(ship.go->GetTransform()->Position().x, x);
    // Destroying an object with queued events drops them.
    ship.col->SetEnabled(true);
    // The planet is gone at once, so its pointers must not be used below; the two frames only have
    // to run through without touching it.
    GameObject::DestroyImmediate(planet.go);
    StepFrames(2);
}

TEST_F(PhysicsWorldTest, AddForceActsForOneStepAndTransformMovesBody) {
    Body b = Make("b", {0.f, 0.f}, 0.5f, true);
    b.rb->SetMass(2.f);
    b.rb->AddForce({120.f, 0.f}); // a = 60, for 1/60 s: v = 1
    StepFrames(1);
    EXPECT_NEAR(b.rb->Velocity().x, 1.f, 1e-4f);
    // No new force is added, so the speed stays at 1. A force that was kept between steps would
    // have brought it to 4 by now.
    StepFrames(3);
    EXPECT_NEAR(b.rb->Velocity().x, 1.f, 1e-4f);
    // Moving the Transform teleports the body, keeping its velocity.
    b.go->GetTransform()->SetPosition(Vector3{10.f, 5.f, 0.f});
    StepFrames(1);
    // The extra 1/60 is the kept velocity of 1 acting during the one step after the teleport.
    EXPECT_NEAR(b.rb->Position().x, 10.f + 1.f / 60.f, 1e-4f);
    EXPECT_NEAR(b.rb->Position().y, 5.f, 1e-4f);
}

TEST_F(PhysicsWorldTest, PointAndCircleQueries) {
    Body big = Make("big", {0.f, 0.f}, 2.f, false);
    Body small = Make("small", {1.f, 0.f}, 0.5f, false, /*trigger*/ true);
    GameObject* being = GameObject::Create("being");
    being->GetTransform()->SetPosition(Vector3{5.f, 5.f, 0.f});
    auto* bc = being->AddComponent<BeingCollider>();
    bc->SetRadius(0.25f);
    // A scaled object scales its collider (planets are scaled by size).
    big.go->GetTransform()->SetLocalScale(2.f);
    StepFrames(1);

    PhysicsWorld& w = PhysicsWorld::Instance();
    std::vector<Collider2D*> hits;
    // The point is 0.1 from the small circle's centre and 1.1 from the big one's, and inside both,
    // so small must come first.
    w.OverlapPointAll({1.1f, 0.f}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], small.col); // nearest centre first
    // Leaving out triggers skips the nearer small circle, so the farther solid one is the answer.
    EXPECT_EQ(w.OverlapPoint({1.1f, 0.f}, /*includeTriggers*/ false), big.col);
    EXPECT_EQ(w.OverlapPoint({3.5f, 0.f}), big.col); // radius 2 x scale 2
    EXPECT_EQ(w.OverlapPoint({5.1f, 5.f}), bc);
    EXPECT_EQ(w.OverlapPoint({-9.f, 9.f}), nullptr);
    hits.clear();
    // The circle reaches up to y = 4.8 and the being down to 4.75, so they overlap by 0.05. The
    // big circle's edge is about 2.4 away, well out of reach.
    w.OverlapCircleAll({5.f, 4.f}, 0.8f, hits);
    EXPECT_EQ(hits, (std::vector<Collider2D*>{bc}));
    small.col->SetEnabled(false);
    // No step runs after the collider is disabled: the query must notice the change at once.
    EXPECT_EQ(w.OverlapPoint({1.1f, 0.f}), big.col);
}

TEST_F(PhysicsWorldTest, BeingCollidersReportOncePerNewOverlap) {
    auto make = [](const char* n, float x) {
        GameObject* go = GameObject::Create(n);
        go->GetTransform()->SetPosition(Vector3{x, 0.f, 0.f});
        auto* c = go->AddComponent<BeingCollider>();
        c->SetRadius(0.3f);
        c->SetEnabled(false); // grows first
        return std::make_pair(c, go->AddComponent<Recorder>());
    };
    auto [ca, ra] = make("a", 0.f);
    auto [cb, rb] = make("b", 0.4f);
    Body planet = Make("planet", {0.2f, 0.f}, 1.f, false); // Box2D collider: never paired with beings
    // The centres are 0.4 apart and the radii add up to 0.6, so the beings overlap from the start;
    // only the disabled colliders keep these steps free of events.
    StepFrames(3);
    EXPECT_TRUE(ra->enter.empty());
    ca->SetEnabled(true);
    cb->SetEnabled(true); // already overlapping when enabled
    // Five steps of lasting overlap must still give one enter on each side.
    StepFrames(5);
    ASSERT_EQ(ra->enter.size(), 1u);
    EXPECT_EQ(ra->enter[0], cb);
    ASSERT_EQ(rb->enter.size(), 1u);
    EXPECT_EQ(rb->enter[0], ca);
    EXPECT_TRUE(planet.rec->enter.empty());
    // Separate and meet again: a second contact.
    cb->GetGameObject()->GetTransform()->SetPosition(Vector3{3.f, 0.f, 0.f});
    StepFrames(1);
    EXPECT_EQ(ra->exit.size(), 1u);
    // At 0.5 apart they are again within the 0.6 sum of radii, so the contact counts as new and
    // enter rises to 2.
    cb->GetGameObject()->GetTransform()->SetPosition(Vector3{0.5f, 0.f, 0.f});
    StepFrames(1);
    EXPECT_EQ(ra->enter.size(), 2u);
    // A destroyed being leaves silently.
    GameObject::DestroyImmediate(cb->GetGameObject());
    StepFrames(1);
    // Still the one exit from the separation above; destroying the partner adds none.
    EXPECT_EQ(ra->exit.size(), 1u);
    // Only the first being is left, as the planet's CircleCollider2D is not counted among the
    // beings.
    EXPECT_EQ(PhysicsWorld::Instance().Beings().Count(), 1);
}

TEST(PhysicsComponents, RegisteredForPrefabs) {
    // Registration has to come first, since Create finds a component by its name. The created
    // object must report that same name back.
    RegisterPhysicsComponents();
    for (const char* n : {"RigidBody2D", "CircleCollider2D", "BeingCollider"}) {
        auto c = ComponentRegistry::Create(n);
        ASSERT_TRUE(c) << n;
        EXPECT_EQ(c->TypeName(), n);
    }
}
