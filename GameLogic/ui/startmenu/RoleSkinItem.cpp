#include "GameLogic/ui/startmenu/RoleSkinItem.h"

#include "Engine/anim/Animator.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/Text.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameProto/Common/Skin.h"

namespace GameLogic {

void RoleSkinItem::ScriptGenerator() {
    m_imgSkin = FindChildComponent<Framework::Image>("m_imgSkin");
    m_tmpLock = FindChildComponent<Framework::Text>("m_tmpLock");
    // The idle animation sits on the picture, not on the cell: the cell's own
    // position is set by the wheel after the animator has taken its rest pose.
    if (gameObject()) m_animator = gameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void RoleSkinItem::SetSkin(int32_t configID, const HandBookData& handBookData) {
    m_Data = handBookData;
    // A missing row is logged by the lookup; the cell then shows only its lock state.
    if (const auto* skin = BattleConfig::SkinRow(configID)) {
        if (m_imgSkin) m_imgSkin->SetSprite(skin->Sprite);
        if (m_animator && !skin->IdleAniName.empty()) m_animator->Play(skin->IdleAniName);
    }
    RefreshLockState();
}

void RoleSkinItem::RefreshLockState() {
    if (m_tmpLock) m_tmpLock->GetGameObject()->SetActive(m_Data.IsLock);
    if (m_imgSkin) m_imgSkin->SetColor(m_Data.IsLock ? Engine::Color{0.f, 0.f, 0.f, 1.f} : Engine::Color::White());
}

void RoleSkinItem::OnSkinBuySuccessful(int id) {
    if (id != m_Data.ConfigID) return;
    // A purchase only ever unlocks.
    m_Data.IsLock = false;
    RefreshLockState();
}

} // namespace GameLogic
