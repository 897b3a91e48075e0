// Being overlaps: our BeingContactSystem against Box2D's sensor pipeline on
// the same scene (beings on the orbit rings of 30 planets, some rings
// crossing). Before timing, both run the same frames and must report the same
// begin events; see bench/README.md for how to run and the figures.
#include "Engine/physics/BeingContactSystem.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kPlanets = 30;
constexpr float kBeingRadius = 0.06f;
constexpr float kDt = 1.f / 60.f;

struct Being {
    int planet;
    float ring, angle, speed; // radians, radians per second
    float x = 0, y = 0;
};

struct Scene {
    std::vector<std::pair<float, float>> planets;
    std::vector<Being> beings;

    Scene(int count, uint32_t seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> u(0.f, 1.f);
        // 6 x 5 planets 6.5 apart with ring radii up to 3.6: neighbours' rings cross.
        for (int p = 0; p < kPlanets; ++p)
            planets.emplace_back(6.5f * float(p % 6) + u(rng), 6.5f * float(p / 6) + u(rng));
        for (int i = 0; i < count; ++i) {
            Being b;
            b.planet = i % kPlanets;
            b.ring = 2.8f + 0.8f * u(rng);
            b.angle = 6.2831853f * u(rng);
            b.speed = (u(rng) < 0.5f ? -1.f : 1.f) * (0.3f + 0.7f * u(rng));
            beings.push_back(b);
        }
        Advance(0.f);
    }
    void Advance(float dt) {
        for (Being& b : beings) {
            b.angle += b.speed * dt;
            b.x = planets[b.planet].first + b.ring * std::cos(b.angle);
            b.y = planets[b.planet].second + b.ring * std::sin(b.angle);
        }
    }
};

using Pairs = std::vector<Engine::BeingContactPair>;

struct Ours {
    Engine::BeingContactSystem sys;
    std::vector<Engine::BeingHandle> handles;
    explicit Ours(const Scene& s) {
        sys.Reserve(static_cast<int>(s.beings.size()));
        for (int p = 0; p < kPlanets; ++p) sys.AddGroup();
        for (size_t i = 0; i < s.beings.size(); ++i) {
            const Being& b = s.beings[i];
            handles.push_back(sys.Add(b.planet, static_cast<uint32_t>(i), b.x, b.y, kBeingRadius));
        }
    }
    size_t Step(const Scene& s, Pairs* begins) {
        for (size_t i = 0; i < s.beings.size(); ++i) sys.SetPosition(handles[i], s.beings[i].x, s.beings[i].y);
        sys.Step();
        if (begins) begins->assign(sys.BeginEvents().begin(), sys.BeginEvents().end());
        return sys.BeginEvents().size();
    }
};

// The pipeline as it would have to be used for beings: one dynamic body per
// being (sensor contacts need a dynamic side), sleeping off (bodies moved by
// SetTransform fall asleep and stop reporting), positions set every frame.
struct Box2DSensors : b2ContactListener {
    b2World world{b2Vec2(0.f, 0.f)};
    std::vector<b2Body*> bodies;
    size_t begins = 0;
    Pairs* record = nullptr;

    explicit Box2DSensors(const Scene& s) {
        world.SetContactListener(this);
        b2CircleShape shape;
        shape.m_radius = kBeingRadius;
        for (size_t i = 0; i < s.beings.size(); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.allowSleep = false;
            def.position.Set(s.beings[i].x, s.beings[i].y);
            def.userData.pointer = i;
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.isSensor = true;
            body->CreateFixture(&fd);
            bodies.push_back(body);
        }
    }
    void BeginContact(b2Contact* c) override {
        ++begins;
        if (!record) return;
        auto a = static_cast<uint32_t>(c->GetFixtureA()->GetBody()->GetUserData().pointer);
        auto b = static_cast<uint32_t>(c->GetFixtureB()->GetBody()->GetUserData().pointer);
        record->push_back({std::min(a, b), std::max(a, b)});
    }
    size_t Step(const Scene& s, Pairs* out) {
        for (size_t i = 0; i < s.beings.size(); ++i) bodies[i]->SetTransform(b2Vec2(s.beings[i].x, s.beings[i].y), 0.f);
        begins = 0;
        record = out;
        if (out) out->clear();
        world.Step(kDt, 8, 3);
        if (out)
            std::sort(out->begin(), out->end(), [](auto& l, auto& r) { return l.a != r.a ? l.a < r.a : l.b < r.b; });
        record = nullptr;
        return begins;
    }
};

const int kCounts[] = {1000, 5000, 20000};

// Same scene, same frames: per-frame begin lists must be equal.
bool Verify(int count, int frames) {
    Scene scene(count, 42);
    Ours ours(scene);
    Box2DSensors box(scene);
    Pairs a, b;
    size_t total = 0, mismatched = 0;
    for (int f = 0; f < frames; ++f) {
        ours.Step(scene, &a);
        box.Step(scene, &b);
        if (a != b) ++mismatched;
        total += a.size();
        scene.Advance(kDt);
    }
    std::printf("verify %5d beings, %d frames: %zu begin events (ours), %zu frames differ -> %s\n", count, frames,
                total, mismatched, mismatched == 0 ? "identical" : "DIFFERENT");
    return mismatched == 0;
}

void BM_BeingContactSystem(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 42);
    Ours ours(scene);
    for (int i = 0; i < 10; ++i) { // warm up: arrays reach their capacity
        ours.Step(scene, nullptr);
        scene.Advance(kDt);
    }
    size_t begins = 0;
    for (auto _ : state) {
        scene.Advance(kDt);
        begins += ours.Step(scene, nullptr);
    }
    state.counters["begins/frame"] = benchmark::Counter(double(begins), benchmark::Counter::kAvgIterations);
    state.counters["pairs"] = double(ours.sys.CurrentPairs().size());
}

void BM_Box2DSensors(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 42);
    Box2DSensors box(scene);
    for (int i = 0; i < 10; ++i) {
        box.Step(scene, nullptr);
        scene.Advance(kDt);
    }
    size_t begins = 0;
    for (auto _ : state) {
        scene.Advance(kDt);
        begins += box.Step(scene, nullptr);
    }
    state.counters["begins/frame"] = benchmark::Counter(double(begins), benchmark::Counter::kAvgIterations);
}

// The scene update both sides above include (moving every being along its ring):
// subtracted from both for the contact figure itself.
void BM_SceneUpdate(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 42);
    for (auto _ : state) {
        scene.Advance(kDt);
        benchmark::DoNotOptimize(scene.beings.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_SceneUpdate)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeingContactSystem)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2DSensors)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
#ifdef QUARVEL_BOX2D_PEER_RELEASE
    std::printf("box2d peer: release (static, built with NDEBUG from Debian's source package)\n");
#else
    std::printf("box2d peer: the system library (as packaged; its asserts may be compiled in)\n");
#endif
    bool ok = true;
    // Box2D needs ~0.3 s a frame at 20k, so that size is checked over fewer frames.
    for (int n : kCounts) ok &= Verify(n, n >= 20000 ? 60 : 300);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ok ? 0 : 2;
}
