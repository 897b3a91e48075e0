/*
 * Draws the world and screen-space shapes through one SDL renderer, made either for a window or
 * over a memory surface. A frame goes through BeginFrame, RenderCameras and Present; RenderCameras
 * lets each enabled camera collect, sort and draw the registered renderables, whose Draw gets this
 * renderer to call back into. When the world is drawn scaled, the cameras run twice: once into the
 * smaller target, then once at full resolution for what must stay sharp. Camera and renderable
 * lists are independent of the device and survive Destroy, while cached textures and the clip
 * stack do not.
 */
#include "Engine/render/Renderer.h"

#include "Engine/app/Logger.h"
#include "Engine/math/Mathf.h"
#include "Engine/render/Camera.h"
#include "Engine/render/RenderComponent.h"
#include "Engine/render/Screen.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/TextRenderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/GameObject.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Sets the blend mode each time because SDL keeps it between calls and DrawCamera switches it off
// for its background.
void SetColor(SDL_Renderer* r, Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a));
}
// Larger circles get more segments: radius 10 gives 7 + 12 = 19, and from radius 112 on the count
// stays at 96.
int CircleSegments(float radius) { return std::clamp(static_cast<int>(radius * 0.75f) + 12, 12, 96); }
} // namespace

Renderer& Renderer::Instance() {
    // Allocated and never deleted, so components destroyed during process exit can still
    // unregister here.
    static Renderer* r = new Renderer();
    return *r;
}

bool Renderer::CreateForWindow(SDL_Window* window) {
    Destroy();
    m_window = window;
    m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    m_software = false;
    if (!m_renderer) {
        Logger::Write(LogLevel::Warning,
                      std::string("No accelerated renderer (") + SDL_GetError() + "); using the software renderer");
        m_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        m_software = true;
    }
    if (!m_renderer) {
        Logger::Write(LogLevel::Error, std::string("Cannot create a renderer: ") + SDL_GetError());
        // The window was stored before the attempt; a failed one must not leave it behind, since
        // RefreshOutputSize chooses its ratio by it.
        m_window = nullptr;
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) == 0) {
        // The driver's own flags count as well, whichever of the two calls made the renderer.
        m_software = m_software || (info.flags & SDL_RENDERER_SOFTWARE);
        Logger::Write(LogLevel::Info, std::string("Renderer: ") + (info.name ? info.name : "?"));
    }
    RefreshOutputSize();
    return true;
}

bool Renderer::CreateHeadless(int width, int height, float pixelRatio) {
    Destroy();
    m_headlessRatio = pixelRatio > 0.f ? pixelRatio : 1.f;
    m_target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m_target) {
        Logger::Write(LogLevel::Error, std::string("Cannot create the headless target: ") + SDL_GetError());
        return false;
    }
    // This renderer draws into m_target, so the surface has to outlive it.
    m_renderer = SDL_CreateSoftwareRenderer(m_target);
    if (!m_renderer) {
        Logger::Write(LogLevel::Error, std::string("Cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(m_target);
        m_target = nullptr;
        return false;
    }
    m_software = true;
    RefreshOutputSize();
    return true;
}

void Renderer::Destroy() {
    // Textures belong to the device: drop them first.
    TextRenderer::Instance().Clear();
    TextureCache::Instance().Clear();
    m_worldTarget.Release();
    // The renderer goes before the surface, because a headless renderer still points at m_target.
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_target) SDL_FreeSurface(m_target);
    m_renderer = nullptr;
    m_target = nullptr;
    m_window = nullptr;
    m_clips.clear();
}

void Renderer::RefreshOutputSize() {
    if (!m_renderer) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    float ratio = m_window ? 1.f : m_headlessRatio;
    if (m_window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        // On a high-density display 2560 output pixels over a 1280 wide window give 2. A window
        // width of 0 keeps the ratio at 1.
        if (ww > 0) ratio = float(w) / float(ww);
    }
    Screen::Set(w, h, ratio);
}

void Renderer::BeginFrame() {
    // Done before the device check, so the counters do not keep old values when there is no
    // renderer.
    m_stats.ResetFrame();
    if (!m_renderer) return;
    m_clips.clear();
    // SDL keeps its clip across frames, so it is reset together with the stack; a leftover would
    // cut into this frame's drawing.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

void Renderer::RenderCameras() {
    if (!m_renderer) return;
    std::vector<Camera*> cams;
    for (Camera* c : m_cameras)
        if (c->IsActiveAndEnabled()) cams.push_back(c);
    // Stable, so cameras of equal depth draw in the order they registered.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    if (!cams.empty() && m_worldTarget.Begin(m_renderer, Screen::Width(), Screen::Height(), m_worldScale)) {
        for (Camera* c : cams) DrawCamera(*c, Pass::Scaled);
        m_worldTarget.End(m_renderer);
        // Starts only after the scaled pass of all cameras has ended, so sharp items lie on top of
        // the whole world, even over what a camera of greater depth drew scaled.
        for (Camera* c : cams) DrawCamera(*c, Pass::Sharp);
    } else {
        for (Camera* c : cams) DrawCamera(*c, Pass::All);
    }
    ++m_stats.framesRendered;
}

