#pragma once
// Random: the framework's own seeded generator, separate from the engine's so that
// picks made by the framework (random pick from a list) do not shift the engine's
// draws. Seeded together with the engine's by --seed.
#include "Engine/app/Random.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Framework {

class Random {
public:
    static Engine::Rng& Generator();
    static void Seed(uint64_t seed) { Generator().Seed(seed); }

    static float Value() { return Generator().Value(); } // [0, 1)
    static float Range(float minInclusive, float maxInclusive) { return Generator().Range(minInclusive, maxInclusive); }
    static int Range(int minInclusive, int maxExclusive) { return Generator().Range(minInclusive, maxExclusive); }

    // A uniformly chosen index in [0, count); -1 when count is 0.
    static int RandomIndex(size_t count);

    // A uniformly chosen element, or null for an empty list.
    template <class T>
    static const T* RandomPick(const std::vector<T>& list) {
        int i = RandomIndex(list.size());
        return i < 0 ? nullptr : &list[static_cast<size_t>(i)];
    }
    template <class T>
    static T* RandomPick(std::vector<T>& list) {
        int i = RandomIndex(list.size());
        return i < 0 ? nullptr : &list[static_cast<size_t>(i)];
    }
};

} // namespace Framework
