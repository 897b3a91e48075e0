/*
 * Keeps the process-wide table that maps event names to integer ids, and each bus's store of
 * sender wrappers. Intern and NameOf read the same table in opposite directions, and its entries
 * are never removed, so ids remain valid after Clear.
 */
#include "Framework/event/EventBus.h"

#include "Framework/core/Log.h"

#include <deque>

namespace Framework {
namespace {

struct NameTable {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names; // names[id - 1]; a deque keeps references stable
};

NameTable& Names() {
    static NameTable table; // first use may come from another library's static init
    return table;
}

} // namespace

EventBus& EventBus::Instance() {
    static EventBus bus;
    return bus;
}

int EventBus::Intern(std::string_view name) {
    auto& t = Names();
    std::string key(name);
    auto it = t.ids.find(key);
    if (it != t.ids.end()) return it->second;
    // The size after the push is the new id: the first name sits at index 0 and gets 1, which is
    // why NameOf subtracts one.
    t.names.push_back(key);
    const int id = static_cast<int>(t.names.size());
    t.ids.emplace(std::move(key), id);
    return id;
}

const std::string& EventBus::NameOf(int id) {
    static const std::string none;
    auto& t = Names();
    if (id < 1 || id > static_cast<int>(t.names.size())) return none;
    return t.names[static_cast<size_t>(id - 1)];
}

int EventBus::InternedCount() { return static_cast<int>(Names().names.size()); }

// Takes ownership either way: a refused holder is destroyed on return, together with the wrapper
// inside it.
bool EventBus::AddWrapper(const std::string& name, std::unique_ptr<HolderBase> holder) {
    if (name.empty()) {
        Log::Error("RegWrapInterface: a wrapper without an interface name is not registered");
        return false;
    }
    if (m_wrappers.count(name)) {
        // Replacing would free a wrapper that senders may hold; keep the first.
        Log::Error("RegWrapInterface: {0} is already registered", name);
        return false;
    }
    m_wrappers.emplace(name, std::move(holder));
    return true;
}

void EventBus::Clear() {
    m_dispatcher.Clear();
    m_wrappers.clear();
}

} // namespace Framework
