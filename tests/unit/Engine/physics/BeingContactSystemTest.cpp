// BeingContactSystem against an O(n^2) reference that tracks pairs the same
// way, over many frames of beings moving on crossing orbit rings.
#include "Engine/physics/BeingContactSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <vector>

using Engine::BeingContactPair;
using Engine::BeingContactSystem;
using Engine::BeingHandle;

namespace {

struct Orbiter {
    BeingHandle handle;
    uint32_t id;
    float cx, cy, ring, angle, speed, radius;
    bool enabled = true;
    float X() const { return cx + ring * std::cos(angle); }
    float Y() const { return cy + ring * std::sin(angle); }
};

// Reference: every pair tested, previous set kept, same begin/end semantics.
struct BruteForce {
    std::set<std::pair<uint32_t, uint32_t>> prev;
    std::vector<BeingContactPair> begin, end;
    void Step(const std::vector<Orbiter>& beings) {
        std::set<std::pair<uint32_t, uint32_t>> cur;
        for (size_t i = 0; i < beings.size(); ++i) {
            for (size_t j = i + 1; j < beings.size(); ++j) {
                const Orbiter& a = beings[i];
                const Orbiter& b = beings[j];
                if (!a.enabled || !b.enabled) continue;
                // Grazing within Box2D's overlap tolerance counts as touching.
                float dx = a.X() - b.X(), dy = a.Y() - b.Y(), r = a.radius + b.radius + 1.2e-6f;
                if (dx * dx + dy * dy < r * r) cur.insert({std::min(a.id, b.id), std::max(a.id, b.id)});
            }
        }
        begin.clear();
        end.clear();
        for (auto& p : cur)
            if (!prev.count(p)) begin.push_back({p.first, p.second});
        for (auto& p : prev)
            if (!cur.count(p)) end.push_back({p.first, p.second});
        prev = std::move(cur);
    }
    void Forget(uint32_t id) {
        std::erase_if(prev, [id](auto& p) { return p.first == id || p.second == id; });
    }
};

std::vector<BeingContactPair> ToVec(std::span<const BeingContactPair> s) { return {s.begin(), s.end()}; }

} // namespace

// Planets close enough that neighbouring rings cross; beings in both
// directions, varied radii, random enable toggles, growth, jumps, births and
// removals/re-adds. Fast rings search for candidates almost every frame; slow
// ones (as in a battle) keep them for many frames and list newcomers one by one.
// Ids from small to ones a long battle reaches (pairs wider than 32 bits) and to
// the top of the range (wider than a sort word).
class BeingContactBruteForce : public ::testing::TestWithParam<std::tuple<float, uint32_t>> {};

