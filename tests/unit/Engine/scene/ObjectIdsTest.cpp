#include "Engine/scene/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {
// The indices four new objects get: three, the middle one freed, then one more.
std::vector<uint32_t> IdsOfAShortLife(ObjectId* first = nullptr) {
    auto a = std::make_unique<Object>(), b = std::make_unique<Object>(), c = std::make_unique<Object>();
    if (first) *first = a->Id();
    std::vector<uint32_t> ids{a->Id().index, b->Id().index, c->Id().index};
    b.reset();
    ids.push_back(Object().Id().index);
    return ids;
}
} // namespace

// After a restart ids come as from a fresh registry (1, 2, ..., the last freed
// first), however the objects before were freed, and an id from before stays dead.
TEST(ObjectIdsTest, RestartRepeatsTheFreshOrderAndKeepsOldIdsDead) {
    ASSERT_TRUE(Object::RestartIds());
    ObjectId before;
    const std::vector<uint32_t> fresh = IdsOfAShortLife(&before);
    EXPECT_EQ(fresh, (std::vector<uint32_t>{1, 2, 3, 2}));

    // Free several in a scrambled order, so the next ids would differ.
    std::vector<std::unique_ptr<Object>> many(6);
    for (auto& o : many) o = std::make_unique<Object>();
    for (size_t i : {3u, 0u, 5u, 1u, 4u, 2u}) many[i].reset();
    {
        Object alive;
        EXPECT_FALSE(Object::RestartIds());
    }
    ASSERT_TRUE(Object::RestartIds());
    EXPECT_EQ(IdsOfAShortLife(), fresh);

    ASSERT_TRUE(Object::RestartIds());
    Object now;
    EXPECT_EQ(now.Id().index, before.index);
    EXPECT_EQ(Object::Resolve(before), nullptr);
    EXPECT_EQ(Object::Resolve(now.Id()), &now);
}
