#pragma once
// UIModule: the window manager. Owns the UI root object (with its CanvasScaler and
// one child per layer: UI, Top, Tips, System, drawn and hit in that order), the
// registry of window classes by name, the windows themselves, the pointer event
// system and the UI drawing. Installs itself in the Application's frame:
// EarlyUpdate (pointer events, before the game reads input), Frame (window
// updates, hidden-window expiry), RenderUI (drawing after the world).
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"
#include "Engine/scene/Object.h"
#include "Framework/async/Task.h"
#include "Framework/ui/ScreenFit.h"
#include "Framework/ui/UIDefine.h"
#include "Framework/ui/UIWindow.h"
#include "Framework/ui/UIWindowTransition.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}

namespace Framework {

class CanvasScaler;
class UIEventSystem;
class UICanvas;

class UIModule {
public:
    static UIModule& Instance();
    UIModule();
    ~UIModule();
    UIModule(const UIModule&) = delete;
    UIModule& operator=(const UIModule&) = delete;

    // Creates the UI root (kept across scene loads) and hooks the frame phases.
    // Safe to call again; recreates the root when it was destroyed.
    bool Initialize(bool installFrameHooks = true);
    // Destroys every window and the root; removes the frame hooks.
    void Shutdown();

    // Window classes by name (the name scripts and ShowUI use).
    using WindowFactory = std::function<std::unique_ptr<UIWindow>()>;
    void RegisterWindow(const std::string& name, WindowFactory factory, WindowAttribute attribute);
    template <class T>
    void RegisterWindow(const std::string& name, WindowAttribute attribute) {
        m_typeNames[std::type_index(typeid(T))] = name;
        RegisterWindow(
            name, [] { return std::unique_ptr<UIWindow>(new T()); }, std::move(attribute));
    }
    bool IsRegistered(const std::string& name) const { return m_classes.count(name) != 0; }
    const WindowAttribute* GetAttribute(const std::string& name) const;
    // Names of every registered window class, sorted (the content checks hold
    // the game's list of required layouts against it).
    std::vector<std::string> RegisteredWindows() const;

    // Shows the window of class name with user data. A window of that class that
    // exists (shown or hidden) gets the new data, comes to the top of its layer and
    // is refreshed; otherwise it is created and its layout loads asynchronously
    // (created, then refreshed, once loaded). Unknown class: logged, null.
    UIWindow* ShowUI(const std::string& name, std::vector<std::any> userDatas = {});
    template <class T, class... Args>
    T* ShowUI(Args&&... args) {
        return static_cast<T*>(ShowUI(NameOf<T>(), std::vector<std::any>{std::any(std::forward<Args>(args))...}));
    }
    // Gives a shown window of class name new data and refreshes it where it is in
    // its layer (a status line must not come up over a dialog); any other case is ShowUI.
    UIWindow* RefreshUI(const std::string& name, std::vector<std::any> userDatas = {});
    // ShowUI without waiting and without the fade-in, for the process's first window:
    // a layout built into the executable is made within this call, so the first frame
    // presented shows it (a fade from black there would only show black). Any other
    // layout still loads asynchronously.
    UIWindow* ShowUIAtOnce(const std::string& name, std::vector<std::any> userDatas = {});
    // The same, completing once the window is loaded (null if it failed or closed).
    Task<UIWindow*> ShowUIAsyncAwait(std::string name, std::vector<std::any> userDatas = {});
    template <class T, class... Args>
    Task<T*> ShowUIAsyncAwait(Args&&... args) {
        UIWindow* w = co_await ShowUIAsyncAwait(NameOf<T>(), std::vector<std::any>{std::any(args)...});
        co_return static_cast<T*>(w);
    }

    // Destroys the window now (OnDestroy, its widgets, its subscriptions, its object).
    void CloseUI(const std::string& name);
    void CloseUI(UIWindow* window);
    template <class T>
    void CloseUI() {
        CloseUI(NameOf<T>());
    }
    // Hides it; destroyed once hidden for its hideTimeToClose (real seconds).
    void HideUI(const std::string& name);
    void HideUI(UIWindow* window);
    template <class T>
    void HideUI() {
        HideUI(NameOf<T>());
    }
    void CloseAll();