TEST_P(BeingContactBruteForce, MatchesOverManyFrames) {
    const float speedScale = std::get<0>(GetParam());
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    BeingContactSystem sys;
    BruteForce ref;
    std::vector<Orbiter> beings;
    const int planets = 6;
    uint32_t nextId = std::get<1>(GetParam());
    for (int p = 0; p < planets; ++p) {
        int g = sys.AddGroup();
        const int column = p % 3, row = p / 3; // three planets a row
        float cx = 5.f * static_cast<float>(column), cy = 5.f * static_cast<float>(row);
        for (int k = 0; k < 60; ++k) {
            Orbiter o{{},
                      nextId,
                      cx,
                      cy,
                      2.6f + 0.4f * u(rng),
                      u(rng) * 6.2832f,
                      (u(rng) < 0.5f ? -1.f : 1.f) * (0.5f + 2.f * u(rng)) * speedScale,
                      0.05f + 0.1f * u(rng)};
            nextId += 3; // ids not dense, not in slot order
            o.handle = sys.Add(g, o.id, o.X(), o.Y(), o.radius);
            ASSERT_TRUE(o.handle.IsValid());
            beings.push_back(o);
        }
    }
    size_t totalBegins = 0, crossPlanet = 0;
    for (int frame = 0; frame < 400; ++frame) {
        for (Orbiter& o : beings) {
            o.angle += o.speed / 60.f;
            sys.SetPosition(o.handle, o.X(), o.Y());
        }
        if (frame % 7 == 3) { // toggle a few colliders
            for (int k = 0; k < 5; ++k) {
                Orbiter& o = beings[rng() % beings.size()];
                o.enabled = !o.enabled;
                sys.SetEnabled(o.handle, o.enabled);
            }
        }
        if (frame % 11 == 5) { // one grows (past the largest radius now and then), one jumps along its ring
            Orbiter& g = beings[rng() % beings.size()];
            g.radius += 0.2f;
            sys.SetRadius(g.handle, g.radius);
            Orbiter& j = beings[rng() % beings.size()];
            j.angle += 2.5f;
            sys.SetPosition(j.handle, j.X(), j.Y());
        }
        if (frame % 30 == 10 || frame == 200) { // births: a few (close together), or a crowd
            const int births = frame == 200 ? 40 : 3;
            const Orbiter& near = beings[rng() % beings.size()];
            for (int k = 0; k < births; ++k) {
                Orbiter o = near;
                o.id = nextId;
                nextId += 3;
                o.angle += 0.05f * static_cast<float>(k);
                o.enabled = true;
                o.handle = sys.Add(static_cast<int>(rng() % planets), o.id, o.X(), o.Y(), o.radius);
                ASSERT_TRUE(o.handle.IsValid());
                beings.push_back(o);
            }
        }
        if (frame % 50 == 25) { // a being leaves and comes back under its id
            Orbiter& o = beings[rng() % beings.size()];
            sys.Remove(o.handle);
            ref.Forget(o.id);
            EXPECT_FALSE(sys.IsAlive(o.handle));
            o.handle = sys.Add(static_cast<int>(rng() % planets), o.id, o.X(), o.Y(), o.radius, o.enabled);
            ASSERT_TRUE(o.handle.IsValid());
            // And two leave for good in the same frame.
            for (int k = 0; k < 2; ++k) {
                const size_t at = rng() % beings.size();
                sys.Remove(beings[at].handle);
                ref.Forget(beings[at].id);
                beings.erase(beings.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        sys.Step();
        ref.Step(beings);
        ASSERT_EQ(ToVec(sys.BeginEvents()), ref.begin) << "frame " << frame;
        ASSERT_EQ(ToVec(sys.EndEvents()), ref.end) << "frame " << frame;
        totalBegins += ref.begin.size();
        for (auto& p : ref.begin) {
            auto planetOf = [&](uint32_t id) {
                for (auto& o : beings)
                    if (o.id == id) return std::make_pair(o.cx, o.cy);
                return std::make_pair(0.f, 0.f);
            };
            if (planetOf(p.a) != planetOf(p.b)) ++crossPlanet;
        }
    }
    // The fixture must actually exercise contacts, including across rings.
    EXPECT_GT(totalBegins, 500u * speedScale);
    EXPECT_GT(crossPlanet, 20u * speedScale);
}

INSTANTIATE_TEST_SUITE_P(RingSpeedsAndIds, BeingContactBruteForce,
                         ::testing::Combine(::testing::Values(1.f, 0.1f), ::testing::Values(100u, 1u << 20, 0xFFFF0000u)));

// Between two searches nothing moves here, so only growth and arrivals can make
// new pairs: each must still be found.
TEST(BeingContactSystem, GrowthAndArrivalsBetweenSearchesAreSeen) {
    auto begins = [](BeingContactSystem& sys) {
        sys.Step();
        return ToVec(sys.BeginEvents());
    };
    using Pairs = std::vector<BeingContactPair>;
    { // one circle grows far past the margin
        BeingContactSystem sys;
        int g = sys.AddGroup();
        BeingHandle a = sys.Add(g, 1, 0.f, 0.f, 0.5f);
        sys.Add(g, 2, 3.f, 0.f, 0.5f);
        EXPECT_TRUE(begins(sys).empty());
        sys.SetRadius(a, 2.6f);
        EXPECT_EQ(begins(sys), (Pairs{{1, 2}}));
    }
    { // a newcomer larger than anything searched reaches beyond the grid's neighbours
        BeingContactSystem sys;
        int g = sys.AddGroup();
        sys.Add(g, 1, 0.f, 0.f, 0.5f);
        sys.Add(g, 2, 3.f, 0.f, 0.5f);
        EXPECT_TRUE(begins(sys).empty());
        sys.Add(g, 3, 0.f, 4.f, 5.f);
        EXPECT_EQ(begins(sys), (Pairs{{1, 3}, {2, 3}}));
    }
    { // two newcomers of one frame touch each other, far from the rest
        BeingContactSystem sys;
        int g = sys.AddGroup();
        sys.Add(g, 1, 0.f, 0.f, 0.5f);
        EXPECT_TRUE(begins(sys).empty());
        sys.Add(g, 2, 10.f, 0.f, 0.5f);
        sys.Add(g, 3, 10.5f, 0.f, 0.5f);
        EXPECT_EQ(begins(sys), (Pairs{{2, 3}}));
        BeingHandle d = sys.Add(g, 4, 11.2f, 0.f, 0.5f, /*enabled*/ false);
        EXPECT_TRUE(begins(sys).empty());
        sys.SetEnabled(d, true); // enabled later: a newcomer too
        EXPECT_EQ(begins(sys), (Pairs{{3, 4}}));
    }
}

TEST(BeingContactSystem, OverlapLifecycle) {
    BeingContactSystem sys;
    int g = sys.AddGroup();
    BeingHandle a = sys.Add(g, 1, 0.f, 0.f, 0.5f);
    BeingHandle b = sys.Add(g, 2, 0.8f, 0.f, 0.5f, /*enabled*/ false);
    sys.Step();
    EXPECT_TRUE(sys.BeginEvents().empty()); // disabled side: no contact

    sys.SetEnabled(b, true); // enabling while overlapping reports once
    sys.Step();
    EXPECT_EQ(ToVec(sys.BeginEvents()), (std::vector<BeingContactPair>{{1, 2}}));
    sys.Step();
    EXPECT_TRUE(sys.BeginEvents().empty()); // staying overlapped: nothing new

    sys.SetPosition(b, 3.f, 0.f);
    sys.Step();
    EXPECT_EQ(ToVec(sys.EndEvents()), (std::vector<BeingContactPair>{{1, 2}}));
    sys.SetPosition(b, 0.5f, 0.f); // overlaps again: reported again
    sys.Step();
    EXPECT_EQ(ToVec(sys.BeginEvents()), (std::vector<BeingContactPair>{{1, 2}}));

    // Removal drops the pair silently, and a new circle under the same id
    // that overlaps is a new contact.
    sys.Remove(a);
    sys.Step();
    EXPECT_TRUE(sys.EndEvents().empty());
    EXPECT_TRUE(sys.BeginEvents().empty());
    BeingHandle a2 = sys.Add(g, 1, 0.f, 0.f, 0.5f);
    EXPECT_FALSE(sys.IsAlive(a));
    EXPECT_NE(a, a2);               // slot reused, generation bumped
    sys.SetPosition(a, 100.f, 0.f); // stale handle: ignored
    sys.Step();
    EXPECT_EQ(ToVec(sys.BeginEvents()), (std::vector<BeingContactPair>{{1, 2}}));
}

TEST(BeingContactSystem, RejectsDuplicateIdsAndBadGroups) {
    BeingContactSystem sys;
    int g = sys.AddGroup();
    EXPECT_TRUE(sys.Add(g, 5, 0, 0, 1).IsValid());
    EXPECT_FALSE(sys.Add(g, 5, 1, 1, 1).IsValid());
    EXPECT_FALSE(sys.Add(3, 6, 0, 0, 1).IsValid());
    EXPECT_FALSE(sys.Add(-1, 6, 0, 0, 1).IsValid());
    EXPECT_EQ(sys.Count(), 1);
    // A NaN position must not poison the grid for the others.
    BeingHandle n = sys.Add(g, 7, NAN, NAN, 1);
    sys.Add(g, 8, 0.5f, 0, 1);
    sys.Step();
    EXPECT_EQ(ToVec(sys.BeginEvents()), (std::vector<BeingContactPair>{{5, 8}}));
    sys.Remove(n);
}
