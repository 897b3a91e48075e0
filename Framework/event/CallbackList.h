#pragma once
// CallbackList<Args...>: an ordered list of callbacks that may be changed while it
// is being invoked. The event bus, notifications and engine hooks are built on it.
//
// Rules during an Invoke (also nested ones):
//  - a callback removed is never called afterwards, in this or any outer Invoke;
//  - a callback added is not called by the Invokes already running;
//  - the list itself may be destroyed by a callback: the running Invokes stop at once
//    and the entries are freed when the outermost one returns.
// Entries are heap-allocated so a running callback never moves under itself.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Framework {

// Identity of a subscriber's handler: the object and its member function. Lets
// `Remove(this, &X::OnY)` find what `Add(this, &X::OnY)` added.
struct CallbackKey {
    const void* object = nullptr;
    std::array<unsigned char, 16> fn{};
    bool valid = false;

    template <class C, class MemFn>
    static CallbackKey Of(const C* obj, MemFn memFn) {
        static_assert(std::is_member_function_pointer_v<MemFn>);
        static_assert(sizeof(MemFn) <= 16, "member function pointer larger than expected");
        CallbackKey k;
        k.object = obj;
        std::memcpy(k.fn.data(), &memFn, sizeof(MemFn));
        k.valid = true;
        return k;
    }
    bool operator==(const CallbackKey& o) const { return valid && o.valid && object == o.object && fn == o.fn; }
};

// Handles are unique across every list of the process, so a handle alone names a
// subscription.
inline int NextCallbackHandle() {
    static int next = 0;
    return ++next;
}

template <class... Args>
class CallbackList {
public:
    using Handler = std::function<void(Args...)>;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList() {
        if (m_frame) {
            // Destroyed from inside one of our own callbacks: hand the entries to the
            // outermost Invoke, which frees them once nothing runs any more.
            Frame* outer = m_frame;
            for (Frame* f = m_frame; f; f = f->outer) {
                f->destroyed = true;
                outer = f;
            }
            for (auto& e : m_entries) outer->rescued.push_back(std::move(e));
        }
    }

    // owner: identity only (never dereferenced), for RemoveOwner. Returns a handle > 0.
    int Add(Handler fn, const void* owner = nullptr, CallbackKey key = {}) {
        if (!fn) return 0;
        auto e = std::make_unique<Entry>();
        e->handle = NextHandle();
        e->owner = owner;
        e->key = key;
        e->fn = std::move(fn);
        int h = e->handle;
        m_entries.push_back(std::move(e));
        ++m_live;
        return h;
    }

    bool Remove(int handle) {
        for (auto& e : m_entries)
            if (!e->removed && e->handle == handle) {
                Kill(*e);
                Settle();
                return true;
            }
        return false;
    }
    // Removes the most recently added entry with this key; returns its handle or 0.
    int RemoveKey(const CallbackKey& key) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            if (!(*it)->removed && (*it)->key == key) {
                int h = (*it)->handle;
                Kill(**it);
                Settle();
                return h;
            }
        return 0;
    }
    bool Remove(const CallbackKey& key) { return RemoveKey(key) != 0; }
    // removed (optional) receives the handles taken out.
    int RemoveOwner(const void* owner, std::vector<int>* removed = nullptr) {
        int n = 0;
        if (!owner) return 0;
        for (auto& e : m_entries)
            if (!e->removed && e->owner == owner) {
                if (removed) removed->push_back(e->handle);
                Kill(*e);
                ++n;
            }
        Settle();
        return n;
    }
    void Clear() {
        for (auto& e : m_entries)
            if (!e->removed) Kill(*e);
        Settle();
    }

    bool Contains(const CallbackKey& key) const {
        for (auto& e : m_entries)
            if (!e->removed && e->key == key) return true;
        return false;
    }
    bool Contains(int handle) const {
        for (auto& e : m_entries)
            if (!e->removed && e->handle == handle) return true;
        return false;
    }
    int Count() const { return m_live; }
    bool Empty() const { return m_live == 0; }

    void Invoke(Args... args) {
        if (m_live == 0) return;
        Frame frame;
        frame.outer = m_frame;
        m_frame = &frame;
        const size_t n = m_entries.size(); // callbacks added from here on wait for the next Invoke
        for (size_t i = 0; i < n; ++i) {
            Entry* e = m_entries[i].get();
            if (e->removed) continue;
            e->fn(args...);
            if (frame.destroyed) return; // `this` is gone; frame.rescued frees the entries
        }
        m_frame = frame.outer;
        if (!m_frame && m_dirty) Compact();
    }

private:
    struct Entry {
        int handle = 0;
        bool removed = false;
        const void* owner = nullptr;
        CallbackKey key;
        Handler fn;
    };
    struct Frame {
        Frame* outer = nullptr;
        bool destroyed = false;
        std::vector<std::unique_ptr<Entry>> rescued;
    };

    static int NextHandle() { return NextCallbackHandle(); }
    // Marks only: the callers may be walking m_entries, so freeing waits for Settle.
    void Kill(Entry& e) {
        e.removed = true;
        --m_live;
        m_dirty = true;
    }
    // Frees what was killed, unless an Invoke may be inside one of those callbacks.
    void Settle() {
        if (!m_frame && m_dirty) Compact();
    }
    void Compact() {
        m_dirty = false;
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) { return e->removed; });
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    Frame* m_frame = nullptr;
    int m_live = 0;
    bool m_dirty = false;
};

} // namespace Framework
