/*
 * Checks how events get from sender to listener: names interned to ids, dispatch by id and
 * argument types, wrappers that turn an interface call into an event, and the Notification list of
 * subscribers. The dispatching tests use local objects, while the name table is static and shared
 * by the whole process. Much of the weight lies on changes made during a call: listeners that
 * remove themselves or others, add new ones, send again, or free the object that is calling them.
 */
#include "Framework/event/EventBus.h"
#include "Framework/event/Notification.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Framework;

TEST(EventBusNames, InternedInOrderOfFirstUse) {
    // Other tests in the same process may have interned names already, so the ids are checked
    // relative to this count.
    const int before = EventBus::InternedCount();
    const int a = EventBus::Intern("FwTest_Event.First");
    const int b = EventBus::Intern("FwTest_Event.Second");
    EXPECT_EQ(a, before + 1);
    EXPECT_EQ(b, before + 2);
    EXPECT_EQ(EventBus::Intern("FwTest_Event.First"), a);
    EXPECT_EQ(EventBus::InternedCount(), before + 2);
    EXPECT_EQ(EventBus::NameOf(b), "FwTest_Event.Second");
    EXPECT_EQ(EventBus::NameOf(100000), "");
}

TEST(EventDispatcher, SendReachesOnlyListenersOfItsShape) {
    EventDispatcher d;
    const int id = 7;
    std::vector<std::string> got;
    d.AddEventListener<>(id, [&] { got.push_back("none"); });
    d.AddEventListener<int>(id, [&](int uid) { got.push_back("uid " + std::to_string(uid)); });
    // Shape ignores const and reference: this listener takes const std::string& and is still
    // reached by plain std::string arguments.
    d.AddEventListener<const std::string&, const std::string&, int>(
        id, [&](const std::string& info, const std::string& c, int size) {
            got.push_back(info + c + std::to_string(size));
        });
    d.AddEventListener<std::string, int, std::string, int>(
        id, [&](std::string name, int n, std::string, int) { got.push_back(name + std::to_string(n)); });

    d.Send(id);
    d.Send(id, 5);
    d.Send(id, "tip", std::string("#fff"), 46); // a C string travels as std::string
    d.Send(id, std::string("crystal"), 3, "#fff", 46);
    d.Send(id, 5.f); // float: no listener of that shape
    // The right shape under another id reaches nobody, so six sends make four calls.
    d.Send(id + 1, 5);
    EXPECT_EQ(got, (std::vector<std::string>{"none", "uid 5", "tip#fff46", "crystal3"}));
}

TEST(EventDispatcher, ChangesDuringDispatch) {
    EventDispatcher d;
    const int id = 1;
    std::vector<std::string> calls;
    // The lambdas capture these by reference because a handle is known only after its
    // AddEventListener returns; they are read when the listeners run.
    int hB = 0, hSelf = 0;
    int owner = 0;
    d.AddEventListener<>(id, [&] {
        calls.push_back("A");
        d.RemoveEventListener(hB);                                  // later listener removed: not called
        d.AddEventListener<>(id, [&] { calls.push_back("late"); }); // added: not in this dispatch
    });
    hB = d.AddEventListener<>(id, [&] { calls.push_back("B"); });
    hSelf = d.AddEventListener<>(id, [&] {
        calls.push_back("self");
        d.RemoveEventListener(hSelf); // removes itself while running
        d.RemoveAllListeners(&owner); // and an owner's listeners further down
    });
    // The owner is just an address used as a key, so a plain int will do.
    d.AddEventListener<>(
        id, [&] { calls.push_back("owned"); }, &owner);
    bool sentAgain = false;
    d.AddEventListener<>(id, [&] {
        calls.push_back("nested");
        // Lets the inner send happen once; otherwise each dispatch would start another without
        // end.
        if (!sentAgain) {
            sentAgain = true;
            d.Send(id); // a new dispatch from inside this one: it sees the first "late"
        }
    });

    d.Send(id);
    // The outer pass calls A, self and nested. The inner pass then calls A, nested and the "late"
    // that the outer A added; the one added by the inner A has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "self", "nested", "A", "nested", "late"}));
    calls.clear();
    d.Send(id);
    // B, self and owned are gone. Two "late" listeners exist from the first send, and the third,
    // added by A in this pass, is not called yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "nested", "late", "late"}));
}

namespace {
struct Listener {
    int count = 0;
    void OnHit(int v) { count += v; }
};
} // namespace

