/*
 * Turns launch and owner-change events into vibrations for the player's side. Both handlers call
 * Follow first, so the remembered planets belong to the current level. An owner change brings only
 * the planet's UID, so a loss is recognised by finding that UID in the remembered set.
 */
#include "GameLogic/view/BattleHaptics.h"

#include "Engine/app/Platform.h"
#include "Framework/event/EventBus.h"
#include "Framework/settings/SettingsStore.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"

namespace GameLogic {

BattleHaptics& BattleHaptics::Instance() {
    static BattleHaptics instance;
    return instance;
}

// Read from the settings at each buzz, so a change takes effect without installing again.
bool BattleHaptics::Enabled() { return Framework::SettingsStore::Instance().GetBool(VibrationKey, true); }

void BattleHaptics::Install() {
    if (m_Installed) return;
    m_Installed = true;
    auto& bus = Framework::EventBus::Instance().Dispatcher();
    // Both subscriptions are registered under this object, which lets Uninstall remove them with
    // one call.
    bus.AddEventListener(IActorLogic_Event::ShipLaunch, this, &BattleHaptics::OnShipLaunch);
    bus.AddEventListener<int>(
        IActorLogic_Event::PlanetOwnerChanged, [this](int uid) { OnPlanetOwnerChanged(uid); }, this);
}

void BattleHaptics::Uninstall() {
    if (!m_Installed) return;
    m_Installed = false;
    Framework::EventBus::Instance().Dispatcher().RemoveAllListeners(this);
    // Forgets the level too, so a later Install does not start from old ownership.
    m_Level = nullptr;
    m_PlayerPlanets.clear();
}

// A new level starts with no planets lost: what the player owns is learnt from its
// owner changes (the start's included).
void BattleHaptics::Follow(const Level* level) {
    if (level == m_Level) return;
    // The pointer is kept only to notice a change of level; it is never followed.
    m_Level = level;
    m_PlayerPlanets.clear();
}

void BattleHaptics::OnShipLaunch(int shipUID) {
    const Level* level = Level::Current();
    Follow(level);
    const Ship* ship = level ? level->GetShip(shipUID) : nullptr;
    if (!ship || !ship->GetRace() || !Player::IsPlayerRace(ship->GetRace()->ConfigID)) return;
    if (Enabled()) Engine::Platform::Vibrate(LaunchMs);
}

void BattleHaptics::OnPlanetOwnerChanged(int planetUID) {
    const Level* level = Level::Current();
    Follow(level);
    const Planet* planet = level ? level->GetPlanet(planetUID) : nullptr;
    if (!planet) return;
    if (planet->IsPlayerPlanet()) {
        m_PlayerPlanets.insert(planetUID);
        return;
    }
    // The erase comes first so that the set stays right even with vibration off. It gives 1 only
    // for a planet the player held; one passing between two other owners gives 0 and no buzz.
    if (m_PlayerPlanets.erase(planetUID) && Enabled()) Engine::Platform::Vibrate(PlanetLostMs);
}

} // namespace GameLogic
