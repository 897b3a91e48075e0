/*
 * Takes windows from request to disposal. ShowUI reuses a live window of the same name or makes
 * one from the registered factory; StartLoad then gets its layout at once or through a coroutine,
 * and FinishLoad binds the object and runs the create callback. Destroy is where windows end: it
 * parks the window in m_dead, since the call may come from that window's own code, and
 * RemoveDestroyed frees it once m_busy is zero. Changes in what is shown end in UpdateCovering,
 * which tells the canvas which windows to skip and which take no hits.
 */
#include "Framework/ui/UIModule.h"

#include "Engine/app/Application.h"
#include "Engine/app/BuiltinAssets.h"
#include "Engine/input/Input.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/Properties.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UICanvas.h"
#include "Framework/ui/UIComponents.h"
#include "Framework/ui/UIEventSystem.h"
#include "Framework/ui/UIWidget.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Framework {

UIModule& UIModule::Instance() {
    static UIModule m;
    return m;
}

UIModule::UIModule() : m_canvas(std::make_unique<UICanvas>()) {
    // Made in the body, not the initializer list: m_eventSystem is declared before m_canvas, so in
    // the list it would be built first and dereference a canvas that does not exist yet.
    m_eventSystem = std::make_unique<UIEventSystem>(*m_canvas);
}

UIModule::~UIModule() = default;

bool UIModule::Initialize(bool installFrameHooks) {
    RegisterUIComponents();
    // m_root is a handle and reads as null once the object is destroyed; root and layers are then
    // built afresh, while the registered classes are kept.
    if (!m_root.Get()) {
        Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
        Engine::GameObject::DontDestroyOnLoad(root);
        RectTransform::Of(root);
        auto* scaler = root->AddComponent<CanvasScaler>();
        // Expand: layouts are made for 1080 x 1920 and reach its edges, so a phone
        // taller than 9:16 (most are) must not cut their sides off; the extra
        // height goes to the layouts' stretching parts.
        scaler->expand = true;
        // Labels stay readable: a phone held sideways (390 CSS px high) gets a canvas
        // 1080 units high, not 1920, as big as the same phone shows upright.
        scaler->minPointsPerUnit = UIReference::MinPointsPerUnit;
        m_root = root;
        for (int i = 0; i < static_cast<int>(UILayer::Count); ++i) {
            Engine::GameObject* layer = Engine::GameObject::Create(UILayerName(static_cast<UILayer>(i)),
                                                                   root->GetTransform());
            RectTransform::Of(layer)->Stretch();
            m_layers[i] = layer;
        }
        m_eventSystem->Reset();
    }
    // A repeated call adds nothing while m_hooks is filled, otherwise windows would be updated
    // twice a frame.
    if (installFrameHooks && m_hooks.empty()) {
        auto& app = Engine::Application::Instance();
        using Engine::Phase;
        m_hooks.push_back(app.AddCallback(Phase::EarlyUpdate, [this] { ProcessInput(); }));
        m_hooks.push_back(app.AddCallback(
            Phase::Frame, [this] { Update(Engine::Application::Instance().Time().unscaledDeltaTime); }));
        m_hooks.push_back(app.AddCallback(Phase::RenderUI, [this] { Render(); }));
    }
    return true;
}

void UIModule::RemoveHooks() {
    for (int id : m_hooks) Engine::Application::Instance().RemoveCallback(id);
    m_hooks.clear();
}

// CloseAll comes first so that destroy callbacks still find the root and layers; the fades it
// starts are then dropped. m_dead is emptied without asking m_busy, so call this only from outside
// window callbacks.
void UIModule::Shutdown() {
    CloseAll();
    m_transitions.Clear();
    m_seenThrough.clear();
    m_canvas->SetFades({});
    m_dead.clear();
    UIBase::FlushGraveyard();
    if (Engine::GameObject* root = m_root.Get()) Engine::GameObject::Destroy(root);
    m_root.Reset();
    for (auto& l : m_layers) l.Reset();
    m_safeApplied = {-1.f, -1.f, -1.f, -1.f}; // a new root's layer gets it anew
    m_eventSystem->Reset();
    RemoveHooks();
}

void UIModule::RegisterWindow(const std::string& name, WindowFactory factory, WindowAttribute attribute) {
    m_classes[name] = WindowClass{std::move(factory), std::move(attribute)};
}

