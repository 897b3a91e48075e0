/*
 * Passes each enemy collision of its being on as one Hurt call. It keeps no timer, so Pause and
 * Resume have nothing to do.
 */
#include "GameLogic/battle/abilities/HurtAbility.h"

#include "GameLogic/battle/Being.h"

namespace GameLogic {

void HurtAbility::Setup(Being* being) {
    m_Being = being;
    being->OnEnemyBeingCollide.Add(this, &HurtAbility::Hurt);
}

void HurtAbility::Pause() {}
void HurtAbility::Resume() {}

// A second call finds m_Being null and does nothing.
void HurtAbility::Unload() {
    if (m_Being) m_Being->OnEnemyBeingCollide.Remove(this, &HurtAbility::Hurt);
    m_Being = nullptr;
}

void HurtAbility::Hurt(Being* damageSource) {
    (void)damageSource; // every enemy does the same damage
    if (m_Being) m_Being->Hurt();
}

} // namespace GameLogic
