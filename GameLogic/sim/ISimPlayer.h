#pragma once
// ISimPlayer: who plays the player's side in a headless sim. The runner starts it
// once the computer opponents start and calls it once per frame after the level's
// tick, where the gameplay states run the player's input. Strategies act only through
// the level and planet operations the touch input and the opponents use.
#include <memory>
#include <string>
#include <vector>

namespace GameLogic {

class Level;
class Race;

class ISimPlayer {
public:
    virtual ~ISimPlayer() = default;
    virtual void Start(Level& level, Race& race) = 0;
    virtual void Update(Level& level) = 0;
    // Ships launched so far.
    virtual int Launches() const = 0;
};

// "idle", "opponent" or "greedy"; null for any other name.
std::unique_ptr<ISimPlayer> MakeSimPlayer(const std::string& name);
const std::vector<std::string>& SimPlayerNames();

} // namespace GameLogic
