/*
 * Takes windows and widgets from binding to release and keeps the tree of widgets each one owns.
 * AddWidget binds a widget to an object, stores it and runs its creation hooks; RunUpdate and
 * RunDestroy then travel down the tree from a parent to its children. DestroyWidget removes a
 * widget from its parent and parks it in a graveyard shared by all owners, and FlushGraveyard
 * frees it later. The flags m_created and m_destroyed keep creation and destruction from running
 * twice.
 */
#include "Framework/ui/UIBase.h"

#include "Engine/scene/Prefab.h"
#include "Engine/scene/Properties.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UIWidget.h"

#include <algorithm>

namespace Framework {

UIBase::UIBase() = default;
// Covers an owner freed without RunDestroy; after RunDestroy the list is already empty.
UIBase::~UIBase() { RemoveAllUIEvents(); }

Engine::Transform* UIBase::transform() const {
    Engine::GameObject* go = gameObject();
    return go ? go->GetTransform() : nullptr;
}

RectTransform* UIBase::rectTransform() const { return RectTransform::Of(gameObject()); }

UIWindow* UIBase::OwnerWindow() { return m_parent ? m_parent->OwnerWindow() : nullptr; }

// Reads the object's own flag only, so this can be true under a hidden parent.
bool UIBase::Visible() const {
    Engine::GameObject* go = gameObject();
    return go && go->ActiveSelf();
}

void UIBase::SetVisible(bool visible) {
    Engine::GameObject* go = gameObject();
    if (!go) return;
    bool changed = go->ActiveSelf() != visible;
    go->SetActive(visible);
    if (changed) OnSetVisible(visible);
}

Engine::Transform* UIBase::FindChild(std::string_view path) const { return FindChild(transform(), path); }

Engine::Transform* UIBase::FindChild(Engine::Transform* from, std::string_view path) const {
    if (!from) {
        Log::Error("UI {0}: cannot bind \"{1}\": the window has no object", OwnerNameForLog(), std::string(path));
        return nullptr;
    }
    Engine::Transform* t = from->Find(path);
    if (!t) Log::Error("UI {0}: no child at \"{1}\"", OwnerNameForLog(), std::string(path));
    return t;
}

void UIBase::LogMissingComponent(std::string_view path, const std::string& type) const {
    Log::Error("UI {0}: child \"{1}\" has no {2}", OwnerNameForLog(), std::string(path), type);
}

// A handle not registered through this owner is ignored, so one owner cannot drop another's
// subscription here.
void UIBase::RemoveUIEvent(int handle) {
    auto it = std::find(m_eventHandles.begin(), m_eventHandles.end(), handle);
    if (it == m_eventHandles.end()) return;
    m_eventHandles.erase(it);
    EventBus::Instance().RemoveEventListener(handle);
}

void UIBase::RemoveAllUIEvents() {
    for (int h : m_eventHandles) EventBus::Instance().RemoveEventListener(h);
    m_eventHandles.clear();
}

const std::any& UIBase::UserData() const {
    // The method returns a reference, so the empty value has to outlive the call.
    static const std::any none;
    return m_userDatas.empty() ? none : m_userDatas.front();
}

void UIBase::Bind(Engine::GameObject* go, std::string name, UIBase* parent) {
    m_gameObject = go;
    // AddWidget passes an empty name to keep the class name that MakeWidget has set.
    if (!name.empty()) m_name = std::move(name);
    m_parent = parent;
}

void UIBase::RunCreate() {
    if (m_created) return;
    // Set before the hooks run, so a nested call from one of them returns at once.
    m_created = true;
    OnBindBase();
    ScriptGenerator();
    BindMemberProperty();
    RegisterEvent();
    OnCreate();
    OnRefresh();
}

void UIBase::RunUpdate() {
    if (m_destroyed) return;
    OnUpdate();
    // Widgets may be added or destroyed by an update: index, and re-check.
    for (size_t i = 0; i < m_widgets.size(); ++i) {
        UIWidget* w = m_widgets[i].get();
        if (!w || w->m_destroyed || !w->gameObject() || !w->gameObject()->ActiveInHierarchy()) continue;
        // The object behind w stays valid even if it destroys itself here, because DestroyWidget
        // parks it instead of freeing it.
        w->RunUpdate();
    }
}

// Children go first, newest to oldest, and OnDestroy runs while this owner's subscriptions and
// lifetime still stand. Setting the flag at the start stops a nested call and makes AddWidget
// refuse widgets that the hooks try to create.
void UIBase::RunDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    for (size_t i = m_widgets.size(); i-- > 0;)
        if (m_widgets[i]) m_widgets[i]->RunDestroy();
    OnDestroy();
    RemoveAllUIEvents();
    m_lifetime.Reset();
}

// The widget is stored before RunCreate, so its hooks can already find or destroy it through the
// parent. Visibility is set earlier still, so OnSetVisible can run before the widget's children
// are bound. On a failure the widget is freed on return.
UIWidget* UIBase::AddWidget(std::unique_ptr<UIWidget> widget, Engine::GameObject* go, bool visible) {
    if (!widget) return nullptr;
    if (!go) {
        Log::Error("UI {0}: widget {1} has no object to bind to", OwnerNameForLog(), widget->Name());
        return nullptr;
    }
    if (m_destroyed) return nullptr;
    UIWidget* w = widget.get();
    w->Bind(go, {}, this);
    m_widgets.push_back(std::move(widget));
    w->SetVisible(visible);
    w->RunCreate();
    return w;
}