std::vector<std::string> UIModule::RegisteredWindows() const {
    std::vector<std::string> names;
    for (const auto& entry : m_classes) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

const WindowAttribute* UIModule::GetAttribute(const std::string& name) const {
    auto it = m_classes.find(name);
    return it == m_classes.end() ? nullptr : &it->second.attribute;
}

Engine::GameObject* UIModule::Root() const { return m_root.Get(); }

Engine::Transform* UIModule::LayerRoot(UILayer layer) const {
    int i = static_cast<int>(layer);
    if (i < 0 || i >= static_cast<int>(UILayer::Count)) return nullptr;
    Engine::GameObject* go = m_layers[i].Get();
    return go ? go->GetTransform() : nullptr;
}

CanvasScaler* UIModule::Scaler() const {
    Engine::GameObject* root = m_root.Get();
    return root ? root->GetComponent<CanvasScaler>() : nullptr;
}

// Windows being closed are passed over, so a ShowUI of the same name from inside a destroy
// callback makes a new window instead of reviving the dying one.
UIWindow* UIModule::FindWindowAnyState(const std::string& name) const {
    for (auto& w : m_windows)
        if (!w->m_closing && w->Name() == name) return w.get();
    return nullptr;
}

// A serial is given out once, whereas a freed window's address can be reused by a later one, so
// code that waits across frames looks windows up this way.
UIWindow* UIModule::FindBySerial(uint64_t serial) const {
    for (auto& w : m_windows)
        if (!w->m_closing && w->m_loadRequest == serial) return w.get();
    return nullptr;
}

UIWindow* UIModule::GetWindow(const std::string& name) const {
    UIWindow* w = FindWindowAnyState(name);
    return w && w->m_loaded && !w->m_hidden ? w : nullptr;
}

// Returns a copy, which lets callers close or open windows while they walk it. Closed ones remain
// valid objects until RemoveDestroyed, but have m_closing set. The layer decides first, then
// m_order.
std::vector<UIWindow*> UIModule::Windows() const {
    std::vector<UIWindow*> out;
    for (auto& w : m_windows)
        if (!w->m_closing) out.push_back(w.get());
    std::sort(out.begin(), out.end(), [](const UIWindow* a, const UIWindow* b) {
        if (a->Layer() != b->Layer()) return a->Layer() < b->Layer();
        return a->m_order < b->m_order;
    });
    return out;
}

UIWindow* UIModule::ShowUI(const std::string& name, std::vector<std::any> userDatas) {
    auto cls = m_classes.find(name);
    if (cls == m_classes.end()) {
        Log::Error("UI: no window class named {0}", name);
        return nullptr;
    }
    // Taken and cleared here so that windows shown from this one's create or refresh callback load
    // in the ordinary way.
    const bool atOnce = std::exchange(m_atOnce, false);
    if (!m_root.Get()) Initialize();
    // A window still loading just gets the data and a new order; FinishLoad does the rest, and
    // clearing m_hidden is enough to have it come up shown.
    if (UIWindow* w = FindWindowAnyState(name)) {
        w->SetUserDatas(std::move(userDatas));
        BringToTop(w);
        if (w->m_hidden) {
            w->m_hidden = false;
            w->m_hideTimer = 0.f;
            if (w->m_loaded) {
                w->SetVisible(true);
                if (!atOnce) StartOpenTransition(w);
            }
        }
        if (w->m_loaded) {
            // OnRefresh may close this window. The raised count keeps RemoveDestroyed from freeing
            // it under its own running callback.
            ++m_busy;
            w->OnRefresh();
            --m_busy;
        }
        UpdateCovering();
        return w;
    }
    std::unique_ptr<UIWindow> w = cls->second.factory ? cls->second.factory() : nullptr;
    if (!w) {
        Log::Error("UI: window class {0} made no window", name);
        return nullptr;
    }
    UIWindow* raw = w.get();
    raw->m_name = name;
    raw->m_attribute = cls->second.attribute;
    raw->m_loadRequest = m_nextSerial++;
    raw->SetUserDatas(std::move(userDatas));
    // The window is in m_windows, with its order set, before the load starts, because a load at
    // once runs FinishLoad or Destroy inside this call and both search that list.
    m_windows.push_back(std::move(w));
    BringToTop(raw);
    StartLoad(raw, atOnce);
    return raw->m_closing ? nullptr : raw; // a layout made at once may have failed
}

UIWindow* UIModule::ShowUIAtOnce(const std::string& name, std::vector<std::any> userDatas) {
    m_atOnce = true;
    UIWindow* w = ShowUI(name, std::move(userDatas));
    m_atOnce = false;
    return w;
}

UIWindow* UIModule::RefreshUI(const std::string& name, std::vector<std::any> userDatas) {
    UIWindow* w = FindWindowAnyState(name);
    if (!w || w->m_hidden) return ShowUI(name, std::move(userDatas));
    w->SetUserDatas(std::move(userDatas));
    if (w->m_loaded) {
        ++m_busy;
        w->OnRefresh();
        --m_busy;
    }
    return w;
}

// Parameters are by value, since a reference could dangle once the coroutine suspends. The wait
// keeps the serial and not the pointer: a close or failed load makes FindBySerial return null,
// which ends the wait, and the answer is then null.
Task<UIWindow*> UIModule::ShowUIAsyncAwait(std::string name, std::vector<std::any> userDatas) {
    UIWindow* w = ShowUI(name, std::move(userDatas));
    if (!w) co_return nullptr;
    uint64_t serial = w->m_loadRequest;
    co_await Async::WaitUntil([this, serial] {
        UIWindow* x = FindBySerial(serial);
        return !x || x->m_loaded;
    });
    UIWindow* x = FindBySerial(serial);
    co_return x && x->m_loaded ? x : nullptr;
}

void UIModule::StartLoad(UIWindow* w, bool atOnce) {
    std::string location = w->m_attribute.location.empty() ? w->Name() : w->m_attribute.location;
    Engine::BuiltinAssets::Data builtin;
    if (atOnce && Engine::BuiltinAssets::Find(location, builtin)) {
        // In memory already: nothing to wait for.
        std::string error;
        Engine::Properties tree = Engine::Properties::Parse(
            std::string_view(reinterpret_cast<const char*>(builtin.bytes), builtin.size), &error);
        Engine::GameObject* go = tree.IsObject() ? Engine::Prefab::InstantiateTree(tree, LayerRoot(w->Layer()), location)
                                                 : nullptr;
        if (!tree.IsObject())
            Log::Error("UI {0}: layout \"{1}\" is not a valid object tree: {2}", w->Name(), location, error);
        if (go) FinishLoad(w, go, false);
        else FailLoad(w, location);
        return;
    }
    LoadWindow(w, std::move(location)).Forget(w->m_lifetime);
}

Task<> UIModule::LoadWindow(UIWindow* w, std::string location) {
    // Ends at the next resumption if the window is closed meanwhile.
    Engine::GameObject* go = co_await w->InstantiateLayoutAsync(location, LayerRoot(w->Layer()));
    if (go) FinishLoad(w, go);
    else FailLoad(w, location);
}

void UIModule::FinishLoad(UIWindow* w, Engine::GameObject* go, bool fadeIn) {
    // Asked before RectTransform::Of, which supplies a missing one. A layout with its own rect
    // keeps it; one without fills its layer.
    bool hadRect = go->GetComponent<RectTransform>() != nullptr;
    RectTransform* rt = RectTransform::Of(go);
    if (!hadRect) rt->Stretch();
    w->Bind(go, {}, nullptr);
    w->m_loaded = true;
    SortLayer(w->Layer());
    if (w->m_hidden) go->SetActive(false);
    else if (fadeIn) StartOpenTransition(w);
    UpdateCovering();
    // Last, because the callback may close this window or open others, and by then order and
    // covering are settled.
    ++m_busy;
    w->RunCreate();
    --m_busy;
}

void UIModule::FailLoad(UIWindow* w, const std::string& location) {
    Log::Error("UI: window {0} could not load its layout \"{1}\"", w->Name(), location);
    Destroy(w);
}

void UIModule::BringToTop(UIWindow* w) {
    w->m_order = m_nextOrder++;
    if (w->m_loaded) SortLayer(w->Layer());
}

void UIModule::SortLayer(UILayer layer) {
    std::vector<UIWindow*> ws;
    for (auto& w : m_windows)
        if (!w->m_closing && w->Layer() == layer && w->m_loaded && w->gameObject()) ws.push_back(w.get());
    std::sort(ws.begin(), ws.end(), [](auto* a, auto* b) { return a->m_order < b->m_order; });
    // Moving each to the end in ascending order leaves the highest on top: orders 3, 7 and 5 are
    // moved as 3, 5, 7. Closing windows are left out, so one fading out ends below these.
    for (UIWindow* w : ws) w->transform()->SetAsLastSibling();
}

// Walks from the top down, and a window's flags count only for those beneath it. Take full-screen
// windows A, B, C from bottom to top, with C still fading in: C covers B, which goes to
// m_seenThrough and is still drawn; B is not opening, so it sets drawnOver, and A is skipped. The
// result goes stale with a change of order, visibility or opening fade, so run it again after one.
void UIModule::UpdateCovering() {
    std::vector<UIWindow*> ws = Windows();
    bool covered = false;
    bool drawnOver = false; // a full-screen window still fading in lets what is below show
    std::vector<const Engine::GameObject*> skipped;
    m_seenThrough.clear();
    for (auto it = ws.rbegin(); it != ws.rend(); ++it) {
        UIWindow* w = *it;
        w->m_covered = covered;
        if (covered && w->gameObject()) {
            if (drawnOver) skipped.push_back(w->gameObject());
            else m_seenThrough.push_back(w->gameObject()); // drawn, but no longer hit
        }
        if (w->m_loaded && !w->m_hidden && w->FullScreen()) {
            covered = true;
            if (!m_transitions.IsOpening(w->gameObject())) drawnOver = true;
        }
    }
    m_canvas->SetSkipped(std::move(skipped));
    PushFades();
}

// Replaces the canvas's whole list, so both sources are put together each time: the running
// transitions, and the windows seen through a fade-in, at full alpha but without hits.
void UIModule::PushFades() {
    std::vector<UICanvas::RootFade> out;
    for (const auto& f : m_transitions.Fades()) out.push_back({f.root, f.alpha, f.hittable});
    for (const Engine::GameObject* go : m_seenThrough) out.push_back({go, 1.f, false});
    m_canvas->SetFades(std::move(out));
}

void UIModule::StartOpenTransition(UIWindow* w) {
    if (!m_transitionsOn || !w->gameObject()) return;
    // A fade only: an opening window keeps its layout, so what scripts and the
    // pointer find is where it rests from the first frame.
    m_transitions.Open(w->gameObject(), UIWindowTransition::Style::Fade);
    PushFades();
}

void UIModule::Destroy(UIWindow* w) {
    if (!w || w->m_closing) return;
    // Set before the callback, so a close called again from inside it returns at once.
    w->m_closing = true;
    // Only what can be seen fades; a hidden or covered window goes directly.
    const bool fadeOut = m_transitionsOn && w->m_loaded && !w->m_hidden && !w->m_covered;
    const bool popup = !w->FullScreen() && (w->Layer() == UILayer::UI || w->Layer() == UILayer::Top);
    ++m_busy;
    w->RunDestroy();
    --m_busy;
    if (Engine::GameObject* go = w->gameObject(); go && !go->IsDestroyed()) {
        if (fadeOut) {
            // Its picture fades out on its own; the window is gone now.
            m_transitions.Close(go, popup ? UIWindowTransition::Style::FadeScale : UIWindowTransition::Style::Fade);
            PushFades();
        } else {
            m_transitions.Finish(go);
            Engine::GameObject::Destroy(go);
        }
    }
    // Searched only now, since the destroy callback may have changed m_windows and would have
    // invalidated an iterator taken earlier.
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it)
        if (it->get() == w) {
            // Freed after this frame's window callbacks: the caller may be inside one.
            m_dead.push_back(std::move(*it));
            m_windows.erase(it);
            break;
        }
    // The covering lists hold raw object pointers; rebuilding them drops this window's and
    // uncovers what it hid.
    UpdateCovering();
}

