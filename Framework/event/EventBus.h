#pragma once
// EventBus: the game's event manager. It owns the dispatcher that every sender and
// listener shares, the table that interns event names into ids, and the registry of
// sender wrappers (the generated dispatcher objects) by interface full name.
#include "Framework/core/Utility.h"
#include "Framework/event/EventDispatcher.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Framework {

// Which registration pass registers a sender wrapper.
enum class EventGroup { UI = 0, Logic = 1 };

class EventBus {
public:
    static EventBus& Instance();

    // Name table, process-wide: the first distinct name interned gets 1, the next 2...;
    // a known name returns its id. Safe during static initialisation.
    static int Intern(std::string_view name);
    static const std::string& NameOf(int id); // "" for an id never handed out
    static int InternedCount();

    EventDispatcher& Dispatcher() { return m_dispatcher; }

    // Sender wrappers. The wrapper is kept for the life of the bus. An empty name or a
    // name already registered logs an error and registers nothing (returns false).
    template <class TInterface>
    bool RegWrapInterface(std::unique_ptr<TInterface> wrapper) {
        return RegWrapInterface<TInterface>(Utility::TypeFullName<TInterface>(), std::move(wrapper));
    }
    template <class TInterface>
    bool RegWrapInterface(const std::string& interfaceName, std::unique_ptr<TInterface> wrapper) {
        auto holder = std::make_unique<Holder<TInterface>>();
        holder->object = std::move(wrapper);
        return AddWrapper(interfaceName, std::move(holder));
    }
    // The wrapper registered under TInterface's full name, or null.
    template <class TInterface>
    TInterface* GetInterface() const {
        return GetInterface<TInterface>(Utility::TypeFullName<TInterface>());
    }
    template <class TInterface>
    TInterface* GetInterface(const std::string& interfaceName) const {
        auto it = m_wrappers.find(interfaceName);
        if (it == m_wrappers.end()) return nullptr;
        auto* h = dynamic_cast<Holder<TInterface>*>(it->second.get());
        return h ? h->object.get() : nullptr;
    }
    bool HasInterface(const std::string& interfaceName) const { return m_wrappers.count(interfaceName) != 0; }

    // Shorthands for the dispatcher.
    template <class... Args>
    void Send(int eventId, const Args&... args) {
        m_dispatcher.Send(eventId, args...);
    }
    template <class... Args>
    int AddEventListener(int eventId, std::type_identity_t<std::function<void(Args...)>> handler,
                         const void* owner = nullptr) {
        return m_dispatcher.AddEventListener<Args...>(eventId, std::move(handler), owner);
    }
    template <class C, class... Args>
    int AddEventListener(int eventId, C* object, void (C::*handler)(Args...)) {
        return m_dispatcher.AddEventListener(eventId, object, handler);
    }
    template <class C, class... Args>
    bool RemoveEventListener(int eventId, C* object, void (C::*handler)(Args...)) {
        return m_dispatcher.RemoveEventListener(eventId, object, handler);
    }
    bool RemoveEventListener(int handle) { return m_dispatcher.RemoveEventListener(handle); }
    int RemoveAllListeners(const void* owner) { return m_dispatcher.RemoveAllListeners(owner); }

    // Listeners and wrappers go; interned ids stay (they are process-wide).
    void Clear();

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T>
    struct Holder final : HolderBase {
        std::unique_ptr<T> object;
    };
    bool AddWrapper(const std::string& name, std::unique_ptr<HolderBase> holder);

    EventDispatcher m_dispatcher;
    std::unordered_map<std::string, std::unique_ptr<HolderBase>> m_wrappers;
};

} // namespace Framework
