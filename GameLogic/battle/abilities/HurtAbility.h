#pragma once
// HurtAbility: takes 1 HP from its being whenever it touches an enemy being.
#include "GameLogic/battle/abilities/IBeingAbility.h"

#include <cstdint>

namespace GameLogic {

class Planet;

class HurtAbility : public IBeingAbility {
public:
    void Setup(Being* being) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    void Hurt(Being* damageSource);
};

} // namespace GameLogic
