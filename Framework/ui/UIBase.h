#pragma once
// UIBase: what windows and widgets share: the object they are bound to, child
// bindings by path (a missing path logs an error naming the window and the path and
// binds null, never crashes), event-bus subscriptions that go when the owner goes,
// the widgets made inside it (owned here), user data and a lifetime token for the
// tasks it starts.
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Object.h"
#include "Framework/async/LifetimeToken.h"
#include "Framework/async/Task.h"
#include "Framework/core/Utility.h"
#include "Framework/event/EventBus.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class RectTransform;
class UIWidget;
class UIWindow;

class UIBase {
public:
    UIBase();
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;
    virtual ~UIBase();

    // The bound object; null before binding or once the object is gone.
    Engine::GameObject* gameObject() const { return m_gameObject.Get(); }
    Engine::Transform* transform() const;
    RectTransform* rectTransform() const;
    // Class name ("BattleWindow", "RewardItem").
    const std::string& Name() const { return m_name; }
    UIBase* Parent() const { return m_parent; }
    virtual UIWindow* OwnerWindow();

    bool Visible() const;
    void SetVisible(bool visible);

    // Child bindings. Paths are relative to this object ("Root/Top/m_btnPause").
    // Missing: null and an error log naming this window/widget and the path.
    Engine::Transform* FindChild(std::string_view path) const;
    Engine::Transform* FindChild(Engine::Transform* from, std::string_view path) const;
    template <class T>
    T* FindChildComponent(std::string_view path) const {
        return FindChildComponent<T>(transform(), path);
    }
    template <class T>
    T* FindChildComponent(Engine::Transform* from, std::string_view path) const {
        Engine::Transform* t = FindChild(from, path);
        if (!t) return nullptr;
        T* c = t->GetGameObject()->GetComponent<T>();
        if (!c) LogMissingComponent(path, Utility::TypeShortName(typeid(T)));
        return c;
    }

    // Event bus subscriptions removed when this window or widget is destroyed.
    template <class... Args>
    int AddUIEvent(int eventId, std::type_identity_t<std::function<void(Args...)>> handler) {
        int h = EventBus::Instance().AddEventListener<Args...>(eventId, std::move(handler), this);
        m_eventHandles.push_back(h);
        return h;
    }
    template <class C, class... Args>
    int AddUIEvent(int eventId, C* object, void (C::*handler)(Args...)) {
        return AddUIEvent<Args...>(eventId, [object, handler](Args... a) { (object->*handler)(a...); });
    }
    void RemoveUIEvent(int handle);
    void RemoveAllUIEvents();
    size_t UIEventCount() const { return m_eventHandles.size(); }

    // Widgets. All return null (logged) when the object or asset is missing.
    // Binds a T onto an existing object.
    template <class T>
    T* CreateWidget(Engine::GameObject* go, bool visible = true) {
        return static_cast<T*>(AddWidget(MakeWidget<T>(), go, visible));
    }
    template <class T>
    T* CreateWidget(std::string_view childPath, bool visible = true) {
        Engine::Transform* t = FindChild(childPath);
        return t ? CreateWidget<T>(t->GetGameObject(), visible) : nullptr;
    }
    // A copy of a template object under parent (the template's parent when null).
    template <class T>
    T* CreateWidgetByPrefab(Engine::GameObject* prefab, Engine::Transform* parent = nullptr, bool visible = true) {
        return CreateWidget<T>(CloneTemplate(prefab, parent), visible);
    }
    // From a layout asset, under parent (this object when null).
    template <class T>
    T* CreateWidgetByPath(Engine::Transform* parent, const std::string& assetLocation, bool visible = true) {
        return CreateWidget<T>(InstantiateLayout(assetLocation, parent), visible);
    }
    // From the layout asset named like the widget class.
    template <class T>
    T* CreateWidgetByType(Engine::Transform* parent, bool visible = true) {
        return CreateWidgetByPath<T>(parent, Utility::TypeShortName(typeid(T)), visible);
    }
    // The same, loaded on a later frame (ends with null if this owner goes first).
    template <class T>
    Task<T*> CreateWidgetByTypeAsync(Engine::Transform* parent, bool visible = true) {
        return CreateWidgetByPathAsync<T>(parent, Utility::TypeShortName(typeid(T)), visible);
    }
    template <class T>
    Task<T*> CreateWidgetByPathAsync(Engine::Transform* parent, std::string assetLocation, bool visible = true) {
        Engine::GameObject* go = co_await InstantiateLayoutAsync(std::move(assetLocation), parent);
        co_return go ? CreateWidget<T>(go, visible) : nullptr;
    }
    // Makes list hold exactly number widgets under parent, made from prefab: keeps
    // the first ones, creates the missing, destroys the surplus (with their objects).
    template <class T>
    void AdjustIconNum(std::vector<T*>& list, int number, Engine::Transform* parent, Engine::GameObject* prefab) {
        if (number < 0) number = 0;
        while (static_cast<int>(list.size()) > number) {
            DestroyWidget(list.back());
            list.pop_back();
        }
        while (static_cast<int>(list.size()) < number) {
            T* w = CreateWidgetByPrefab<T>(prefab, parent, true);
            if (!w) break;
            list.push_back(w);
        }
    }
    // Destroys the widget and its object.
    void DestroyWidget(UIWidget* widget);
    const std::vector<std::unique_ptr<UIWidget>>& ChildWidgets() const { return m_widgets; }