void UIModule::CloseUI(const std::string& name) { CloseUI(FindWindowAnyState(name)); }
void UIModule::CloseUI(UIWindow* w) { Destroy(w); }

void UIModule::HideUI(const std::string& name) { HideUI(FindWindowAnyState(name)); }

// With hideTimeToClose at zero or below, hiding is closing. Otherwise the window keeps its state
// while Update counts its time, and a ShowUI before that runs out brings it back without loading
// again.
void UIModule::HideUI(UIWindow* w) {
    if (!w || w->m_closing || w->m_hidden) return;
    if (w->m_attribute.hideTimeToClose <= 0.f) {
        Destroy(w);
        return;
    }
    w->m_hidden = true;
    w->m_hideTimer = 0.f;
    if (w->gameObject()) m_transitions.Finish(w->gameObject());
    if (w->m_loaded) w->SetVisible(false);
    UpdateCovering();
}

void UIModule::FinishClosingFades() {
    if (m_transitions.ClosingCount() == 0) return;
    m_transitions.FinishClosing();
    PushFades();
}

void UIModule::CloseAll() {
    for (UIWindow* w : Windows()) Destroy(w);
}

void UIModule::RemoveDestroyed() {
    if (m_busy == 0) m_dead.clear();
    UIBase::FlushGraveyard();
}

