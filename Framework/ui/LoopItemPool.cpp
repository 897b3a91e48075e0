/*
 * Moves slot objects between three states: handed out during a provider call, shown under an item
 * index, or parked under a prefab name. Unpark and Make both record the slot in m_fresh;
 * EndProvide parks those the provider did not return, and the caller registers the returned one
 * with Show. Parking hides the object and keeps a handle, so it can be reactivated instead of
 * copied again. Templates are held apart from the slots, inactive, as the source for Make.
 */
#include "Framework/ui/LoopItemPool.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Framework/ui/RectTransform.h"

namespace Framework {

void LoopItemPool::AdoptTemplates(RectTransform& content) {
    Engine::Transform* t = content.GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Engine::GameObject* go = t->GetChild(i)->GetGameObject();
        if (!go->GetComponent<LoopListViewItem>()) {
            // emplace keeps an existing entry, so a template registered earlier under this name
            // wins; the child is hidden either way.
            m_templates.emplace(go->Name(), Engine::Handle<Engine::GameObject>(go));
            go->SetActive(false);
        }
    }
}

void LoopItemPool::AddTemplate(const std::string& prefabName, Engine::GameObject* templateObject) {
    if (!templateObject) return;
    auto& slot = m_templates[prefabName];
    if (slot.Get() != templateObject) slot = templateObject;
    templateObject->SetActive(false);
}

Engine::GameObject* LoopItemPool::FindTemplate(const std::string& prefabName, RectTransform* content) {
    auto it = m_templates.find(prefabName);
    if (it != m_templates.end() && it->second.Get()) return it->second.Get();
    if (!content) return nullptr;
    Engine::Transform* parent = content->GetTransform();
    // Make names each slot after its prefab, so a search by name can hit a slot; the component
    // check keeps it from becoming a template.
    if (Engine::Transform* t = parent->Find(prefabName); t && !t->GetGameObject()->GetComponent<LoopListViewItem>()) {
        m_templates[prefabName] = t->GetGameObject();
        t->GetGameObject()->SetActive(false);
        return t->GetGameObject();
    }
    if (Engine::GameObject* go = Engine::Prefab::Instantiate(prefabName, parent)) {
        go->SetActive(false);
        m_templates[prefabName] = go;
        return go;
    }
    return nullptr;
}

Engine::GameObject* LoopItemPool::AnyTemplate() const {
    for (auto& [name, h] : m_templates)
        if (Engine::GameObject* go = h.Get()) return go;
    return nullptr;
}

LoopListViewItem* LoopItemPool::Unpark(const std::string& prefabName) {
    auto& parked = m_parked[prefabName];
    while (!parked.empty()) {
        Engine::GameObject* go = parked.back().Get();
        parked.pop_back();
        if (!go) continue; // destroyed while parked
        go->SetActive(true);
        auto* item = go->GetComponent<LoopListViewItem>();
        m_fresh.push_back(item);
        return item;
    }
    return nullptr;
}

LoopListViewItem* LoopItemPool::Make(Engine::GameObject& templateObject, const std::string& prefabName,
                                     RectTransform& content) {
    Engine::GameObject* go = Engine::GameObject::Instantiate(templateObject, content.GetTransform());
    go->SetName(prefabName);
    go->SetActive(true);
    auto* item = go->GetComponent<LoopListViewItem>();
    if (!item) item = go->AddComponent<LoopListViewItem>();
    item->m_itemId = m_nextItemId++;
    item->m_prefabName = prefabName;
    m_fresh.push_back(item);
    return item;
}

// Leaves m_shown alone: the methods that park shown slots drop the map entry themselves.
void LoopItemPool::Park(LoopListViewItem* item) {
    if (!item) return;
    item->m_itemIndex = -1;
    item->m_row = item->m_column = -1;
    item->GetGameObject()->SetActive(false);
    m_parked[item->m_prefabName].emplace_back(item->GetGameObject());
}

// With a null argument every slot taken during the call is parked.
void LoopItemPool::EndProvide(LoopListViewItem* returned) {
    for (auto* f : m_fresh)
        if (f != returned) Park(f);
    m_fresh.clear();
}

LoopListViewItem* LoopItemPool::ShownAt(int itemIndex) const {
    auto it = m_shown.find(itemIndex);
    return it == m_shown.end() ? nullptr : it->second;
}

void LoopItemPool::Show(int itemIndex, LoopListViewItem* item) {
    item->m_itemIndex = itemIndex;
    m_shown[itemIndex] = item;
}

void LoopItemPool::ParkAllShown() {
    for (auto& [i, item] : m_shown) Park(item);
    m_shown.clear();
}

bool LoopItemPool::ParkShown(int itemIndex) {
    auto it = m_shown.find(itemIndex);
    if (it == m_shown.end()) return false;
    Park(it->second);
    m_shown.erase(it);
    return true;
}

// An empty range such as 0..-1 parks every slot, since each index from 0 up is greater than last.
void LoopItemPool::ParkShownOutside(int first, int last) {
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (it->first < first || it->first > last) {
            Park(it->second);
            // erase returns the next entry, which keeps the loop valid while it removes.
            it = m_shown.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Framework
