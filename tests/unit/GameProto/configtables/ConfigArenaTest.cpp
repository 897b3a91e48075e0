// ConfigArena: aligned, non-overlapping allocations across block growth (a request
// larger than any block included), and a hash index living in one.
#include "GameProto/ConfigArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

using GameConfig::ConfigArena;
using GameConfig::ConfigArenaAllocator;

// Tests the arena with raw requests, whose address ranges are collected and compared, and then
// through the allocator adapter of a standard hash map. Both rely on memory staying where it was
// handed out while the arena grows. The arena is declared before the map, so it outlives it.
TEST(ConfigArenaTest, AllocationsAreAlignedAndDisjointAcrossBlocks) {
    ConfigArena arena;
    // One round asks for about 70 KB, far more than announced here, so the arena has to grow.
    arena.Expect(64);
    struct Span {
        std::uintptr_t from, to;
    };
    std::vector<Span> spans;
    const std::size_t sizes[] = {1, 3, 8, 24, 7, 100, 5000, 2, 16, 64 * 1024, 9};
    const std::size_t aligns[] = {1, 2, 4, 8, 16, 8, 8, 1, 16, 8, 4};
    for (int round = 0; round < 20; ++round) {
        for (std::size_t k = 0; k < std::size(sizes); ++k) {
            auto* p = static_cast<unsigned char*>(arena.Allocate(sizes[k], aligns[k]));
            const auto at = reinterpret_cast<std::uintptr_t>(p);
            EXPECT_EQ(at % aligns[k], 0u) << sizes[k];
            std::memset(p, 0xAB, sizes[k]); // writable to the end (ASan checks the bounds)
            spans.push_back({at, at + sizes[k]});
        }
    }
    // Once the spans are sorted by start, comparing neighbours is enough: if any two overlapped,
    // some neighbouring pair would too.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    for (std::size_t i = 1; i < spans.size(); ++i) EXPECT_LE(spans[i - 1].to, spans[i].from) << "overlap at " << i;
}

TEST(ConfigArenaTest, HoldsAHashIndexThroughRehashes) {
    ConfigArena arena;
    using Map = std::unordered_map<int32_t, int, std::hash<int32_t>, std::equal_to<int32_t>,
                                   ConfigArenaAllocator<std::pair<const int32_t, int>>>;
    Map map(0, std::hash<int32_t>(), std::equal_to<int32_t>(),
            ConfigArenaAllocator<std::pair<const int32_t, int>>(&arena));
    for (int i = 0; i < 5000; ++i) map.emplace(i * 7, i); // no reserve: grows and rehashes
    ASSERT_EQ(map.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        auto it = map.find(i * 7);
        ASSERT_NE(it, map.end());
        EXPECT_EQ(it->second, i);
    }
    // The keys are multiples of 7, so 3 must not be found.
    EXPECT_EQ(map.count(3), 0u);
}
