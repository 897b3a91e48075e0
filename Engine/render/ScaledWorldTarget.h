#pragma once
// ScaledWorldTarget: the offscreen texture the world cameras draw into when the world
// is drawn below the output's resolution, and its filtered copy onto the output. The
// drawables keep drawing in output pixels: the renderer's scale maps them onto the
// smaller texture. Owned by the Renderer; the texture belongs to its SDL renderer and
// must be released before it.
struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class ScaledWorldTarget {
public:
    ScaledWorldTarget() = default;
    ScaledWorldTarget(const ScaledWorldTarget&) = delete;
    ScaledWorldTarget& operator=(const ScaledWorldTarget&) = delete;
    ~ScaledWorldTarget() = default; // the renderer releases it while its device lives

    // Redirects drawing into a target of scale x (outputWidth x outputHeight), cleared
    // black. False (drawing stays on the output) at full scale, or when the device
    // cannot draw into textures.
    bool Begin(SDL_Renderer* renderer, int outputWidth, int outputHeight, float scale);
    // Back to the output, with the target stretched over all of it.
    void End(SDL_Renderer* renderer);
    void Release();

    bool Active() const { return m_active; }
    // The size of the last target drawn into (0 at full scale).
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // The target's size in pixels for an output size and scale (at least 1 x 1).
    static int ScaledSize(int output, float scale);

private:
    SDL_Texture* m_texture = nullptr;
    int m_width = 0, m_height = 0;
    bool m_active = false;
    bool m_failed = false; // the device refused a target once: stay on the output
};

} // namespace Engine