// The topmost window whose OnBack returns true ends the search; covered ones are not asked.
void UIModule::DispatchBack() {
    if (!Engine::Input::GetKeyDown("Escape") && !Engine::Input::GetKeyDown("AC Back")) return;
    const std::vector<UIWindow*> ws = Windows();
    for (auto it = ws.rbegin(); it != ws.rend(); ++it) {
        UIWindow* w = *it;
        if (!w->m_loaded || w->m_hidden || w->m_closing || w->m_covered) continue;
        if (w->OnBack()) return;
    }
}

void UIModule::Update(float dt) {
    DispatchBack();
    if (m_transitions.HasOpening() || m_transitions.ClosingCount() > 0) {
        // Read before the step: a fade that ends in it can make HasOpening false, and the covering
        // must still be worked out once more.
        const bool wasOpening = m_transitions.HasOpening();
        m_transitions.Update(dt);
        PushFades();
        if (wasOpening) UpdateCovering(); // a full-screen window done fading hides what is below
    }
    for (UIWindow* w : Windows()) {
        if (w->m_closing) continue;
        if (w->m_hidden) {
            // With hideTimeToClose 0.5 and steps of 0.2 the timer reads 0.2, 0.4, 0.6, so the
            // third update closes the window.
            w->m_hideTimer += dt;
            if (w->m_hideTimer >= w->m_attribute.hideTimeToClose) Destroy(w);
            continue;
        }
        if (!w->IsShowing()) continue;
        ++m_busy;
        w->RunUpdate();
        --m_busy;
    }
    // Comes after the loop, whose copied list still points at windows closed during it.
    RemoveDestroyed();
    CheckFit();
}

