#pragma once
// ObjectPoolData: one first-in first-out queue of parked logic objects of one type.
// A ring buffer over a vector: once warm, parking and taking allocate nothing.
#include "GameLogic/app/pool/PoolObject.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace GameLogic {

class ObjectPoolData {
public:
    bool Empty() const { return m_Count == 0; }
    size_t Count() const { return m_Count; }

    void Enqueue(std::unique_ptr<PoolObject> obj) {
        if (m_Count == m_Slots.size()) Grow();
        m_Slots[(m_Head + m_Count) % m_Slots.size()] = std::move(obj);
        ++m_Count;
    }

    // The oldest parked object; null when empty.
    std::unique_ptr<PoolObject> Dequeue() {
        if (m_Count == 0) return nullptr;
        std::unique_ptr<PoolObject> obj = std::move(m_Slots[m_Head]);
        m_Head = (m_Head + 1) % m_Slots.size();
        --m_Count;
        return obj;
    }

private:
    void Grow() {
        std::vector<std::unique_ptr<PoolObject>> slots(m_Slots.empty() ? 16 : m_Slots.size() * 2);
        for (size_t i = 0; i < m_Count; ++i) slots[i] = std::move(m_Slots[(m_Head + i) % m_Slots.size()]);
        m_Slots = std::move(slots);
        m_Head = 0;
    }

    std::vector<std::unique_ptr<PoolObject>> m_Slots;
    size_t m_Head = 0;
    size_t m_Count = 0;
};

} // namespace GameLogic
