#pragma once
// LoopItemPool: the slot objects of one recycling view (list or grid): item
// templates by prefab name, the slots shown by item index, slots parked for reuse
// by prefab name, and the slots handed out during one provider call. The objects
// are children of the view's content, so the scene owns them; the pool holds
// handles (parked, templates) and the shown slots the view keeps alive.
#include "Engine/scene/Object.h"
#include "Framework/ui/LoopListViewItem.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Framework {

class RectTransform;

class LoopItemPool {
public:
    // The content's children that are not slots are templates: hidden, only copied.
    void AdoptTemplates(RectTransform& content);
    void AddTemplate(const std::string& prefabName, Engine::GameObject* templateObject);
    // A known template, else a child of content by that name, else a layout asset of
    // that name made under content; kept hidden. Null when there is none.
    Engine::GameObject* FindTemplate(const std::string& prefabName, RectTransform* content);
    // The first live template (for a size before any slot was made), or null.
    Engine::GameObject* AnyTemplate() const;

    // A parked slot of that prefab, active again; null when none is parked.
    LoopListViewItem* Unpark(const std::string& prefabName);
    // A new active slot copied from the template under content, with a fresh id.
    LoopListViewItem* Make(Engine::GameObject& templateObject, const std::string& prefabName, RectTransform& content);
    void Park(LoopListViewItem* item);

    // Around one provider call: slots it took but did not return go back to the pool.
    void BeginProvide() { m_fresh.clear(); }
    void EndProvide(LoopListViewItem* returned);

    const std::map<int, LoopListViewItem*>& Shown() const { return m_shown; }
    LoopListViewItem* ShownAt(int itemIndex) const;
    bool IsShown(int itemIndex) const { return m_shown.count(itemIndex) != 0; }
    void Show(int itemIndex, LoopListViewItem* item);
    void ParkAllShown();
    bool ParkShown(int itemIndex); // false when that index is not shown
    void ParkShownOutside(int first, int last);

private:
    std::map<int, LoopListViewItem*> m_shown; // item index -> slot
    std::unordered_map<std::string, std::vector<Engine::Handle<Engine::GameObject>>> m_parked;
    std::unordered_map<std::string, Engine::Handle<Engine::GameObject>> m_templates;
    std::vector<LoopListViewItem*> m_fresh; // handed out during one provider call
    int m_nextItemId = 1;
};

} // namespace Framework
