#pragma once
// Notification<Args...>: the multicast callbacks that races and beings raise and
// that race scripts, abilities and science effects subscribe to. Subscribers are
// identified by (object, member function) and called in subscription order.
// Raising is safe against changes: a subscriber removed during a raise is not called
// afterwards, one added during a raise waits for the next raise. Entries hold a typed
// object pointer, the member pointer's bytes and a typed thunk, so subscribing
// allocates nothing once the list has grown (beings are pooled and keep their lists' capacity).
#include <algorithm>
#include <cstddef>
#include <cstring>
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
    template <class C>
    void Add(C* target, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<NotificationListener, C>, "subscribers derive from NotificationListener");
        static_assert(sizeof(method) <= kMethodBytes, "member pointer larger than expected");
        Entry e{};
        e.target = target;
        std::memcpy(e.method, &method, sizeof(method));
        e.thunk = &Thunk<C>;
        m_Entries.push_back(std::move(e));
    }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        unsigned char key[kMethodBytes] = {};
        std::memcpy(key, &method, sizeof(method));
        NotificationListener* t = target;
        for (Entry& e : m_Entries)
            if (e.target == t && std::memcmp(e.method, key, kMethodBytes) == 0) {
                Kill(e);
                return;
            }
    }
    // Plain callbacks (views, tests); the returned id removes them.
    int AddCallback(std::function<void(Args...)> fn) {
        Entry e{};
        e.fn = std::move(fn);
        e.id = ++m_NextId;
        m_Entries.push_back(std::move(e));
        return m_NextId;
    }
    void RemoveCallback(int id) {
        for (Entry& e : m_Entries)
            if (e.id == id) {
                Kill(e);
                return;
            }
    }

    void Invoke(Args... args) {
        const size_t count = m_Entries.size();
        ++m_Depth;
        for (size_t i = 0; i < count; ++i) {
            Entry& e = m_Entries[i];
            if (e.target) e.thunk(e.target, e.method, args...);
            else if (e.id != 0) {
                auto fn = e.fn; // the entry may move while it runs
                fn(args...);
            }
        }
        if (--m_Depth == 0 && m_Dead) Compact();
    }

    size_t Count() const {
        return static_cast<size_t>(
            std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.target || e.id; }));
    }
    void Clear() {
        if (m_Depth > 0) {
            for (Entry& e : m_Entries) Kill(e);
            return;
        }
        m_Entries.clear();
    }

private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void(NotificationListener::*)());
    using ThunkFn = void (*)(NotificationListener*, const unsigned char*, Args...);
    // Calls the stored member pointer on the subscriber's own type.
    template <class C>
    static void Thunk(NotificationListener* target, const unsigned char* bytes, Args... args) {
        void (C::*method)(Args...);
        std::memcpy(&method, bytes, sizeof(method));
        (static_cast<C*>(target)->*method)(args...);
    }
    struct Entry {
        NotificationListener* target = nullptr;
        unsigned char method[kMethodBytes] = {};
        ThunkFn thunk = nullptr;
        std::function<void(Args...)> fn;
        int id = 0;
    };
    void Kill(Entry& e) {
        e.target = nullptr;
        e.id = 0;
        if (m_Depth == 0) Compact();
        else m_Dead = true;
    }
    void Compact() {
        m_Entries.erase(
            std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.target && e.id == 0; }),
            m_Entries.end());
        m_Dead = false;
    }

    std::vector<Entry> m_Entries;
    int m_Depth = 0;
    int m_NextId = 0;
    bool m_Dead = false;
};

} // namespace GameLogic
