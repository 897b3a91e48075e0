#pragma once
// Notification<Args...>: a multicast callback owned by the object that raises it
// (a race's OnBeingCreate, a being's OnBeingDead). Subscribers are added and removed
// by identity (the object and its handler) and called in subscription order.
// Subscribing, unsubscribing, and destroying the raiser are all safe during a raise.
#include "Framework/event/CallbackList.h"

namespace Framework {

template <class... Args>
class Notification {
public:
    using Handler = typename CallbackList<Args...>::Handler;

    // By identity: Add(this, &ExtraBreed::ApplyEffect); the same pair removes it.
    template <class C>
    void Add(C* subscriber, void (C::*handler)(Args...)) {
        m_list.Add([subscriber, handler](Args... a) { (subscriber->*handler)(a...); }, subscriber,
                   CallbackKey::Of(subscriber, handler));
    }
    template <class C>
    bool Remove(C* subscriber, void (C::*handler)(Args...)) {
        return m_list.Remove(CallbackKey::Of(subscriber, handler));
    }

    // A free handler; owner (identity only) lets RemoveAll(owner) drop it. Returns a handle.
    int Add(Handler handler, const void* owner = nullptr) { return m_list.Add(std::move(handler), owner); }
    bool Remove(int handle) { return m_list.Remove(handle); }
    int RemoveAll(const void* owner) { return m_list.RemoveOwner(owner); }
    void Clear() { m_list.Clear(); }

    template <class C>
    bool Contains(C* subscriber, void (C::*handler)(Args...)) const {
        return m_list.Contains(CallbackKey::Of(subscriber, handler));
    }
    int Count() const { return m_list.Count(); }

    void Invoke(Args... args) { m_list.Invoke(args...); }
    void operator()(Args... args) { m_list.Invoke(args...); }

private:
    CallbackList<Args...> m_list;
};

} // namespace Framework
