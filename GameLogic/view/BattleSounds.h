#pragma once
// BattleSounds: the battle's sound effects, played from the events the rules and
// views already send (a ship launched, a ship landed, a fight on a planet). Owns
// nothing but its event subscriptions; fights are rate-limited so a big brawl is
// one sound every so often, not one per contact.
namespace GameLogic {

class BattleSounds {
public:
    static BattleSounds& Instance();
    void Install(); // subscribes once; safe to call again
    void Uninstall();

private:
    BattleSounds() = default;
    void OnShipLaunch(int shipUID);
    void OnShipIsLand(int shipUID, int planetUID);
    void OnBeingIsFight(int planetUID);

    bool m_Installed = false;
    double m_LastFightTime = -1e9; // game seconds
};

} // namespace GameLogic