UIWidget* UIBase::AttachWidget(std::unique_ptr<UIWidget> widget, Engine::GameObject* go, bool visible) {
    return AddWidget(std::move(widget), go, visible);
}

std::unique_ptr<UIWidget> UIBase::TakeWidget(UIWidget* widget) {
    for (auto it = m_widgets.begin(); it != m_widgets.end(); ++it)
        if (it->get() == widget) {
            std::unique_ptr<UIWidget> w = std::move(*it);
            m_widgets.erase(it);
            return w;
        }
    return nullptr;
}

std::vector<std::unique_ptr<UIWidget>>& UIBase::Graveyard() {
    static std::vector<std::unique_ptr<UIWidget>> g;
    return g;
}

void UIBase::FlushGraveyard() {
    // Freeing may destroy more widgets (their children are freed with them).
    auto dead = std::move(Graveyard());
    // A moved-from vector is not guaranteed to be empty. Widgets added while dead is being freed
    // land in this list and wait for the next flush.
    Graveyard().clear();
    dead.clear();
}

// Called on another owner, it passes the widget on to its real parent. Taking the widget out of
// m_widgets first means a second call from its own OnDestroy finds nothing and returns. RunDestroy
// comes before the object is destroyed, so OnDestroy can still use it.
void UIBase::DestroyWidget(UIWidget* widget) {
    if (!widget || widget->m_parent != this) {
        if (widget && widget->m_parent) widget->m_parent->DestroyWidget(widget);
        return;
    }
    std::unique_ptr<UIWidget> owned = TakeWidget(widget);
    if (!owned) return;
    Engine::GameObject* go = owned->gameObject();
    owned->RunDestroy();
    if (go) Engine::GameObject::Destroy(go);
    Graveyard().push_back(std::move(owned));
}

Engine::GameObject* UIBase::CloneTemplate(Engine::GameObject* prefab, Engine::Transform* parent) {
    if (!prefab) {
        Log::Error("UI {0}: widget template is missing", OwnerNameForLog());
        return nullptr;
    }
    if (!parent) parent = prefab->GetTransform()->Parent();
    Engine::GameObject* go = Engine::GameObject::Instantiate(*prefab, parent);
    if (!go) return nullptr;
    // The copy is named like its template and switched on, so the template itself can stay hidden
    // in the layout.
    go->SetName(prefab->Name());
    go->SetActive(true);
    return go;
}

Engine::GameObject* UIBase::InstantiateLayout(const std::string& assetLocation, Engine::Transform* parent) {
    if (!parent) parent = transform();
    Engine::GameObject* go = Engine::Prefab::Instantiate(assetLocation, parent);
    if (!go) Log::Error("UI {0}: layout \"{1}\" could not be made", OwnerNameForLog(), assetLocation);
    return go;
}

namespace {

// Cancels a pending resource load if the waiting task's frame goes first.
struct LoadGuard {
    uint64_t id = 0;
    ~LoadGuard() {
        if (id) ResourceManager::Instance().CancelLoad(id);
    }
};

} // namespace

Task<Engine::GameObject*> UIBase::InstantiateLayoutAsync(std::string assetLocation, Engine::Transform* parent) {
    co_await Async::BindLifetime(m_lifetime);
    // A handle rather than a pointer: the parent may be destroyed during the wait, and Get is
    // checked for null afterwards.
    Engine::Handle<Engine::Transform> parentHandle(parent ? parent : transform());
    auto& rm = ResourceManager::Instance();
    if (rm.IsInitialised() && rm.GetAssetInfo(assetLocation)) {
        struct State {
            bool done = false;
            bool ok = false;
            std::string text, error;
        } st;
        // Declared after st, so it is destroyed first: if the frame is dropped during the wait,
        // the load is cancelled before the st its callback writes to is gone.
        LoadGuard guard;
        guard.id = rm.LoadAsync(assetLocation, [&st](const LoadResult& r) {
            st.done = true;
            st.ok = r.ok;
            st.text = r.Text();
            st.error = r.error;
        });
        co_await Async::WaitUntil([&st] { return st.done; });
        guard.id = 0;
        Engine::Transform* p = parentHandle.Get();
        if (!st.ok || !p) {
            Log::Error("UI {0}: layout \"{1}\" failed to load: {2}", OwnerNameForLog(), assetLocation,
                       st.ok ? std::string("its parent is gone") : st.error);
            co_return nullptr;
        }
        std::string perr;
        Engine::Properties tree = Engine::Properties::Parse(st.text, &perr);
        if (!tree.IsObject()) {
            Log::Error("UI {0}: layout \"{1}\" is not a valid object tree: {2}", OwnerNameForLog(), assetLocation, perr);
            co_return nullptr;
        }
        co_return Engine::Prefab::InstantiateTree(tree, p, assetLocation);
    }
    // No package (tests, tools): the engine's asset source, on the next frame.
    co_await Async::NextFrame();
    Engine::Transform* p = parentHandle.Get();
    if (!p) co_return nullptr;
    co_return InstantiateLayout(assetLocation, p);
}

} // namespace Framework
