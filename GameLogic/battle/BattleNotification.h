#pragma once
// Notification<Args...>: the multicast callbacks that races and beings raise and
// that race scripts, abilities and science effects subscribe to. Subscribers are
// identified by (object, member function) and called in subscription order.
// Raising is safe against changes: a subscriber removed during a raise is not called
// afterwards, one added during a raise waits for the next raise. Entries hold a typed
// object pointer and a member pointer, so subscribing allocates nothing once the list
// has grown (beings are pooled and keep their lists' capacity).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace GameLogic {

// Base of every object that subscribes with a member function.
class NotificationListener {
public:
    virtual ~NotificationListener() = default;
};

template <class... Args>
class Notification {
public:
    using Method = void (NotificationListener::*)(Args...);

    template <class C>
    void Add(C* target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<NotificationListener, C>, "subscribers derive from NotificationListener");
        m_Entries.push_back({target, static_cast<Method>(method), {}, 0});
    }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        const Method m = static_cast<Method>(method);
        NotificationListener* t = target;
        for (Entry& e : m_Entries)
            if (e.target == t && e.method == m) { Kill(e); return; }
    }
    // Plain callbacks (views, tests); the returned id removes them.
    int AddCallback(std::function<void(Args...)> fn) {
        m_Entries.push_back({nullptr, nullptr, std::move(fn), ++m_NextId});
        return m_NextId;
    }
    void RemoveCallback(int id) {
        for (Entry& e : m_Entries)
            if (e.id == id) { Kill(e); return; }
    }

    void Invoke(Args... args) {
        const size_t count = m_Entries.size();
        ++m_Depth;
        for (size_t i = 0; i < count; ++i) {
            Entry& e = m_Entries[i];
            if (e.target) (e.target->*e.method)(args...);
            else if (e.id != 0) {
                auto fn = e.fn;  // the entry may move while it runs
                fn(args...);
            }
        }
        if (--m_Depth == 0 && m_Dead) Compact();
    }

    size_t Count() const {
        return static_cast<size_t>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                                 [](const Entry& e) { return e.target || e.id; }));
    }
    void Clear() {
        if (m_Depth > 0) { for (Entry& e : m_Entries) Kill(e); return; }
        m_Entries.clear();
    }

private:
    struct Entry {
        NotificationListener* target;
        Method method;
        std::function<void(Args...)> fn;
        int id;
    };
    void Kill(Entry& e) {
        e.target = nullptr;
        e.id = 0;
        if (m_Depth == 0) Compact();
        else m_Dead = true;
    }
    void Compact() {
        m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(),
                                       [](const Entry& e) { return !e.target && e.id == 0; }),
                        m_Entries.end());
        m_Dead = false;
    }

    std::vector<Entry> m_Entries;
    int m_Depth = 0;
    int m_NextId = 0;
    bool m_Dead = false;
};

} // namespace GameLogic
