#pragma once
// UIEvent<Args...>: the listener list of a control (a button's click, a slider's
// value). Copying a control never copies its listeners: a cloned button starts
// with none, since listeners are bound by code, not by layouts.
#include "Framework/event/Notification.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Framework {

template <class... Args>
class UIEvent {
public:
    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    int AddListener(std::function<void(Args...)> fn, const void* owner = nullptr) {
        int h = m_list.Add(std::move(fn));
        if (h && owner) m_owned.emplace_back(owner, h);
        return h;
    }
    bool RemoveListener(int handle) {
        std::erase_if(m_owned, [handle](const auto& p) { return p.second == handle; });
        return m_list.Remove(handle);
    }
    // Removed one handle at a time: safe at any moment, inside an Invoke too.
    int RemoveListeners(const void* owner) {
        std::vector<int> handles;
        for (auto& [o, h] : m_owned)
            if (o == owner) handles.push_back(h);
        int n = 0;
        for (int h : handles) n += RemoveListener(h) ? 1 : 0;
        return n;
    }
    void RemoveAllListeners() {
        m_list.Clear();
        m_owned.clear();
    }
    int ListenerCount() const { return m_list.Count(); }
    void Invoke(Args... args) { m_list.Invoke(args...); }

private:
    Notification<Args...> m_list;
    std::vector<std::pair<const void*, int>> m_owned;
};

} // namespace Framework
