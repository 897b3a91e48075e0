#pragma once
// IBeingAbility: one behaviour bound to one being (breed, hurt, land, dash, divide,
// reborn). Subscribes to its being's notifications in Setup and lets go in Unload.
// Abilities are pooled like beings, so an ability still on the stack when its being
// dies stays valid memory; after Unload it touches nothing.
#include "GameLogic/app/pool/PoolObject.h"
#include "GameLogic/battle/BattleNotification.h"

namespace GameLogic {

class Being;
class Planet;

class IBeingAbility : public PoolObject, public NotificationListener {
public:
    Being* GetBeing() const { return m_Being; }
    void SetBeing(Being* being) { m_Being = being; }
    virtual void Setup(Being* being) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Unload() = 0;
    // The being is dying on `planet` (null when aboard a ship); called before it is
    // removed and its abilities are unloaded.
    virtual void OnBeingDying(Planet* planet) { (void)planet; }

protected:
    Being* m_Being = nullptr;
};

} // namespace GameLogic
