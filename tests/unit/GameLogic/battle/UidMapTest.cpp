// UidMap: lookups, removal and the walk order against a plain ordered map, through
// the counter's ascending UIDs, removals in bulk (the holes closed later) and the odd
// out-of-order or repeated UID.
#include "GameLogic/battle/UidMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

using GameLogic::UidMap;

namespace {

struct Obj {
    int32_t uid;
};

void ExpectSame(const UidMap<Obj>& m, const std::map<int32_t, int>& model) {
    ASSERT_EQ(m.Size(), model.size());
    EXPECT_EQ(m.Empty(), model.empty());
    std::vector<int32_t> walked;
    for (const auto& [uid, obj] : m.Entries()) {
        ASSERT_NE(obj, nullptr) << "a hole in the walk at " << uid;
        EXPECT_EQ(obj->uid, uid);
        walked.push_back(uid);
    }
    std::vector<int32_t> expected;
    for (const auto& [uid, v] : model) expected.push_back(uid);
    EXPECT_EQ(walked, expected) << "the walk is in UID order";
}

} // namespace

TEST(UidMapTest, MatchesAnOrderedMapThroughGrowthAndRemovals) {
    UidMap<Obj> m;
    std::map<int32_t, int> model;
    std::mt19937 rng(5);
    int32_t next = 100;
    for (int step = 0; step < 20000; ++step) {
        const int what = static_cast<int>(rng() % 10);
        if (what < 6 || model.empty()) {
            const int32_t uid = next++;
            EXPECT_NE(m.Add(uid, std::make_unique<Obj>(Obj{uid})), nullptr);
            model[uid] = 1;
        } else {
            // Often the oldest or a recent one, as beings die; sometimes an absent UID.
            auto it = model.begin();
            std::advance(it, static_cast<long>(rng() % model.size()));
            const int32_t uid = what == 9 ? next + 7 : it->first;
            auto removed = m.Remove(uid);
            if (what == 9) {
                EXPECT_EQ(removed, nullptr);
            } else {
                ASSERT_NE(removed, nullptr);
                EXPECT_EQ(removed->uid, uid);
                model.erase(uid);
                EXPECT_EQ(m.Find(uid), nullptr);
                EXPECT_EQ(m.Remove(uid), nullptr) << "removed twice";
            }
        }
        if (step % 997 == 0) ExpectSame(m, model);
    }
    for (const auto& [uid, v] : model) {
        ASSERT_NE(m.Find(uid), nullptr) << uid;
        EXPECT_EQ(m.Find(uid)->uid, uid);
    }
    EXPECT_EQ(m.Find(next), nullptr);
    EXPECT_EQ(m.Find(INT32_MIN), nullptr);
    ExpectSame(m, model);
}

TEST(UidMapTest, OutOfOrderRepeatedAndReAddedUids) {
    UidMap<Obj> m;
    std::map<int32_t, int> model;
    for (int32_t uid : {10, 20, 30, 40}) {
        m.Add(uid, std::make_unique<Obj>(Obj{uid}));
        model[uid] = 1;
    }
    m.Add(25, std::make_unique<Obj>(Obj{25})); // below the largest: kept in order
    model[25] = 1;
    ExpectSame(m, model);
    Obj* replaced = m.Add(20, std::make_unique<Obj>(Obj{20}));
    EXPECT_EQ(m.Find(20), replaced) << "a repeated UID replaces the object";
    ExpectSame(m, model);
    // The last one removed (its hole left at the end) and added again.
    ASSERT_NE(m.Remove(40), nullptr);
    m.Add(40, std::make_unique<Obj>(Obj{40}));
    ASSERT_NE(m.Remove(10), nullptr);
    model.erase(10);
    ExpectSame(m, model);
    EXPECT_NE(m.Find(40), nullptr);
    m.Clear();
    EXPECT_TRUE(m.Empty());
    EXPECT_EQ(m.Find(25), nullptr);
    m.Add(5, std::make_unique<Obj>(Obj{5}));
    ExpectSame(m, {{5, 1}});
}