// A request of 0.1 becomes 0.25, and nothing above full size is accepted.
void Renderer::SetWorldScale(float scale) { m_worldScale = std::clamp(scale, 0.25f, 1.f); }

// A target width of 0 means there is no scaled target, so the world has the screen's size.
int Renderer::WorldWidth() const { return m_worldTarget.Width() > 0 ? m_worldTarget.Width() : Screen::Width(); }
int Renderer::WorldHeight() const { return m_worldTarget.Height() > 0 ? m_worldTarget.Height() : Screen::Height(); }

void Renderer::DrawCamera(Camera& camera, Pass pass) {
    // A scaled frame visits each camera twice, so only the first visit counts.
    if (pass != Pass::Sharp) ++m_stats.cameras;
    // Clearing in the sharp pass would wipe out the world just drawn. DepthOnly and Nothing act
    // alike here: the pixels stay.
    if (pass != Pass::Sharp && camera.ClearFlags() == CameraClear::SolidColor) {
        Color bg = camera.BackgroundColor();
        // Without blending the background replaces what is there instead of mixing with it.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
        SDL_RenderFillRect(m_renderer, nullptr);
    }
    uint32_t mask = camera.CullingMask();
    m_drawList.clear();
    for (RenderComponent* r : m_renderables) {
        if (!r->IsActiveAndEnabled()) continue;
        // Layer 3 tests the bit of value 8. The layer has to lie in 0 to 31, or the shift is
        // undefined.
        if (!(mask & (1u << r->GetGameObject()->Layer()))) continue;
        // Scaled takes what does not keep sharp and Sharp takes the rest, so an item is drawn in
        // one of the two passes; All takes both kinds.
        if (pass != Pass::All && r->KeepsSharp() != (pass == Pass::Sharp)) continue;
        m_drawList.push_back({r->m_sortingLayer, r->m_sortingOrder, r->GetTransform()->Position().z, r->m_sequence, r});
    }
    // Sorting layer, order, then farther (larger z) first, then creation order.
    std::sort(m_drawList.begin(), m_drawList.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // The sequence settles ties between otherwise equal items; std::sort alone promises no
        // order for them, and overlapping items could flicker.
        return a.sequence < b.sequence;
    });
    CameraView view = camera.View();
    for (const DrawItem& item : m_drawList)
        if (!item.r->Draw(*this, view)) ++m_stats.spritesCulled;
}

void Renderer::Present() {
    if (m_renderer) SDL_RenderPresent(m_renderer);
}

namespace {

// SDL_image writes through buffered stdio and does not see a failed flush (a full
// disk leaves a 0-byte file that was "saved"), so the PNG is made in memory and
// written here, every write and the close checked.
Sint64 SDLCALL GrowSize(SDL_RWops* rw) {
    return static_cast<Sint64>(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}
// The stream can only be appended to; seeking fails and reading yields nothing.
Sint64 SDLCALL GrowSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t SDLCALL GrowRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
size_t SDLCALL GrowWrite(SDL_RWops* rw, const void* p, size_t size, size_t n) {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(p), size * n);
    // SDL expects the number of objects written, not of bytes.
    return n;
}
int SDLCALL GrowClose(SDL_RWops* rw) {
    // Frees the stream only; the string belongs to the caller of EncodePng.
    SDL_FreeRW(rw);
    return 0;
}

bool EncodePng(SDL_Surface* surface, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = GrowSize;
    rw->seek = GrowSeek;
    rw->read = GrowRead;
    rw->write = GrowWrite;
    rw->close = GrowClose;
    rw->hidden.unknown.data1 = &out;
    // The last argument makes SDL_image close the stream, which frees it through GrowClose, so rw
    // must not be touched afterwards.
    return IMG_SavePNG_RW(surface, rw, 1) == 0 && !out.empty();
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    int err = 0;
    for (size_t done = 0; done < bytes.size() && !err;) {
        // write may take fewer bytes than offered; the loop goes on from done until the rest is
        // out.
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        // Interrupted by a signal before anything was written: try the same bytes again.
        if (w < 0 && errno == EINTR) continue;
        // A result of 0 is treated as an I/O error, as the loop would otherwise never end.
        if (w <= 0) err = w < 0 ? errno : EIO;
        else done += static_cast<size_t>(w);
    }
    // Some file systems report a failed write only on close. An earlier error is kept, being the
    // cause.
    if (::close(fd) != 0 && !err) err = errno;
    if (err) {
        // A partial picture is no picture.
        struct stat st {};
        // Only a regular file is removed, so a device or pipe given as the path stays in place.
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
        error = std::strerror(err);
        return false;
    }
    return true;
}

} // namespace

