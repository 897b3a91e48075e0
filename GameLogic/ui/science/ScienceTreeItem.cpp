/*
 * Shows one grid cell according to the ScienceTreeManager's data. ScriptGenerator looks up the
 * child objects, and the methods that switch them skip any that were not found. The click must be
 * bound before Show, because Show and RefreshState find their data through the id kept in the
 * click's first parameter.
 */
#include "GameLogic/ui/science/ScienceTreeItem.h"

#include "Framework/ui/Image.h"
#include "GameLogic/progression/science/ScienceTreeManager.h"
#include "GameProto/Common/SkillTree.h"

#include <string>

namespace GameLogic {

namespace {
Engine::GameObject* ObjectOf(Engine::Transform* t) { return t ? t->GetGameObject() : nullptr; }
void SetActive(Engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}
} // namespace

void ScienceTreeItem::ScriptGenerator() {
    m_goRoot = ObjectOf(FindChild("m_goRoot"));
    m_goSelectedFrame = ObjectOf(FindChild("m_goRoot/m_goSelectedFrame"));
    m_goUnActiveBg = ObjectOf(FindChild("m_goRoot/m_goUnActiveBg"));
    m_goActiveBg = ObjectOf(FindChild("m_goRoot/m_goActiveBg"));
    m_imgIcon = FindChildComponent<Framework::Image>("m_goRoot/m_imgIcon");
}

void ScienceTreeItem::Init(int x, int y) {
    if (Engine::GameObject* go = gameObject())
        go->SetName(go->Name() + "(" + std::to_string(x) + ", " + std::to_string(y) + ")");
}

int32_t ScienceTreeItem::ConfigID() const {
    // The pointer form of any_cast gives null instead of throwing, and it matches the exact type:
    // an id bound as another integer type would read as 0.
    const int32_t* id = std::any_cast<int32_t>(&EventParam1());
    return id ? *id : 0;
}

// Switches off the child root, not the cell's own object.
void ScienceTreeItem::Hide() { SetActive(m_goRoot, false); }

void ScienceTreeItem::Show() {
    SetActive(m_goRoot, true);
    const ScienceData* data = ScienceTreeManager::Instance().GetData(ConfigID());
    if (m_imgIcon && data && data->Config) m_imgIcon->SetSprite(data->Config->SpriteName);
    SetSelectState(false);
    RefreshState();
}

void ScienceTreeItem::RefreshState() {
    const ScienceData* data = ScienceTreeManager::Instance().GetData(ConfigID());
    // A cell whose id has no data counts as not bought and gets the inactive background.
    const bool bought = data && data->IsUnlock();
    SetActive(m_goUnActiveBg, !bought);
    SetActive(m_goActiveBg, bought);
}

void ScienceTreeItem::SetSelectState(bool isSelected) { SetActive(m_goSelectedFrame, isSelected); }

} // namespace GameLogic
