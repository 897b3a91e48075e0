/*
 * Steps a Box2D world and a separate overlap system for beings, and turns the contacts of both
 * into one queue of events for Behaviours. Step pulls transforms in, simulates, adds the stay and
 * being events, then writes bodies back; DispatchCallbacks follows and delivers the queue. Events
 * name colliders by id rather than pointer, so an object destroyed in between simply fails to
 * resolve. Colliders, bodies and beings sit in flat lists, each item storing its own slot for
 * quick removal. Overlap queries bypass Box2D and test the current shapes of the listed colliders.
 */
#include "Engine/physics/PhysicsWorld.h"

#include "Engine/app/Application.h"
#include "Engine/physics/BeingCollider.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/Collision2D.h"
#include "Engine/physics/RigidBody2D.h"
#include "Engine/scene/Behaviour.h"
#include "Engine/scene/GameObject.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Engine {
namespace {

// Set while the world exists. Destructors that may run after it ask Alive() instead of Instance().
PhysicsWorld* g_alive = nullptr;

ObjectId UnpackId(uintptr_t v) {
    uint64_t u = v;
    return ObjectId{static_cast<uint32_t>(u & 0xFFFFFFFFu), static_cast<uint32_t>(u >> 32)};
}

// Event ids are taken from colliders, and ids are never reused (generations),
// so a live object under one is that collider: no dynamic_cast needed.
template <class T>
T* ResolveAs(ObjectId id) {
    return static_cast<T*>(Object::Resolve(id));
}

// Swap-remove; slotOf maps an item to its slot field.
template <class T, class SlotOf>
void RemoveSlot(std::vector<T*>& list, T* item, SlotOf slotOf) {
    int32_t& slot = slotOf(item);
    // A second removal finds slot -1 and does nothing, so OnDisable, OnDestroy and the destructor
    // may all unregister the same item.
    if (slot < 0 || slot >= static_cast<int32_t>(list.size()) || list[slot] != item) return;
    list[slot] = list.back();
    // Removing B from [A, B, C] puts C in slot 1 and tells C so. If the item is itself the last,
    // this writes its own slot, which is why the -1 has to come afterwards.
    slotOf(list[slot]) = slot;
    list.pop_back();
    slot = -1;
}

} // namespace

// The contact listener yields only enters and exits; TriggerStay is made by PhysicsWorld::Step
// from contacts that are still touching.
enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct PhysicsWorld::Event {
    EventKind kind;
    ObjectId a, b;                           // colliders
    Vector2 point, normal, relativeVelocity; // collisions: normal from a to b
    int contactCount = 0;
};

// Box2D calls this inside Step (and inside DestroyFixture); it only queues.
struct PhysicsWorld::Listener : b2ContactListener {
    // Points at m_events itself, so it stays valid when DispatchCallbacks swaps that vector's
    // contents. Must be set before the first contact.
    std::vector<Event>* events = nullptr;
    void BeginContact(b2Contact* c) override { Queue(c, true); }
    void EndContact(b2Contact* c) override { Queue(c, false); }
    void Queue(b2Contact* c, bool begin) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Event e{};
        e.a = UnpackId(fa->GetUserData().pointer);
        e.b = UnpackId(fb->GetUserData().pointer);
        // One sensor is enough to make the pair a trigger.
        if (fa->IsSensor() || fb->IsSensor()) {
            e.kind = begin ? EventKind::TriggerEnter : EventKind::TriggerExit;
        } else {
            e.kind = begin ? EventKind::CollisionEnter : EventKind::CollisionExit;
            // Exits carry ids only; point, normal and velocity keep their defaults.
            if (begin) {
                b2WorldManifold wm;
                c->GetWorldManifold(&wm);
                e.contactCount = c->GetManifold()->pointCount;
                e.normal = {wm.normal.x, wm.normal.y};
                if (e.contactCount > 0) e.point = {wm.points[0].x, wm.points[0].y};
                b2Vec2 p(e.point.x, e.point.y);
                // Velocity of b minus that of a at the contact point, spin included: a moving at
                // (2, 0) and b at (-1, 0) give (-3, 0).
                b2Vec2 rv = fb->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                            fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
                e.relativeVelocity = {rv.x, rv.y};
            }
        }
        events->push_back(e);
    }
};

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld* PhysicsWorld::Alive() { return g_alive; }

PhysicsWorld::PhysicsWorld()
    : m_world(std::make_unique<b2World>(b2Vec2(0.f, 0.f))), m_listener(std::make_unique<Listener>()) {
    m_listener->events = &m_events;
    m_world->SetContactListener(m_listener.get());
    g_alive = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared first, so a collider destroyed from here on leaves the world alone.
    g_alive = nullptr;
    m_world->SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vector2 g) { m_world->SetGravity(b2Vec2(g.x, g.y)); }