bool Renderer::SaveScreenshot(const std::string& path) {
    if (!m_renderer) {
        Logger::Write(LogLevel::Error, "Screenshot '" + path + "' failed: no renderer");
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Logger::Write(LogLevel::Error, "Screenshot '" + path + "' failed: " + SDL_GetError());
        return false;
    }
    // Reads the current render target, so call this after drawing and before Present; SDL does not
    // keep the back buffer's contents beyond that.
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // Screenshots are opaque like the screen they show.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        // The pitch is in bytes and may exceed the width times 4, so rows are stepped by pitch / 4
        // pixels.
        uint32_t* px = static_cast<uint32_t*>(shot->pixels);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * (shot->pitch / 4) + x] |= 0xFF000000u;
        std::string png, why;
        ok = EncodePng(shot, png) && WriteWholeFile(path, png, why);
        // Hands the file error to SDL so that the log line below covers both causes. The "%s"
        // keeps percent signs in the message from being read as a format.
        if (!ok && !why.empty()) SDL_SetError("%s", why.c_str());
    }
    if (!ok) Logger::Write(LogLevel::Error, "Screenshot '" + path + "' failed: " + SDL_GetError());
    else Logger::Write(LogLevel::Info, "Screenshot saved: " + path);
    SDL_FreeSurface(shot);
    return ok;
}

void Renderer::FillRect(const Rect& r, Color c) {
    if (!m_renderer || c.a <= 0.f) return;
    SetColor(m_renderer, c);
    SDL_FRect fr{r.x, r.y, r.width, r.height};
    SDL_RenderFillRectF(m_renderer, &fr);
    ++m_stats.primitivesDrawn;
}

void Renderer::DrawRect(const Rect& r, Color c) {
    if (!m_renderer || c.a <= 0.f) return;
    SetColor(m_renderer, c);
    SDL_FRect fr{r.x, r.y, r.width, r.height};
    SDL_RenderDrawRectF(m_renderer, &fr);
    ++m_stats.primitivesDrawn;
}

void Renderer::DrawLine(Vector2 a, Vector2 b, Color c) {
    if (!m_renderer || c.a <= 0.f) return;
    SetColor(m_renderer, c);
    SDL_RenderDrawLineF(m_renderer, a.x, a.y, b.x, b.y);
    ++m_stats.primitivesDrawn;
}

