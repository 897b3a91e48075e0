#pragma once
// BattleHaptics: a short buzz when the player launches a ship and a longer one when
// the player loses a planet, through the platform (a phone's vibration in the
// browser, nothing on the desktop), unless the settings switch it off. Owns its event
// subscriptions and the set of the player's planets in the current level.
#include <cstdint>
#include <unordered_set>

namespace GameLogic {

class Level;

class BattleHaptics {
public:
    static constexpr const char* VibrationKey = "Setting.Vibration"; // on unless set false
    static constexpr int LaunchMs = 25;
    static constexpr int PlanetLostMs = 120;

    static BattleHaptics& Instance();
    void Install(); // subscribes once; safe to call again
    void Uninstall();
    static bool Enabled();

private:
    BattleHaptics() = default;
    void OnShipLaunch(int shipUID);
    void OnPlanetOwnerChanged(int planetUID);
    void Follow(const Level* level);

    bool m_Installed = false;
    const Level* m_Level = nullptr;
    std::unordered_set<int32_t> m_PlayerPlanets;
};

} // namespace GameLogic