Vector2 PhysicsWorld::Gravity() const {
    b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

int PhysicsWorld::Install(Application& app) {
    // Callbacks run after Step has returned, when Box2D is no longer locked, so they may create
    // and destroy bodies and fixtures.
    return app.AddEngineHook(EngineStage::PhysicsStep, [this](float dt) {
        Step(dt);
        DispatchCallbacks();
    });
}

// --- registration -----------------------------------------------------------

void PhysicsWorld::Register(Collider2D* c) {
    // A slot of 0 or more means already listed; a second entry would break the slot bookkeeping.
    if (c->m_worldSlot >= 0) return;
    c->m_worldSlot = static_cast<int32_t>(m_colliders.size());
    m_colliders.push_back(c);
}
void PhysicsWorld::Unregister(Collider2D* c) {
    RemoveSlot(m_colliders, c, [](Collider2D* x) -> int32_t& { return x->m_worldSlot; });
}

void PhysicsWorld::Register(RigidBody2D* b) {
    if (b->m_worldSlot >= 0) return;
    b->m_worldSlot = static_cast<int32_t>(m_bodies.size());
    m_bodies.push_back(b);
}
void PhysicsWorld::Unregister(RigidBody2D* b) {
    RemoveSlot(m_bodies, b, [](RigidBody2D* x) -> int32_t& { return x->m_worldSlot; });
}

int PhysicsWorld::BeingGroup() {
    // The group is made for the first being and shared by the later ones.
    if (m_beingGroup < 0) m_beingGroup = m_beings.AddGroup();
    return m_beingGroup;
}

void PhysicsWorld::Register(BeingCollider* c) {
    if (c->m_beingSlot >= 0) return;
    Vector2 centre;
    float radius = 0.f;
    c->WorldShape(centre, radius);
    // The overlap system takes 32-bit ids, so only the index goes in; m_beingById leads back to
    // the collider, whose full id the events use.
    const uint32_t id = c->Id().index;
    // Added disabled: the circle reports no overlaps until it is enabled through its handle.
    c->m_handle = m_beings.Add(BeingGroup(), id, centre.x, centre.y, radius, false);
    c->m_beingSlot = static_cast<int32_t>(m_beingColliders.size());
    c->m_transform = c->GetTransform();
    m_beingColliders.push_back(c);
    m_beingById[id] = c;
}

void PhysicsWorld::Unregister(BeingCollider* c) {
    if (c->m_beingSlot < 0) return;
    // Remove drops the being's pairs silently, so unregistering queues no TriggerExit for its
    // partners.
    m_beings.Remove(c->m_handle);
    c->m_handle = {};
    m_beingById.erase(c->Id().index);
    RemoveSlot(m_beingColliders, c, [](BeingCollider* x) -> int32_t& { return x->m_beingSlot; });
}

// --- step -------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    SyncTransforms();
    m_world->Step(dt, kVelocityIterations, kPositionIterations);
    // Triggers that stayed touching (their enter, if any, was queued this step).
    const size_t stepStart = m_events.size();
    for (b2Contact* c = m_world->GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists contacts whose bounding boxes overlap but whose shapes do not touch.
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) continue;
        ObjectId a = UnpackId(fa->GetUserData().pointer), b = UnpackId(fb->GetUserData().pointer);
        bool entered = false;
        for (size_t i = 0; i < stepStart && !entered; ++i)
            entered = m_events[i].kind == EventKind::TriggerEnter && m_events[i].a == a && m_events[i].b == b;
        if (!entered) m_events.push_back(Event{EventKind::TriggerStay, a, b, {}, {}, {}, 0});
    }
    QueueBeingEvents();
    WriteBackBodies();
}

void PhysicsWorld::SyncTransforms() {
    // Bodies go before colliders, because an attached collider measures its centre against its
    // body's current transform.
    for (RigidBody2D* b : m_bodies) b->SyncToBody();
    // Build() can re-register nothing, but a rebuild may swap list order; index loop.
    for (size_t i = 0; i < m_colliders.size(); ++i) m_colliders[i]->SyncFromTransform();
    const size_t n = m_beingColliders.size();
    for (size_t i = 0; i < n; ++i) {
        // Latency bound: collider and transform are two heap hops per being;
        // start them a few beings ahead.
        if (i + 8 < n) __builtin_prefetch(m_beingColliders[i + 8]);
        // Reads a collider fetched four rounds earlier: being 8 is requested at i = 0, its
        // transform at i = 4, and both are used at i = 8.
        if (i + 4 < n) __builtin_prefetch(m_beingColliders[i + 4]->m_transform);
        BeingCollider* c = m_beingColliders[i];
        Vector2 centre;
        float radius = 0.f;
        c->WorldShape(centre, radius);
        m_beings.SetCircle(c->m_handle, centre.x, centre.y, radius);
    }
}

void PhysicsWorld::QueueBeingEvents() {
    m_beings.Step();
    auto queue = [this](EventKind kind, const BeingContactPair& p) {
        auto a = m_beingById.find(p.a), b = m_beingById.find(p.b);
        // A pair is skipped unless both ids still belong to registered beings.
        if (a == m_beingById.end() || b == m_beingById.end()) return;
        m_events.push_back(Event{kind, a->second->Id(), b->second->Id(), {}, {}, {}, 0});
    };
    for (const BeingContactPair& p : m_beings.BeginEvents()) queue(EventKind::TriggerEnter, p);
    for (const BeingContactPair& p : m_beings.EndEvents()) queue(EventKind::TriggerExit, p);
}

