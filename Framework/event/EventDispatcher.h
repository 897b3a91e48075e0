#pragma once
// EventDispatcher: listeners per event id and payload shape, and synchronous sends.
// The shape of a listener or a send is the exact list of its decayed argument types
// (texts as std::string): a send reaches only the listeners of its own shape, so
// Send(id) and Send(id, uid) on one id are two separate channels.
// Subscribing, unsubscribing and sending again are allowed inside a dispatch (see
// CallbackList for the rules).
#include "Framework/event/CallbackList.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Framework {

// What a payload argument is carried as: decayed, with C strings as std::string so
// Send(id, "text") reaches a listener of std::string.
template <class T>
struct EventArgType {
    using type = std::decay_t<T>;
};
template <>
struct EventArgType<const char*> {
    using type = std::string;
};
template <>
struct EventArgType<char*> {
    using type = std::string;
};
template <class T>
using EventArg = typename EventArgType<std::decay_t<T>>::type;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // AddEventListener<int>(id, [](int uid) {...}, this). Returns a handle (> 0).
    template <class... Args>
    int AddEventListener(int eventId, std::type_identity_t<std::function<void(Args...)>> handler,
                         const void* owner = nullptr) {
        if (!handler) return 0;
        auto& list = ListFor<EventArg<Args>...>(eventId, true);
        int h = list.Add(typename List<EventArg<Args>...>::Handler(std::move(handler)), owner);
        m_handleToEvent[h] = eventId;
        return h;
    }
    // AddEventListener(id, this, &Level::OnShipIsLand). The object is also the owner.
    // Adding the same object and handler to the same id twice keeps one subscription.
    template <class C, class... Args>
    int AddEventListener(int eventId, C* object, void (C::*handler)(Args...)) {
        auto& list = ListFor<EventArg<Args>...>(eventId, true);
        CallbackKey key = CallbackKey::Of(object, handler);
        if (list.Contains(key)) return 0;
        int h = list.Add([object, handler](const EventArg<Args>&... a) { (object->*handler)(a...); }, object, key);
        m_handleToEvent[h] = eventId;
        return h;
    }

    template <class C, class... Args>
    bool RemoveEventListener(int eventId, C* object, void (C::*handler)(Args...)) {
        auto* list = FindList<EventArg<Args>...>(eventId);
        if (!list) return false;
        int h = list->RemoveKey(CallbackKey::Of(object, handler));
        m_handleToEvent.erase(h);
        return h != 0;
    }
    bool RemoveEventListener(int handle);
    bool RemoveEventListener(int eventId, int handle);
    // Every listener this owner added, on every id and shape. Returns how many.
    int RemoveAllListeners(const void* owner);
    // Every listener of an id (all shapes).
    void RemoveEvent(int eventId);
    void Clear();

    // Send(id, args...): calls every listener of (id, shape of args) in order of
    // subscription and returns after the last. No listener: nothing happens.
    template <class... Args>
    void Send(int eventId, const Args&... args) {
        if (auto* list = FindList<EventArg<Args>...>(eventId))
            list->Invoke(static_cast<const EventArg<Args>&>(args)...);
    }

    template <class... Args>
    int ListenerCount(int eventId) const {
        auto* list = const_cast<EventDispatcher*>(this)->FindList<EventArg<Args>...>(eventId);
        return list ? list->Count() : 0;
    }

private:
    struct ListBase {
        virtual ~ListBase() = default;
        virtual bool Remove(int handle) = 0;
        virtual int RemoveOwner(const void* owner, std::vector<int>* removed) = 0;
        virtual void Clear() = 0;
    };
    template <class... D>
    struct List final : ListBase, CallbackList<const D&...> {
        bool Remove(int handle) override { return CallbackList<const D&...>::Remove(handle); }
        using CallbackList<const D&...>::Remove;
        int RemoveOwner(const void* owner, std::vector<int>* removed) override {
            return CallbackList<const D&...>::RemoveOwner(owner, removed);
        }
        void Clear() override { CallbackList<const D&...>::Clear(); }
    };
    struct Slot {
        std::type_index shape;
        std::unique_ptr<ListBase> list;
    };

    template <class... D>
    List<D...>* FindList(int eventId) {
        auto it = m_events.find(eventId);
        if (it == m_events.end()) return nullptr;
        const std::type_index shape(typeid(List<D...>));
        for (auto& s : it->second)
            if (s.shape == shape) return static_cast<List<D...>*>(s.list.get());
        return nullptr;
    }
    template <class... D>
    List<D...>& ListFor(int eventId, bool) {
        if (auto* l = FindList<D...>(eventId)) return *l;
        // Lists are never freed before Clear(), so a dispatch in progress keeps its list.
        auto& slots = m_events[eventId];
        slots.push_back(Slot{std::type_index(typeid(List<D...>)), std::make_unique<List<D...>>()});
        return static_cast<List<D...>&>(*slots.back().list);
    }

    std::unordered_map<int, std::vector<Slot>> m_events;
    std::unordered_map<int, int> m_handleToEvent;
};

} // namespace Framework