    // User data given to ShowUI (windows) or set by the creator.
    const std::vector<std::any>& UserDatas() const { return m_userDatas; }
    const std::any& UserData() const; // the first, or an empty any
    void SetUserDatas(std::vector<std::any> datas) { m_userDatas = std::move(datas); }
    template <class T>
    T UserDataAs(size_t index, T def = T{}) const {
        if (index >= m_userDatas.size()) return def;
        if (const T* v = std::any_cast<T>(&m_userDatas[index])) return *v;
        return def;
    }

    const LifetimeToken& Lifetime() const { return m_lifetime; }

    // Takes a widget made elsewhere (a tab manager's page) and binds it to go.
    UIWidget* AttachWidget(std::unique_ptr<UIWidget> widget, Engine::GameObject* go, bool visible = true);
    Engine::GameObject* CloneTemplate(Engine::GameObject* prefab, Engine::Transform* parent);
    Engine::GameObject* InstantiateLayout(const std::string& assetLocation, Engine::Transform* parent);
    // Loads on a later frame; ends (never resumes its awaiter) if this owner goes first.
    Task<Engine::GameObject*> InstantiateLayoutAsync(std::string assetLocation, Engine::Transform* parent);

protected:
    // For toolkit base classes (lists, recycling views): runs before ScriptGenerator.
    virtual void OnBindBase() {}
    // Lifecycle, in this order at creation: ScriptGenerator (bind children),
    // BindMemberProperty, RegisterEvent, OnCreate, then OnRefresh.
    virtual void ScriptGenerator() {}
    virtual void BindMemberProperty() {}
    virtual void RegisterEvent() {}
    virtual void OnCreate() {}
    virtual void OnRefresh() {}
    virtual void OnUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnSetVisible(bool /*visible*/) {}

    // Runs the creation steps once the object is bound.
    void RunCreate();
    void RunUpdate();  // this, then its visible widgets
    void RunDestroy(); // widgets first, then this; subscriptions removed
    void Bind(Engine::GameObject* go, std::string name, UIBase* parent);

    void LogMissingComponent(std::string_view path, const std::string& type) const;
    virtual const std::string& OwnerNameForLog() const { return m_name; }

private:
    friend class UIWidget;
    friend class UIWindow;
    friend class UIModule;
    template <class T>
    static std::unique_ptr<UIWidget> MakeWidget() {
        auto w = std::make_unique<T>();
        static_cast<UIBase&>(*w).m_name = Utility::TypeShortName(typeid(T));
        return w;
    }
    UIWidget* AddWidget(std::unique_ptr<UIWidget> widget, Engine::GameObject* go, bool visible);
    std::unique_ptr<UIWidget> TakeWidget(UIWidget* widget);
    // Widgets destroyed while their code may still be on the stack; freed by the
    // UIModule at the end of its frame update.
    static std::vector<std::unique_ptr<UIWidget>>& Graveyard();
    static void FlushGraveyard();

    Engine::Handle<Engine::GameObject> m_gameObject;
    std::string m_name;
    UIBase* m_parent = nullptr; // the owner of this object: outlives it
    std::vector<std::unique_ptr<UIWidget>> m_widgets;
    std::vector<int> m_eventHandles;
    std::vector<std::any> m_userDatas;
    LifetimeToken m_lifetime;
    bool m_created = false;
    bool m_destroyed = false;
};

} // namespace Framework
