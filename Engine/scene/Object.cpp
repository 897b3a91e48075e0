#include "Engine/scene/Object.h"

#include <vector>

namespace Engine {
namespace {
struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
};
// Heap-held and never freed so objects destroyed during static teardown still find it.
struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 = "none"
    std::vector<uint32_t> freeList;
    uint32_t live = 0;
};
Registry& Reg() {
    static Registry* r = new Registry();
    return *r;
}
} // namespace

Object::Object() {
    Registry& r = Reg();
    uint32_t index;
    if (!r.freeList.empty()) {
        index = r.freeList.back();
        r.freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].ptr = this;
    m_id = {index, r.slots[index].generation};
    ++r.live;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    Registry& r = Reg();
    Slot& s = r.slots[m_id.index];
    s.ptr = nullptr;
    ++s.generation;
    r.freeList.push_back(m_id.index);
    --r.live;
}

Object* Object::Resolve(ObjectId id) {
    Registry& r = Reg();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return s.generation == id.generation ? s.ptr : nullptr;
}

uint32_t Object::LiveCount() { return Reg().live; }

bool Object::RestartIds() {
    Registry& r = Reg();
    if (r.live != 0) return false;
    // Taken from the back: 1, 2, ... as a fresh registry appends them, with any slot
    // freed meanwhile on top, as there.
    r.freeList.clear();
    for (uint32_t index = static_cast<uint32_t>(r.slots.size()) - 1; index > 0; --index) r.freeList.push_back(index);
    return true;
}

} // namespace Engine
