// Sprites per 60 fps frame: how many rotated, colour-modulated sprites the
// engine's renderer draws in 16.7 ms, with the software renderer (always) and
// with the accelerated one when a display offers it (run under a real display
// or Xvfb for the second). Each iteration is one frame: clear, N DrawTexture
// calls through Engine::Renderer, and a flush so the device really did the work.
#include "Engine/math/Rect.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kW = 1080, kH = 1920;

// A 64x64 soft disc, like a being sprite.
SDL_Texture* MakeDisc(SDL_Renderer* r) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float dx = x - 31.5f, dy = y - 31.5f, d = (dx * dx + dy * dy) / (32.f * 32.f);
            uint8_t a = d < 1.f ? uint8_t(255 * (1.f - d)) : 0;
            px[y * 64 + x] = SDL_MapRGBA(s->format, 255, 255, 255, a);
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

void DrawFrame(Engine::Renderer& renderer, const Engine::Texture& tex, int n, int frame) {
    SDL_Renderer* r = renderer.Native();
    SDL_SetRenderDrawColor(r, 8, 10, 24, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < n; ++i) {
        float x = float((i * 37 + frame * 3) % kW), y = float((i * 91) % kH);
        Engine::Rect dst{x, y, 24.f, 24.f};
        Engine::Color c{0.2f + 0.8f * float(i % 7) / 7.f, 0.6f, 1.f - float(i % 5) / 5.f, 1.f};
        renderer.DrawTexture(&tex, nullptr, dst, float((i * 13 + frame) % 360), {12.f, 12.f}, false, false, c);
    }
    SDL_RenderFlush(r);
    // Reading one pixel back waits for the device to finish the frame.
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

void Run(benchmark::State& state, bool accelerated) {
    const int n = static_cast<int>(state.range(0));
    auto& renderer = Engine::Renderer::Instance();
    SDL_Window* window = nullptr;
    if (accelerated) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !SDL_GetCurrentVideoDriver() ||
            std::string(SDL_GetCurrentVideoDriver()) == "dummy" ||
            std::string(SDL_GetCurrentVideoDriver()) == "offscreen") {
            state.SkipWithError("no display: the accelerated renderer needs a window (run under X or Xvfb)");
            return;
        }
        window = SDL_CreateWindow("bench", 0, 0, kW / 2, kH / 2, SDL_WINDOW_HIDDEN);
        if (!window || !renderer.CreateForWindow(window) || renderer.IsSoftware()) {
            state.SkipWithError("no accelerated renderer on this display");
            if (window) SDL_DestroyWindow(window);
            renderer.Destroy();
            return;
        }
    } else {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        renderer.CreateHeadless(kW, kH);
    }
    {
        Engine::Texture tex(MakeDisc(renderer.Native()), 64, 64, "bench_disc");
        int frame = 0;
        for (auto _ : state) DrawFrame(renderer, tex, n, frame++);
    }
    // n sprites per frame x frames per second / 60 = sprites drawn in 16.7 ms.
    state.counters["sprites_per_60fps_frame"] = benchmark::Counter(double(n) / 60.0,
                                                                   benchmark::Counter::kIsIterationInvariantRate);
    renderer.Destroy();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_SoftwareRenderer(benchmark::State& s) { Run(s, false); }
void BM_AcceleratedRenderer(benchmark::State& s) { Run(s, true); }

BENCHMARK(BM_SoftwareRenderer)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AcceleratedRenderer)->Arg(1000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