void UIModule::CheckFit() {
    if (!m_root.Get()) return;
    ApplySafeArea();
    std::vector<const Engine::GameObject*> drawn;
    for (UIWindow* w : Windows())
        if (w->IsShowing() && w->gameObject()) drawn.push_back(w->gameObject());
    if (CanvasScaler* scaler = Scaler()) m_fit.Check(*m_canvas, *scaler, drawn);
}

// The UI layer (the HUD, the start menu, the full windows) keeps clear of a notch and a
// home bar; the layers above it (popups, the loading curtain, tips) are centred or cover
// the whole screen, so they keep it.
void UIModule::ApplySafeArea() {
    Engine::GameObject* layer = m_layers[static_cast<int>(UILayer::UI)].Get();
    if (!layer) return;
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // Reached from both Update and Render through CheckFit, so it stops here unless the safe area
    // or the screen size changed.
    if (safe == m_safeApplied && w == m_safeScreen.x && h == m_safeScreen.y) return;
    m_safeApplied = safe;
    m_safeScreen = {w, h};
    auto* rt = RectTransform::Of(layer);
    rt->Stretch();
    if (w <= 0.f || h <= 0.f || safe.width <= 0.f || safe.height <= 0.f) return;
    // Anchors count from the bottom-left; the screen's y runs down.
    rt->anchorMin = {std::clamp(safe.x / w, 0.f, 1.f), std::clamp((h - safe.YMax()) / h, 0.f, 1.f)};
    // Example: a 1000 x 2000 screen with a safe area from y 100 to 1900 gives anchorMin.y (2000 -
    // 1900) / 2000 = 0.05 and anchorMax.y (2000 - 100) / 2000 = 0.95.
    rt->anchorMax = {std::clamp(safe.XMax() / w, 0.f, 1.f), std::clamp((h - safe.y) / h, 0.f, 1.f)};
}

void UIModule::ProcessInput() {
    if (!m_root.Get()) return;
    m_eventSystem->Process();
}

void UIModule::Render() {
    if (!m_root.Get()) return;
    CheckFit(); // a window shown after the frame's update
    // Follows CheckFit, which can change the scale that the layout is computed with.
    m_canvas->Rebuild();
    m_canvas->Draw();
}

bool UIModule::IsPointerOverUI(int pointerId) const { return m_eventSystem->IsPointerOverUI(pointerId); }

Engine::Vector2 UIModule::ScreenToUIPoint(Engine::Vector2 screen) const {
    return CanvasScaler::For(m_root.Get()).ScreenToCanvas(screen);
}

Engine::Vector2 UIModule::UIPointToScreen(Engine::Vector2 canvas) const {
    return CanvasScaler::For(m_root.Get()).CanvasToScreen(canvas);
}

} // namespace Framework