void Renderer::FillCircle(Vector2 centre, float radius, Color c) {
    if (!m_renderer || c.a <= 0.f || radius <= 0.f) return;
    int n = CircleSegments(radius);
    // A triangle fan: vertex 0 is the centre and 1 to n lie on the rim. With n = 12 that makes 13
    // vertices and 36 indices.
    std::vector<SDL_Vertex> verts(static_cast<size_t>(n) + 1);
    std::vector<int> idx;
    idx.reserve(static_cast<size_t>(n) * 3);
    SDL_Color col{Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
    verts[0] = {{centre.x, centre.y}, col, {0, 0}};
    for (int i = 0; i < n; ++i) {
        float a = 2.f * Mathf::PI * float(i) / float(n);
        verts[static_cast<size_t>(i) + 1] = {
            {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, col, {0, 0}};
        // The modulo closes the fan: for n = 12 the last triangle, i = 11, is 0, 12, 1.
        idx.insert(idx.end(), {0, i + 1, (i + 1) % n + 1});
    }
    SDL_RenderGeometry(m_renderer, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
    ++m_stats.primitivesDrawn;
}

void Renderer::DrawCircle(Vector2 centre, float radius, Color c) {
    if (!m_renderer || c.a <= 0.f || radius <= 0.f) return;
    int n = CircleSegments(radius);
    std::vector<SDL_FPoint> pts(static_cast<size_t>(n) + 1);
    // Runs to n inclusive, so the last point falls on the first and closes the outline.
    for (int i = 0; i <= n; ++i) {
        float a = 2.f * Mathf::PI * float(i) / float(n);
        pts[static_cast<size_t>(i)] = {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
    }
    SetColor(m_renderer, c);
    SDL_RenderDrawLinesF(m_renderer, pts.data(), static_cast<int>(pts.size()));
    ++m_stats.primitivesDrawn;
}

void Renderer::DrawTexture(const Texture* texture, const Rect* src, const Rect& dst, float angleDegrees, Vector2 pivot,
                           bool flipX, bool flipY, Color c) {
    if (!m_renderer || !texture || c.a <= 0.f || dst.width == 0.f || dst.height == 0.f) return;
    SDL_Texture* t = texture->Native();
    // Tint and alpha stay on the SDL texture, so they are set for every draw; a shared texture
    // would otherwise show the previous caller's colour.
    SDL_SetTextureColorMod(t, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b));
    SDL_SetTextureAlphaMod(t, Color::ToByte(c.a));
    SDL_Rect s{};
    if (src) s = {int(src->x), int(src->y), int(src->width), int(src->height)};
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    // The pivot is measured from the top-left corner of dst, not from the screen's.
    SDL_FPoint centre{pivot.x, pivot.y};
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(m_renderer, t, src ? &s : nullptr, &d, angleDegrees, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Renderer::DrawSprite(const Sprite& sprite, const Rect& dst, float angleDegrees, Color c, bool flipX, bool flipY) {
    if (!sprite.texture) return;
    DrawTexture(sprite.texture, &sprite.region, dst, angleDegrees, {dst.width * 0.5f, dst.height * 0.5f}, flipX, flipY,
                c);
    ++m_stats.spritesDrawn;
}

Vector2 Renderer::DrawText(const std::string& text, int fontSize, Vector2 pos, Color c, TextAlign align, int wrapWidth) {
    Texture* t = TextRenderer::Instance().Render(text, fontSize, wrapWidth);
    if (!t) return {};
    float w = float(t->Width()), h = float(t->Height());
    // For a text 80 wide at pos.x 100, x is 100 for Left, 60 for Center and 20 otherwise.
    float x = align == TextAlign::Left ? pos.x : align == TextAlign::Center ? pos.x - w * 0.5f : pos.x - w;
    DrawTexture(t, nullptr, Rect(x, pos.y, w, h), 0.f, {w * 0.5f, h * 0.5f}, false, false, c);
    ++m_stats.textsDrawn;
    return {w, h};
}

void Renderer::PushClip(const Rect& r) {
    Rect c = r;
    if (!m_clips.empty()) {
        const Rect& top = m_clips.back();
        float x0 = std::max(c.x, top.x), y0 = std::max(c.y, top.y);
        float x1 = std::min(c.XMax(), top.XMax()), y1 = std::min(c.YMax(), top.YMax());
        // A nested clip can only shrink: 80 to 150 inside 0 to 100 leaves 80 to 100. Clips that do
        // not meet get size 0 and are still pushed, so that each PopClip matches its PushClip.
        c = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    m_clips.push_back(c);
    ApplyClip();
}

void Renderer::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    // Puts the enclosing clip back, or lifts clipping when the stack is empty; a surplus pop does
    // no harm.
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (!m_renderer) return;
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const Rect& c = m_clips.back();
    // An empty clip must hide everything; SDL treats a 0x0 rect as "no clip".
    SDL_Rect r{int(std::floor(c.x)), int(std::floor(c.y)), std::max(1, int(std::ceil(c.width))),
               std::max(1, int(std::ceil(c.height)))};
    // A single pixel outside the output gives SDL a real rectangle that nothing visible can fall
    // into.
    if (c.width <= 0.f || c.height <= 0.f) r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void Renderer::AddCamera(Camera* camera) {
    // A camera listed twice would be drawn twice per frame.
    if (std::find(m_cameras.begin(), m_cameras.end(), camera) == m_cameras.end()) m_cameras.push_back(camera);
}

void Renderer::RemoveCamera(Camera* camera) {
    m_cameras.erase(std::remove(m_cameras.begin(), m_cameras.end(), camera), m_cameras.end());
}

void Renderer::AddRenderable(RenderComponent* r) {
    if (r->m_renderIndex >= 0) return;
    // Zero marks a renderable without a number. Once given, the number is kept, so disabling and
    // enabling again does not change the order among equals.
    if (r->m_sequence == 0) r->m_sequence = m_nextRenderableSeq++;
    r->m_renderIndex = static_cast<int32_t>(m_renderables.size());
    m_renderables.push_back(r);
}

void Renderer::RemoveRenderable(RenderComponent* r) {
    if (r->m_renderIndex < 0) return;
    // Swap-remove: draw order comes from the sort keys, not from this list.
    size_t i = static_cast<size_t>(r->m_renderIndex);
    m_renderables[i] = m_renderables.back();
    // The moved item must learn its new slot: removing slot 1 of 5 puts the item from slot 4
    // there, and its index becomes 1.
    m_renderables[i]->m_renderIndex = static_cast<int32_t>(i);
    m_renderables.pop_back();
    // Has to come after the swap: when r is itself the last item, the line that updates the moved
    // item writes r's old slot back.
    r->m_renderIndex = -1;
}

} // namespace Engine
