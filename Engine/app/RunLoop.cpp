// The desktop main loop: the engine owns the loop and paces it itself.
#include "Engine/app/Application.h"

#include <SDL.h>

namespace Engine {

int Application::Run(int64_t maxFrames) {
    int64_t frames = 0;
    while (!m_quitting && (maxFrames < 0 || frames < maxFrames)) {
        uint64_t start = SDL_GetPerformanceCounter();
        Step();
        ++frames;
        if (!m_options.headless) {
            // Vsync paces most frames; this covers software rendering and minimised windows.
            double spent = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
            double target = 1.0 / 60.0;
            if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
        }
    }
    return m_exitCode;
}

void Application::WaitForNextFrame() noexcept {}

bool Application::CanQuit() { return true; }

} // namespace Engine