    // The window of class name that is open (loaded and not hidden), else null.
    UIWindow* GetWindow(const std::string& name) const;
    template <class T>
    T* GetWindow() const {
        return static_cast<T*>(GetWindow(NameOf<T>()));
    }
    bool HasWindow(const std::string& name) const { return GetWindow(name) != nullptr; }
    // The window object whatever its state (loading, hidden), else null.
    UIWindow* FindWindowAnyState(const std::string& name) const;
    // Every window, bottom to top.
    std::vector<UIWindow*> Windows() const;

    Engine::GameObject* Root() const;
    Engine::Transform* LayerRoot(UILayer layer) const;
    CanvasScaler* Scaler() const;
    UIEventSystem& EventSystem() { return *m_eventSystem; }
    UICanvas& Canvas() { return *m_canvas; }
    // Whether the drawn windows fit the screen at the readable scale (see ScreenFit).
    const ScreenFit& Fit() const { return m_fit; }

    // Pointer over UI: a pointer (0 = primary) that is over a UI object that takes
    // hits, or whose press began on one. The battle ignores those pointers.
    bool IsPointerOverUI(int pointerId = 0) const;

    // Screen pixels <-> canvas units of the root.
    Engine::Vector2 ScreenToUIPoint(Engine::Vector2 screen) const;
    Engine::Vector2 UIPointToScreen(Engine::Vector2 canvas) const;

    // Open fades and close fades (closing popups also shrink). Off: windows appear
    // and go at once.
    void SetTransitionsEnabled(bool on) { m_transitionsOn = on; }
    bool TransitionsEnabled() const { return m_transitionsOn; }
    const UIWindowTransition& Transitions() const { return m_transitions; }
    // Windows still fading out go at once (a curtain opening over them must not show
    // its text across their buttons).
    void FinishClosingFades();

    // Frame work (hooked by Initialize; tests may call them directly).
    void ProcessInput();
    void Update(float unscaledDeltaTime);
    void Render();
    // The readable scale on or off for the drawn windows (cheap when nothing changed).
    void CheckFit();

    template <class T>
    const std::string& NameOf() const {
        auto it = m_typeNames.find(std::type_index(typeid(T)));
        return it == m_typeNames.end() ? m_unknownName : it->second;
    }

private:
    struct WindowClass {
        WindowFactory factory;
        WindowAttribute attribute;
    };
    Task<> LoadWindow(UIWindow* w, std::string location);
    UIWindow* FindBySerial(uint64_t serial) const;
    void SortLayer(UILayer layer);
    void StartLoad(UIWindow* w, bool atOnce);
    void FinishLoad(UIWindow* w, Engine::GameObject* go, bool fadeIn = true);
    void FailLoad(UIWindow* w, const std::string& error);
    void BringToTop(UIWindow* w);
    void UpdateCovering();
    // Esc or the system back this frame: offered to the shown windows from the top.
    void DispatchBack();
    void StartOpenTransition(UIWindow* w);
    void PushFades();
    void Destroy(UIWindow* w);
    void RemoveDestroyed();
    void RemoveHooks();

    std::unordered_map<std::string, WindowClass> m_classes;
    std::unordered_map<std::type_index, std::string> m_typeNames;
    std::string m_unknownName = "<unregistered window>";
    std::vector<std::unique_ptr<UIWindow>> m_windows; // any order; draw order by layer + m_order
    std::vector<std::unique_ptr<UIWindow>> m_dead;    // closed this frame, freed after callbacks
    Engine::Handle<Engine::GameObject> m_root;
    Engine::Handle<Engine::GameObject> m_layers[static_cast<int>(UILayer::Count)];
    std::unique_ptr<UIEventSystem> m_eventSystem;
    std::unique_ptr<UICanvas> m_canvas;
    ScreenFit m_fit;
    Engine::Rect m_safeApplied{-1.f, -1.f, -1.f, -1.f}; // the safe area last applied, and its screen
    Engine::Vector2 m_safeScreen{-1.f, -1.f};
    void ApplySafeArea();
    std::vector<int> m_hooks;
    int m_nextOrder = 1;
    uint64_t m_nextSerial = 1;
    int m_busy = 0; // inside window callbacks: defer freeing
    UIWindowTransition m_transitions;
    std::vector<const Engine::GameObject*> m_seenThrough; // covered, still drawn under a fade-in
    bool m_transitionsOn = true;
    bool m_atOnce = false; // the ShowUI in progress is ShowUIAtOnce's
};

} // namespace Framework
