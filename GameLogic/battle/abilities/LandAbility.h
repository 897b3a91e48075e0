#pragma once
// LandAbility: settles its being on the planet its ship landed on: planet modifiers,
// a random point of the orbit, and a fresh view.
#include "GameLogic/battle/abilities/IBeingAbility.h"

#include <cstdint>

namespace GameLogic {

class Planet;

class LandAbility : public IBeingAbility {
public:
    void Setup(Being* being) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    void LandPlanet(Planet* landPlanet);
};

} // namespace GameLogic
