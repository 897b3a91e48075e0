/*
 * Shows one handbook entry in a recycled cell and hides the picture and text of a locked one.
 * UpdateData copies the entry and must come before UpdateSelect, which turns the red dot off and
 * sends out the description from that copy. The lock flag is read only while binding, so a later
 * unlock appears at the next UpdateData.
 */
#include "GameLogic/ui/handbook/ShowTerm.h"

#include "Framework/ui/Image.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/reddot/RedNoteBehaviour.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"

namespace GameLogic {

void ShowTerm::ScriptGenerator() {
    if (Engine::Transform* t = FindChild("m_goSelectBG")) m_goSelectBG = t->GetGameObject();
    m_imgIcon = FindChildComponent<Framework::Image>("IconBg/m_imgIcon");
    if (Engine::Transform* dot = FindChild("m_redPoint"))
        m_redPoint = CreateWidget<RedNoteBehaviour>(dot->GetGameObject());
}

void ShowTerm::UpdateData(const HandBookData& data) {
    m_BindData = data;
    // Recycled slots share the template's name: named by index so scripts can find a cell.
    if (gameObject()) gameObject()->SetName("m_itemShowTerm(" + std::to_string(Index) + ")");
    // The grid's copy may be older than the handbook. An entry the handbook doesn't find keeps the
    // flag it came with.
    if (const HandBookData* live = HandBookManager::Instance().GetData(data.ConfigID)) m_BindData.IsLock = live->IsLock;
    if (m_imgIcon) {
        if (!m_BindData.IsLock) m_imgIcon->SetSprite(m_BindData.SpriteName);
        else m_imgIcon->SetSprite(m_BindData.BookType == HandBookType::PLANET ? LockPlanetSprite : LockOtherSprite);
    }
    if (m_redPoint)
        m_redPoint->SetNotifyType(RedNoteNotify::BookHand, static_cast<uint32_t>(m_BindData.BookType),
                                  static_cast<uint32_t>(Index));
}

void ShowTerm::UpdateSelect() {
    if (m_goSelectBG) m_goSelectBG->SetActive(IsSelected());
    if (!IsSelected()) return;
    auto& notes = RedNoteMgr::Instance();
    notes.SetNotifyValue(RedNoteNotify::BookHand, false, static_cast<uint32_t>(m_BindData.BookType),
                         static_cast<uint32_t>(Index));
    // Applies the value at once, so the dot goes out with the selection.
    notes.OnUpdate();
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>())
        ui->OnHandBookDesChanged(m_BindData.IsLock ? LockedDes : m_BindData.Des);
}

} // namespace GameLogic
