/*
 * Plays sound effects for launches, landings and fights as their events arrive. Install subscribes
 * the handlers under this object and Uninstall removes them by it, with m_Installed making
 * repeated calls harmless. Fight sounds are also held to a minimum gap.
 */
#include "GameLogic/view/BattleSounds.h"

#include "Engine/app/Application.h"
#include "Engine/audio/Audio.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic_Event.h"

namespace GameLogic {

namespace {
constexpr double kFightSoundGap = 0.35; // game seconds between two fight sounds
}

BattleSounds& BattleSounds::Instance() {
    static BattleSounds instance;
    return instance;
}

void BattleSounds::Install() {
    if (m_Installed) return;
    m_Installed = true;
    auto& bus = Framework::EventBus::Instance().Dispatcher();
    bus.AddEventListener(IActorLogic_Event::ShipLaunch, this, &BattleSounds::OnShipLaunch);
    bus.AddEventListener(IActorLogic_Event::ShipIsLand, this, &BattleSounds::OnShipIsLand);
    bus.AddEventListener(IActorLogic_Event::BeingIsFight, this, &BattleSounds::OnBeingIsFight);
}

void BattleSounds::Uninstall() {
    if (!m_Installed) return;
    m_Installed = false;
    Framework::EventBus::Instance().Dispatcher().RemoveAllListeners(this);
}

void BattleSounds::OnShipLaunch(int) { Engine::Audio::Instance().Play(Engine::AudioType::Sound, "sfx_launch"); }

void BattleSounds::OnShipIsLand(int, int) { Engine::Audio::Instance().Play(Engine::AudioType::Sound, "sfx_land"); }

void BattleSounds::OnBeingIsFight(int) {
    const double now = Engine::Application::Instance().Time().time;
    // A dropped sound does not move the mark. Fights at 10.0, 10.2 and 10.4 play the first, drop
    // the second and play the third, since 0.4 is past the gap; constant fighting therefore still
    // sounds at intervals.
    if (now - m_LastFightTime < kFightSoundGap) return;
    m_LastFightTime = now;
    Engine::Audio::Instance().Play(Engine::AudioType::Sound, "sfx_fight", false, 0.6f);
}

} // namespace GameLogic
