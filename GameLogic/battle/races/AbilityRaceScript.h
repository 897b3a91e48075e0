#pragma once
// AbilityRaceScript<Abilities...>: the race scripts whose only job is to give every
// being of the race the same abilities, in attach order (Green, Human, Quantum,
// Trisolarans). Abilities come from the being's pool.
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/races/IRaceAbility.h"

namespace GameLogic {

template <class... Abilities>
class AbilityRaceScript : public IRaceAbility {
public:
    void Setup(Race* race) override {
        m_Race = race;
        race->OnBeingCreate.Add(this, &AbilityRaceScript::SetupBeingAbility);
        race->IsNoDebuff = false;
    }
    void Pause() override {}
    void Resume() override {}
    void Unload() override {
        if (!m_Race) return;
        m_Race->OnBeingCreate.Remove(this, &AbilityRaceScript::SetupBeingAbility);
        m_Race->IsNoDebuff = false;
        m_Race = nullptr;
    }
    void SetupBeingAbility(Being* being) {
        PoolManager& pool = being->Context()->Pool;
        (being->SetupAbility(pool.PopObject<Abilities>()), ...);
    }
};

} // namespace GameLogic
