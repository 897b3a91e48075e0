#pragma once
// UIEvent<Args...>: the listener list of a control (a button's click, a slider's
// value). Copying a control never copies its listeners: a cloned button starts
// with none, since listeners are bound by code, not by layouts.
#include "Framework/event/Notification.h"

#include <functional>

namespace Framework {

template <class... Args>
class UIEvent {
public:
    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    int AddListener(std::function<void(Args...)> fn, const void* owner = nullptr) {
        return m_list.Add(std::move(fn), owner);
    }
    bool RemoveListener(int handle) { return m_list.Remove(handle); }
    int RemoveListeners(const void* owner) { return m_list.RemoveAll(owner); }
    void RemoveAllListeners() { m_list.Clear(); }
    int ListenerCount() const { return m_list.Count(); }
    void Invoke(Args... args) { m_list.Invoke(args...); }

private:
    Notification<Args...> m_list;
};

} // namespace Framework
