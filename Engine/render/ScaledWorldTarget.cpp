/*
 * Lets the world be drawn into a smaller texture that is then stretched over the output. Begin
 * reuses or rebuilds the texture for the wanted size and redirects the renderer; End switches back
 * and copies, and does nothing unless the last Begin succeeded. A refusal by the device sets
 * m_failed, which nothing here clears, so later Begin calls return false.
 */
#include "Engine/render/ScaledWorldTarget.h"

#include "Engine/app/Logger.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

int ScaledWorldTarget::ScaledSize(int output, float scale) {
    // Halves round up: 1081 at 0.5 gives 541. One pixel at 0.25 rounds to 0, so the minimum lifts
    // it to 1.
    return std::max(1, static_cast<int>(std::lround(float(output) * scale)));
}

bool ScaledWorldTarget::Begin(SDL_Renderer* renderer, int outputWidth, int outputHeight, float scale) {
    m_active = false;
    if (!renderer || m_failed || scale >= 0.999f || outputWidth <= 0 || outputHeight <= 0) {
        // Also zeroes the size, so Width() and Height() stop reporting an old target.
        Release();
        return false;
    }
    const int w = ScaledSize(outputWidth, scale), h = ScaledSize(outputHeight, scale);
    if (m_texture && (w != m_width || h != m_height)) Release();
    if (!m_texture) {
        if (!SDL_RenderTargetSupported(renderer)) {
            m_failed = true;
            return false;
        }
        m_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_texture) {
            Logger::Write(LogLevel::Warning, std::string("No offscreen target for the world (") + SDL_GetError() +
                                                 "); it is drawn at full resolution");
            m_failed = true;
            return false;
        }
        SDL_SetTextureScaleMode(m_texture, SDL_ScaleModeLinear);
        // The copy in End then replaces the output's pixels, whatever alpha drawing left in the
        // target.
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_NONE);
        m_width = w;
        m_height = h;
    }
    if (SDL_SetRenderTarget(renderer, m_texture) != 0) {
        Logger::Write(LogLevel::Warning, std::string("Cannot draw into the world's target (") + SDL_GetError() + ")");
        Release();
        m_failed = true;
        return false;
    }
    // Exact per axis, so the output's edges land on the target's.
    SDL_RenderSetScale(renderer, float(w) / float(outputWidth), float(h) / float(outputHeight));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    m_active = true;
    return true;
}

void ScaledWorldTarget::End(SDL_Renderer* renderer) {
    if (!m_active) return;
    m_active = false;
    SDL_SetRenderTarget(renderer, nullptr); // also restores the output's scale and clip
    SDL_RenderCopy(renderer, m_texture, nullptr, nullptr);
}

void ScaledWorldTarget::Release() {
    if (m_texture) SDL_DestroyTexture(m_texture);
    // Nulling the pointer makes a repeated call harmless and has the next Begin create a new
    // texture.
    m_texture = nullptr;
    m_width = m_height = 0;
    m_active = false;
}

} // namespace Engine