void PhysicsWorld::WriteBackBodies() {
    for (RigidBody2D* b : m_bodies) b->SyncFromBody();
}

// --- dispatch ---------------------------------------------------------------

void PhysicsWorld::DispatchCallbacks() {
    // Callbacks may queue more (a disabled collider ends its contacts): those
    // wait for the next dispatch.
    m_dispatching.clear();
    // m_events is left empty for whatever the callbacks queue, and both vectors keep their
    // capacity.
    std::swap(m_dispatching, m_events);
    for (const Event& e : m_dispatching) {
        for (int side = 0; side < 2; ++side) {
            // Re-resolve per side: the first side's callbacks may destroy either.
            Collider2D* self = ResolveAs<Collider2D>(side == 0 ? e.a : e.b);
            Collider2D* other = ResolveAs<Collider2D>(side == 0 ? e.b : e.a);
            // Neither side can be told about a missing partner, so the whole event ends; an
            // inactive object below skips only its own side.
            if (!self || !other || self->IsDestroyed() || other->IsDestroyed()) break;
            GameObject* go = self->GetGameObject();
            if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) continue;
            m_scratch.clear();
            go->GetBehaviours(m_scratch);
            // Copied into handles because a callback may destroy Behaviours later in the list.
            m_targets.assign(m_scratch.begin(), m_scratch.end());
            Collision2D col;
            if (e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit) {
                col.collider = other;
                col.otherCollider = self;
                col.rigidbody = other->AttachedRigidbody();
                col.gameObject = other->GetGameObject();
                col.point = e.point;
                // Stored from a to b, so b's side sees it reversed: (1, 0) for a becomes (-1, 0)
                // for b.
                col.normal = side == 0 ? e.normal : -e.normal;
                col.relativeVelocity = side == 0 ? e.relativeVelocity : -e.relativeVelocity;
                col.contactCount = e.contactCount;
            }
            for (const Handle<Behaviour>& h : m_targets) {
                Behaviour* b = h.Get();
                // Looked up again for each Behaviour, as the one before may have destroyed the
                // other collider.
                other = ResolveAs<Collider2D>(side == 0 ? e.b : e.a);
                if (!b || b->IsDestroyed() || !other) continue;
                switch (e.kind) {
                case EventKind::TriggerEnter: b->OnTriggerEnter2D(other); break;
                case EventKind::TriggerStay: b->OnTriggerStay2D(other); break;
                case EventKind::TriggerExit: b->OnTriggerExit2D(other); break;
                case EventKind::CollisionEnter: b->OnCollisionEnter2D(col); break;
                case EventKind::CollisionExit: b->OnCollisionExit2D(col); break;
                }
            }
        }
    }
    m_dispatching.clear();
}

void PhysicsWorld::ClearEvents() { m_events.clear(); }
int PhysicsWorld::QueuedEventCount() const { return static_cast<int>(m_events.size()); }
int PhysicsWorld::BodyCount() const { return m_world->GetBodyCount(); }

// --- queries ----------------------------------------------------------------

void PhysicsWorld::OverlapCircleAll(Vector2 centre, float radius, std::vector<Collider2D*>& out,
                                    bool includeTriggers) const {
    struct Hit {
        Collider2D* c;
        float d2;
    };
    std::vector<Hit> hits;
    auto consider = [&](Collider2D* c) {
        if (!c->IsActiveAndEnabled() || (!includeTriggers && c->IsTrigger())) return;
        Vector2 cc;
        float r = 0.f;
        // Uses the shape as the Transform gives it now, not the fixture, so moves since the last
        // step count.
        c->WorldShape(cc, r);
        float d2 = (cc - centre).SqrMagnitude(), rr = r + radius;
        // Squares avoid a root, and touching counts: radii 1 and 2 at distance 3 give 9 <= 9, a
        // hit.
        if (d2 <= rr * rr) hits.push_back({c, d2});
    };
    // Few Box2D colliders (planets, ships); beings through their own arrays.
    for (Collider2D* c : m_colliders) consider(c);
    for (BeingCollider* c : m_beingColliders) consider(c);
    // Nearest centre first, not nearest edge; ties keep list order, with the Box2D colliders ahead
    // of beings.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.d2 < b.d2; });
    // Appends; what the caller already had in out stays.
    for (const Hit& h : hits) out.push_back(h.c);
}

void PhysicsWorld::OverlapPointAll(Vector2 p, std::vector<Collider2D*>& out, bool includeTriggers) const {
    // With radius 0 the test becomes distance to the centre against the collider's own radius.
    OverlapCircleAll(p, 0.f, out, includeTriggers);
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 p, bool includeTriggers) const {
    std::vector<Collider2D*> hits;
    OverlapPointAll(p, hits, includeTriggers);
    // The front hit is the one whose centre lies closest to p.
    return hits.empty() ? nullptr : hits.front();
}

} // namespace Engine
