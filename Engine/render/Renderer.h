#pragma once
// Renderer: the one SDL_Renderer of the process (window or headless target) and the
// drawing helpers the world renderers and the UI toolkit use. All helper
// coordinates are screen pixels (origin top-left, y down). Owns nothing of the
// scene: cameras and renderable components register themselves while enabled.
#include "Engine/math/Color.h"
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"
#include "Engine/render/RenderStats.h"
#include "Engine/render/ScaledWorldTarget.h"

#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace Engine {

class Camera;
class RenderComponent;
class Texture;
struct Sprite;

enum class TextAlign { Left, Center, Right };

class Renderer {
public:
    static Renderer& Instance();

    // Window: accelerated with vsync, software fallback. Headless: software
    // renderer onto an offscreen surface of width x height.
    bool CreateForWindow(SDL_Window* window);
    // pixelRatio: pixels per point the headless screen reports (a phone's is 2-3).
    bool CreateHeadless(int width, int height, float pixelRatio = 1.f);
    void Destroy();
    bool IsReady() const { return m_renderer != nullptr; }
    bool IsSoftware() const { return m_software; }
    SDL_Renderer* Native() const { return m_renderer; }
    void RefreshOutputSize(); // after a window resize

    // Frame: clear, world cameras by depth, (UI by the caller), present.
    void BeginFrame();
    void RenderCameras();
    // The world cameras draw at this share of the output's resolution (clamped to
    // 0.25-1), into an offscreen target stretched over the output; world text and the
    // UI drawn after them stay at full resolution.
    void SetWorldScale(float scale);
    float WorldScale() const { return m_worldScale; }
    // The size the world was last drawn at (the output's at full scale).
    int WorldWidth() const;
    int WorldHeight() const;
    void Present();
    // Saves what was drawn this frame as PNG (before Present). False + log on failure.
    bool SaveScreenshot(const std::string& path);

    // Primitives (screen pixels).
    void FillRect(const Rect& r, Color c);
    void DrawRect(const Rect& r, Color c);
    void DrawLine(Vector2 a, Vector2 b, Color c);
    void FillCircle(Vector2 centre, float radius, Color c);
    void DrawCircle(Vector2 centre, float radius, Color c);
    // Textured quad: dst in pixels, rotated clockwise by angleDegrees about
    // pivot (pixels from dst's top-left), tinted by c. src null = whole texture.
    void DrawTexture(const Texture* texture, const Rect* src, const Rect& dst, float angleDegrees, Vector2 pivot,
                     bool flipX, bool flipY, Color c);
    void DrawSprite(const Sprite& sprite, const Rect& dst, float angleDegrees, Color c, bool flipX = false,
                    bool flipY = false);
    // Text in the default font; pos is the top-left/top-centre/top-right by align.
    // wrapWidth > 0 wraps lines at that many pixels. Returns the drawn size.
    Vector2 DrawText(const std::string& text, int fontSize, Vector2 pos, Color c, TextAlign align = TextAlign::Left,
                     int wrapWidth = 0);

    // Clip rectangle stack for scroll views (intersected with the one below).
    void PushClip(const Rect& r);
    void PopClip();

    RenderStats& Stats() { return m_stats; }

    // Registration (components call these on enable/disable).
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& Cameras() const { return m_cameras; }
    void AddRenderable(RenderComponent* r);
    void RemoveRenderable(RenderComponent* r);

private:
    Renderer() = default;
    void ApplyClip();
    enum class Pass { All, Scaled, Sharp };
    void DrawCamera(Camera& camera, Pass pass);

    SDL_Renderer* m_renderer = nullptr;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_target = nullptr; // headless
    float m_headlessRatio = 1.f;
    bool m_software = false;
    std::vector<Rect> m_clips;
    std::vector<Camera*> m_cameras;
    std::vector<RenderComponent*> m_renderables;
    struct DrawItem {
        int layer, order;
        float z;
        uint64_t sequence;
        RenderComponent* r;
    };
    std::vector<DrawItem> m_drawList; // scratch, reused each camera
    uint64_t m_nextRenderableSeq = 1;
    RenderStats m_stats;
    float m_worldScale = 1.f;
    ScaledWorldTarget m_worldTarget;
};

} // namespace Engine