TEST(EventDispatcher, MemberListenersByIdentity) {
    EventDispatcher d;
    Listener a, b;
    d.AddEventListener(3, &a, &Listener::OnHit);
    d.AddEventListener(3, &a, &Listener::OnHit); // same pair: kept once
    d.AddEventListener(3, &b, &Listener::OnHit);
    d.Send(3, 2);
    // 2 and not 4: the repeated registration did not lead to a second call.
    EXPECT_EQ(a.count, 2);
    EXPECT_TRUE(d.RemoveEventListener(3, &a, &Listener::OnHit));
    EXPECT_FALSE(d.RemoveEventListener(3, &a, &Listener::OnHit));
    d.Send(3, 1);
    EXPECT_EQ(a.count, 2);
    EXPECT_EQ(b.count, 3);
    // Returns how many listeners were removed. With a's already gone, this leaves none for the id.
    EXPECT_EQ(d.RemoveAllListeners(&b), 1);
    EXPECT_EQ(d.ListenerCount<int>(3), 0);
}

namespace FwEventTest {
class IPing {
public:
    virtual ~IPing() = default;
    virtual void Ping(int v) = 0;
};
// Turns a plain method call into an event, so the caller needs only IPing. It keeps a reference to
// the dispatcher and must not be called once that is gone.
class IPing_Gen : public IPing {
public:
    explicit IPing_Gen(EventDispatcher& d) : _dispatcher(d) {}
    // Interning the same name gives the same id, so this meets the listener registered elsewhere
    // under "IPing_Event.Ping".
    void Ping(int v) override { _dispatcher.Send(EventBus::Intern("IPing_Event.Ping"), v); }

private:
    EventDispatcher& _dispatcher;
};
} // namespace FwEventTest

TEST(EventBus, WrapperRegistryByInterfaceName) {
    EventBus bus;
    LogCapture log;
    EXPECT_TRUE(bus.RegWrapInterface<FwEventTest::IPing>(std::make_unique<FwEventTest::IPing_Gen>(bus.Dispatcher())));
    // The default key is the qualified type name with dots in place of the double colons.
    EXPECT_TRUE(bus.HasInterface("FwEventTest.IPing"));
    EXPECT_FALSE(bus.RegWrapInterface<FwEventTest::IPing>(std::make_unique<FwEventTest::IPing_Gen>(bus.Dispatcher())));
    EXPECT_FALSE(bus.RegWrapInterface<FwEventTest::IPing>("", std::make_unique<FwEventTest::IPing_Gen>(bus.Dispatcher())));
    // Two lines for the two refused registrations; the accepted one adds none.
    EXPECT_EQ(log.lines.size(), 2u);

    int got = 0;
    bus.AddEventListener<int>(EventBus::Intern("IPing_Event.Ping"), [&](int v) { got = v; });
    // The call goes through IPing_Gen to the bus's dispatcher and from there to the lambda, all
    // before Ping returns.
    bus.GetInterface<FwEventTest::IPing>()->Ping(9);
    EXPECT_EQ(got, 9);
    EXPECT_EQ(bus.GetInterface<FwEventTest::IPing>("Other.Name"), nullptr);
}

namespace {
struct Sub {
    std::vector<int>* log;
    int tag;
    // Packs subscriber and value into one number: tag 2 called with 5 logs 205.
    void On(int v) { log->push_back(tag * 100 + v); }
};
// The notification is a member, so freeing the raiser also destroys the list being walked.
struct Raiser {
    Notification<int> OnDead;
};
} // namespace

TEST(Notification, OrderIdentityAndChangesDuringRaise) {
    std::vector<int> log;
    Sub s1{&log, 1}, s2{&log, 2}, s3{&log, 3};
    Notification<int> n;
    n.Add(&s1, &Sub::On);
    n.Add(&s2, &Sub::On);
    n.Add([&](int v) {
        n.Remove(&s3, &Sub::On); // removed before its turn
        n.Add(&s1, &Sub::On);    // added: not called now
        log.push_back(v);
    });
    n.Add(&s3, &Sub::On);
    n.Invoke(5);
    EXPECT_EQ(log, (std::vector<int>{105, 205, 5}));
    EXPECT_TRUE(n.Remove(&s2, &Sub::On));
    EXPECT_FALSE(n.Contains(&s2, &Sub::On));
    // Four were added, the lambda took s3 out and put s1 in again, then s2 left: s1, the lambda
    // and s1 remain. Unlike the dispatcher, Notification keeps the same pair twice.
    EXPECT_EQ(n.Count(), 3);
}

TEST(Notification, RaiserDestroyedByItsOwnSubscriber) {
    auto raiser = std::make_unique<Raiser>();
    int after = 0;
    raiser->OnDead.Add([&](int) { raiser.reset(); }); // the being is freed in its own death notice
    raiser->OnDead.Add([&](int) { ++after; });
    // Invoke must not touch its own members after the first subscriber returns, because they are
    // freed by then. The second subscriber is therefore skipped.
    raiser->OnDead.Invoke(1);
    EXPECT_EQ(raiser, nullptr);
    EXPECT_EQ(after, 0);
}
