/*
 * Maps a strategy name to a new player, matching exact lower-case text; an unknown name gives
 * null, which callers use as their validity test.
 */
#include "GameLogic/sim/ISimPlayer.h"

#include "GameLogic/sim/GreedyPlayer.h"
#include "GameLogic/sim/IdlePlayer.h"
#include "GameLogic/sim/OpponentPlayer.h"
#include "GameLogic/sim/ShipFlightAim.h"

namespace GameLogic {

std::unique_ptr<ISimPlayer> MakeSimPlayer(const std::string& name) {
    if (name == "idle") return std::make_unique<IdlePlayer>();
    if (name == "opponent") return std::make_unique<OpponentPlayer>();
    if (name == "greedy") return std::make_unique<GreedyPlayer>(std::make_unique<ShipFlightAim>());
    return nullptr;
}

// Keep this list in step with the comparisons in MakeSimPlayer; nothing ties them together.
const std::vector<std::string>& SimPlayerNames() {
    static const std::vector<std::string> names{"idle", "opponent", "greedy"};
    return names;
}

} // namespace GameLogic
